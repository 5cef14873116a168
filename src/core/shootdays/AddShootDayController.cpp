/*
 * Drives the dialog that adds or edits a shoot day: it offers units and their active blocks,
 * proposes a starting placement, and on save either adds a counting day or moves the edited day to
 * a new block and date. Each path runs in one transaction that renumbers the affected blocks by
 * date and sets report groups, and save then posts ShootDaysChanged with the resulting day's UUID.
 * editedDay_ chooses between add and move and is refreshed after a move.
 */
#include "shootdays/AddShootDayController.h"

#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "shootdays/BlockCreator.h"
#include "shootdays/ShootDayDataMover.h"
#include "shootdays/ShootDayDeletion.h"
#include "shootdays/ShootDayNumbering.h"
#include "ui/NotificationCenter.h"
#include "ui/NotificationNames.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

const QString kShootDayTitle = QStringLiteral("Shoot Day");
const QString kMoveShootDayTitle = QStringLiteral("Move Shoot Day");

}  // namespace

AddShootDayController::AddShootDayController(Production& production, UserInterface& ui,
                                             NotificationCenter& notifications, QString editStripBoardDayUUID)
    : production_(production), ui_(ui), notifications_(notifications), schedule_(production) {
    // A day that does not count is treated as not found, so the controller adds rather than edits.
    editedDay_ = schedule_.day(editStripBoardDayUUID);
    if (editedDay_ && !ShootDaySchedule::counts(*editedDay_)) editedDay_.reset();
}

QString AddShootDayController::windowTitle() const {
    return isEditing() ? QStringLiteral("Edit Shoot Day") : QStringLiteral("Add Shoot Day");
}

QList<Record> AddShootDayController::units() const {
    return production_.units();
}

QList<Record> AddShootDayController::blocksForUnit(const QString& unitUUID) const {
    return schedule_.activeStripBoardsForUnit(unitUUID);
}

ShootDayPlacement AddShootDayController::initialPlacement() const {
    if (editedDay_)
        return {ShootDaySchedule::dateOf(*editedDay_), schedule_.unitUUIDForStripBoardDay(*editedDay_),
                editedDay_->text(QStringLiteral("stripBoardUUID"))};
    const QString unitUUID = production_.mainUnitUUID();
    const QList<Record> blocks = blocksForUnit(unitUUID);
    // A new day starts on the main unit's first active block with no date, which save refuses
    // until a date is chosen.
    return {QDate(), unitUUID, blocks.isEmpty() ? QString() : blocks.first().uuid()};
}

Record AddShootDayController::addBlock(const QString& unitUUID, const QDate& startDate) {
    return BlockCreator(production_).addBlock(unitUUID, startDate);
}

bool AddShootDayController::refuse(const QString& title, const QString& message) const {
    ui_.alert(title, message, {QStringLiteral("OK")});
    return false;
}

bool AddShootDayController::placementIsValid(const ShootDayPlacement& placement) const {
    const std::optional<Record> block = schedule_.stripBoard(placement.stripBoardUUID);
    // The block must exist and belong to the chosen unit, so a block left selected from another
    // unit is refused.
    if (!schedule_.unit(placement.unitUUID) || !block || block->text(QStringLiteral("unitUUID")) != placement.unitUUID)
        return refuse(kShootDayTitle, QStringLiteral("You must select a block of the unit."));
    // The edited day's own UUID is excluded so it never clashes with itself.
    if (schedule_.countingDayOn(placement.stripBoardUUID, placement.date, editedDay_ ? editedDay_->uuid() : QString()))
        return refuse(kMoveShootDayTitle,
                      QStringLiteral("There is already a shoot day with the same unit, block, and date."));
    return true;
}

AddShootDayController::Result AddShootDayController::save(const ShootDayPlacement& placement) {
    if (!placement.date.isValid()) {
        refuse(kShootDayTitle, QStringLiteral("You must select the date."));
        return {Outcome::DateMissing, {}, {}};
    }
    // An unchanged placement while editing changes nothing and reports Cancelled with the day's
    // UUID, before any validation alert.
    if (editedDay_ && placement == initialPlacement()) return {Outcome::Cancelled, editedDay_->uuid(), {}};
    if (!placementIsValid(placement)) return {Outcome::Refused, {}, {}};
    const Result result = editedDay_ ? move(placement) : add(placement);
    // Reached only after a successful add or move; every refused save has already returned without
    // posting.
    postShootDaysChanged(result.stripBoardDayUUID);
    return result;
}

