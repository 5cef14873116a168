#pragma once

#include <QString>
#include <optional>

#include "app/scenes/SceneLogDay.h"
#include "model/Record.h"

namespace kestrix {

class Production;

// Writes the manual entries (method "M") of the script changes log: one
// tblEighthsChanged record per change of the script's length.
class ManualEighthsChangeLog {
public:
    enum class ChangeType { Added = 1, Removed = 2, Grew = 3, Shrank = 4 };

    struct Change {
        ChangeType type;
        int eighths;
    };

    explicit ManualEighthsChangeLog(Production& production);

    Record logManualChange(const QString& sceneNumber, Change change, const LogDay& day,
                           const QString& scriptRevisionUUID);

    // What making `chosen` the current version instead of `current` changes:
    // a version coming into the script is Added with its eighths, one leaving
    // it Removed with the current eighths, otherwise the difference as Grew or
    // Shrank; none when nothing changes. A missing current version counts as
    // one that is not in the script.
    static std::optional<Change> changeForMakingCurrent(const std::optional<Record>& current, const Record& chosen);

private:
    Production& production_;
};

}  // namespace kestrix
