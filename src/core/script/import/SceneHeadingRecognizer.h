#pragma once

#include <QStringList>

#include "script/import/RecognizedHeading.h"

namespace kestrix {

// Reads a scene heading such as "INT. HOUSE - NIGHT" against the
// production's int/ext titles.
class SceneHeadingRecognizer {
public:
    static RecognizedHeading recognize(const QString& heading, const QStringList& intExtTitles);

    // White space, then punctuation, then white space, off both ends.
    static QString trimmedLocation(const QString& text);

private:
    static RecognizedHeading withKnownIntExt(const QString& heading, const QString& title, int index);
    static RecognizedHeading withNewIntExt(const QString& heading);
    static int longestMatchingTitle(const QString& heading, const QStringList& titles);
};

}  // namespace kestrix