Record AddShootDayController::dayRecordFor(const ShootDayPlacement& placement) {
    // A cleared day already on that block and date is reused, so no second record is inserted for
    // that date.
    if (std::optional<Record> cleared = schedule_.clearedDayOn(placement.stripBoardUUID, placement.date))
        return *cleared;
    Record day = production_.newRecord(QStringLiteral("tblStripBoardDay"));
    day.setValue(QStringLiteral("stripBoardUUID"), placement.stripBoardUUID);
    ShootDaySchedule::setDate(day, placement.date);
    production_.insert(day);
    return day;
}

AddShootDayController::Result AddShootDayController::add(const ShootDayPlacement& placement) {
    Transaction transaction(production_.database());
    int reportGroup = schedule_.reportGroupForDate(placement.date);
    // A date no other day shares gets a group one past the highest, e.g. 8 when the last is 7.
    if (reportGroup == 0) reportGroup = schedule_.lastReportGroup() + 1;
    Record day = dayRecordFor(placement);
    // Counting, with a numbered title: the numbering gives both their value.
    day.setValue(QStringLiteral("accountingDayNumber"), 1);
    day.setValue(QStringLiteral("title"), ShootDayNumbering::dayTitle(0));
    day.setValue(QStringLiteral("reportGroup"), reportGroup);
    production_.save(day);
    // Runs after the save so the new day is among the block's days when they are renumbered by
    // date.
    ShootDayNumbering(production_).numberByDate(placement.stripBoardUUID);
    transaction.commit();
    return {Outcome::Added, day.uuid(), {}};
}

int AddShootDayController::reportGroupForMovedDay(const ShootDayPlacement& placement) const {
    // Another day on the target date lends its report group; the edited day is excluded so it
    // cannot match itself.
    const int shared = schedule_.reportGroupForDate(placement.date, editedDay_->uuid());
    if (shared > 0) return shared;
    // Alone on its date: a day that keeps its date keeps its report group.
    if (placement.date == ShootDaySchedule::dateOf(*editedDay_))
        return int(editedDay_->integer(QStringLiteral("reportGroup")));
    // Otherwise a fresh group past the highest, e.g. 8 when 7 is last; move later closes any gap
    // left at the old group.
    return schedule_.lastReportGroup() + 1;
}

AddShootDayController::Result AddShootDayController::move(const ShootDayPlacement& placement) {
    // Block and report group are read before anything changes, because the old record is cleared
    // below.
    Record old = *editedDay_;
    const QString oldBlock = old.text(QStringLiteral("stripBoardUUID"));
    const int oldReportGroup = int(old.integer(QStringLiteral("reportGroup")));
    Transaction transaction(production_.database());
    const int reportGroup = reportGroupForMovedDay(placement);
    Record day = dayRecordFor(placement);
    day.setValue(QStringLiteral("accountingDayNumber"), 1);
    // The moved day carries over the old day's title.
    day.setValue(QStringLiteral("title"), old.text(QStringLiteral("title")));
    day.setValue(QStringLiteral("reportGroup"), reportGroup);
    production_.save(day);
    // The old day's data moves to the new record before the old one is cleared.
    ShootDayDataMover(production_).moveDataFromStripBoardDay(old.uuid(), day.uuid());
    // Re-read so clearing and saving start from the stored record after the data move, not the
    // copy taken earlier.
    old = *schedule_.day(old.uuid());
    ShootDayDeletion::clearDay(old);
    production_.save(old);
    ShootDayNumbering numbering(production_);
    numbering.numberByDate(oldBlock);
    // The old block is always renumbered; the new block only when it differs, so one block is not
    // numbered twice.
    if (placement.stripBoardUUID != oldBlock) numbering.numberByDate(placement.stripBoardUUID);
    ShootDayDeletion(production_).closeReportGroupGapAt(oldReportGroup);
    transaction.commit();
    // Refreshed so a later save compares against the day at its new place.
    editedDay_ = schedule_.day(day.uuid());
    return {Outcome::Moved, day.uuid(), old.uuid()};
}

void AddShootDayController::postShootDaysChanged(const QString& stripBoardDayUUID) {
    notifications_.post(QString::fromLatin1(notifications::ShootDaysChanged), stripBoardDayUUID);
}

}  // namespace kestrix
