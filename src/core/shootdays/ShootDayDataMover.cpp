/*
 * Transfers one shoot day's logged data onto another day record in a single transaction. First the
 * day-log columns are copied from the old day record onto the new one. Then each listed
 * table/column reference to the old day is rewritten to the new UUID.
 */
#include "shootdays/ShootDayDataMover.h"

#include <utility>

#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "shootdays/ClockTimeFields.h"
#include "shootdays/MealDurationFields.h"

namespace kestrix {

namespace {

// Every column that names the shoot day a record was logged on.
const std::pair<const char*, const char*> kDayReferences[] = {
    {"tblSceneCredited", "stripBoardDayUUID"},
    {"tblStripBoardDayNote", "stripBoardDayUUID"},
    {"tblShot", "stripBoardDayUUID"},
    {"tblEighthsChanged", "stripBoardDayUUID"},
    {"tblProductionReport", "stripBoardDayUUID"},
    {"tblReportPickup", "stripBoardDayUUID"},
    {"tblScene", "stripBoardDayShootingStartedUUID"},
    {"tblScene", "stripBoardDayCreditedUUID"},
};

// The meal durations, weather, both overtime columns and every clock-time column listed by
// ClockTimeFields.
QStringList dayLogColumns() {
    QStringList columns{MealDurationFields::kLunch, MealDurationFields::kDinner, QStringLiteral("weatherNotes"),
                        QStringLiteral("todaysProductionOvertime"), QStringLiteral("thisWeeksProductionOvertime")};
    for (const ClockTimeField& field : ClockTimeFields::all()) columns << field.column;
    return columns;
}

}  // namespace

void ShootDayDataMover::moveDataFromStripBoardDay(const QString& fromStripBoardDayUUID,
                                                  const QString& toStripBoardDayUUID) {
    // An empty UUID on either side, or the same day on both, leaves nothing to move.
    if (fromStripBoardDayUUID.isEmpty() || toStripBoardDayUUID.isEmpty() ||
        fromStripBoardDayUUID == toStripBoardDayUUID)
        return;
    Transaction transaction(production_.database());
    copyDayLog(fromStripBoardDayUUID, toStripBoardDayUUID);
    for (const auto& [table, column] : kDayReferences)
        repointReferences(QString::fromLatin1(table), QString::fromLatin1(column), fromStripBoardDayUUID,
                          toStripBoardDayUUID);
    transaction.commit();
}

void ShootDayDataMover::copyDayLog(const QString& fromStripBoardDayUUID, const QString& toStripBoardDayUUID) {
    const QString days = QStringLiteral("tblStripBoardDay");
    const std::optional<Record> from = production_.get(days, fromStripBoardDayUUID);
    std::optional<Record> to = production_.get(days, toStripBoardDayUUID);
    if (!from || !to) return;
    // Every log column is overwritten, including with empty values, and the source day's own
    // columns are left as they were.
    for (const QString& column : dayLogColumns()) to->setValue(column, from->value(column));
    production_.save(*to);
}

void ShootDayDataMover::repointReferences(const QString& table, const QString& column, const QString& from,
                                          const QString& to) {
    // Only live rows are repointed; rows with DeletedFlag set keep the old day UUID.
    const QList<Record> records =
        production_.store().select(table, column + QStringLiteral("=? AND DeletedFlag = 0"), {from});
    for (Record record : records) {
        record.setValue(column, to);
        production_.save(record);
    }
}

}  // namespace kestrix
