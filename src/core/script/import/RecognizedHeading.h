#pragma once

#include <QString>
#include <optional>

namespace kestrix {

// What a scene heading says: its interior/exterior, the set and the time of
// day. A heading that is not recognised becomes action.
struct RecognizedHeading {
    enum class Kind { KnownIntExt, NewIntExt, NotAHeading };

    Kind kind = Kind::NotAHeading;
    int intExtIndex = -1;    // KnownIntExt: position in the titles given
    QString newIntExtTitle;  // NewIntExt: the title of the int/ext to add
    QString locationTitle;
    // Set when the heading decides the scene's extension ("" clears it).
    std::optional<QString> extension;
    // The extension names a day/night, found or added by title.
    bool setsDayNight = false;
};

}  // namespace kestrix
