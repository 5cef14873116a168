/*
 * Deletes a shoot day by clearing its record rather than removing it. Eighths-change rows lose
 * their day link, and credits and day notes are deleted under one delete group. Each credited
 * scene is then recalculated, the day's own fields are blanked, the block's counting days are
 * renumbered and, if asked, report groups after an emptied one move down. All of this runs in one
 * transaction.
 */
#include "shootdays/ShootDayDeletion.h"

#include <QSet>

#include "model/Production.h"
#include "model/RecordStore.h"
#include "model/SqliteDatabase.h"
#include "shootdays/ClockTimeFields.h"
#include "shootdays/MealDurationFields.h"
#include "shootdays/SceneCredits.h"
#include "shootdays/ShootDayNumbering.h"
#include "shootdays/ShootDaySchedule.h"

namespace kestrix {

void ShootDayDeletion::deleteStripBoardDay(const QString& stripBoardDayUUID, bool adjustReportGroups) {
    std::optional<Record> day = ShootDaySchedule(production_).day(stripBoardDayUUID);
    if (!day) return;
    // Both values are read before clearDay, which zeroes the report group; renumbering and closing
    // the gap depend on what the day was before it was cleared.
    const bool counted = ShootDaySchedule::counts(*day);
    const int formerReportGroup = int(day->integer(QStringLiteral("reportGroup")));
    Transaction transaction(production_.database());
    detachLoggedData(stripBoardDayUUID);
    clearDay(*day);
    production_.save(*day);
    if (counted) ShootDayNumbering(production_).renumberInPhaseDayOrder(day->text(QStringLiteral("stripBoardUUID")));
    if (adjustReportGroups && counted) closeReportGroupGapAt(formerReportGroup);
    transaction.commit();
}

void ShootDayDeletion::detachLoggedData(const QString& stripBoardDayUUID) {
    RecordStore& store = production_.store();
    const QVariantList day{stripBoardDayUUID};
    const QString ofDay = QStringLiteral("stripBoardDayUUID=? AND DeletedFlag = 0");
    // Eighths-change records are kept, only unlinked from the day.
    for (Record change : store.select(QStringLiteral("tblEighthsChanged"), ofDay, day)) {
        change.setValue(QStringLiteral("stripBoardDayUUID"), QString());
        production_.save(change);
    }
    // One group for every credit and note deleted here.
    const QString group = RecordStore::newUuid();
    SceneCredits credits(production_);
    // A set, so a scene with several credits on the day is recalculated once.
    QSet<QString> creditedScenes;
    for (const Record& credit : credits.creditsForDay(stripBoardDayUUID)) {
        creditedScenes << credit.text(QStringLiteral("sceneUUID"));
        production_.deleteRecord(credit, group);
    }
    for (const Record& note : store.select(QStringLiteral("tblStripBoardDayNote"), ofDay, day))
        production_.deleteRecord(note, group);
    // Runs after every credit is deleted, so each scene's totals no longer include this day.
    for (const QString& sceneUUID : creditedScenes) credits.recalculateScene(sceneUUID);
}

void ShootDayDeletion::clearDay(Record& day) {
    day.setValue(QStringLiteral("accountingDayNumber"), 0);
    day.setValue(QStringLiteral("title"), QString());
    day.setValue(QStringLiteral("reportGroup"), 0);
    for (const ClockTimeField& field : ClockTimeFields::all()) day.setValue(field.column, QString());
    day.setValue(MealDurationFields::kLunch, 0);
    day.setValue(MealDurationFields::kDinner, 0);
    day.setValue(QStringLiteral("weatherNotes"), QString());
}

// Example: with counting days in groups 1, 2 and 3, emptying group 2 moves group 3 to 2. If any
// day still has group 2, nothing changes.
void ShootDayDeletion::closeReportGroupGapAt(int reportGroup) {
    const QList<Record> days = ShootDaySchedule(production_).accountingDaysInUse();
    for (const Record& day : days)
        if (day.integer(QStringLiteral("reportGroup")) == reportGroup) return;
    for (Record day : days) {
        const qint64 group = day.integer(QStringLiteral("reportGroup"));
        if (group <= reportGroup) continue;
        day.setValue(QStringLiteral("reportGroup"), group - 1);
        production_.save(day);
    }
}

}  // namespace kestrix
