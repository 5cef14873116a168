/*
 * Writes manual records of script length changes and works out which change comes from making a
 * scene version current. logManualChange fills one tblEighthsChanged record marked with method "M"
 * and inserts it into the production. changeForMakingCurrent decides from the includedFlag and
 * scriptedEighths of the two versions, and returns nothing when they agree.
 */
#include "app/scenes/ManualEighthsChangeLog.h"

#include "model/Production.h"

namespace kestrix {

namespace {

const QString kManual = QStringLiteral("M");

// Only a flag of exactly 1 counts as in the script.
bool included(const Record& scene) {
    return scene.integer(QStringLiteral("includedFlag")) == 1;
}
int eighths(const Record& scene) {
    return int(scene.integer(QStringLiteral("scriptedEighths")));
}

}  // namespace

ManualEighthsChangeLog::ManualEighthsChangeLog(Production& production) : production_(production) {}

Record ManualEighthsChangeLog::logManualChange(const QString& sceneNumber, Change change, const LogDay& day,
                                               const QString& scriptRevisionUUID) {
    Record entry = production_.newRecord(QStringLiteral("tblEighthsChanged"));
    entry.setValue(QStringLiteral("sceneNumber"), sceneNumber);
    entry.setValue(QStringLiteral("changeType"), int(change.type));
    entry.setValue(QStringLiteral("eighths"), change.eighths);
    entry.setValue(QStringLiteral("method"), kManual);
    entry.setValue(QStringLiteral("stripBoardDayUUID"), day.stripBoardDayUUID);
    entry.setValue(QStringLiteral("changeDate"), day.changeDate);
    entry.setValue(QStringLiteral("scriptRevisionUUID"), scriptRevisionUUID);
    production_.insert(entry);
    return entry;
}

std::optional<ManualEighthsChangeLog::Change> ManualEighthsChangeLog::changeForMakingCurrent(
    const std::optional<Record>& current, const Record& chosen) {
    const bool currentIncluded = current && included(*current);
    if (!currentIncluded && included(chosen)) return Change{ChangeType::Added, eighths(chosen)};
    if (currentIncluded && !included(chosen)) return Change{ChangeType::Removed, eighths(*current)};
    const int before = current ? eighths(*current) : 0;
    const int after = eighths(chosen);
    // Example: current 8 eighths and chosen 12, both in the script, reach the difference and give
    // Grew by 4; going from 12 to 8 gives Shrank by 4.
    if (before < after) return Change{ChangeType::Grew, after - before};
    if (before > after) return Change{ChangeType::Shrank, before - after};
    return std::nullopt;
}

}  // namespace kestrix
