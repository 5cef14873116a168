/*
 * Creates a block for a unit. It looks up the unit, numbers the block, then writes four linked
 * rows in one transaction: the production's calendar (reused or created), a phase, a calendar
 * phase starting on the date, and a unit calendar. The new strip-board row points at that phase
 * and calendar. The calendar UUID and the inserted records' UUIDs are passed along, so the insert
 * steps must run in this order. New sort orders always go one past the highest non-deleted value
 * in their table.
 */
#include "shootdays/BlockCreator.h"

#include "measures/MeasureText.h"
#include "model/DatabaseError.h"
#include "model/Production.h"
#include "model/SqliteDatabase.h"

namespace kestrix {

namespace {

QString dateText(const QDate& date) {
    return MeasureText::dateStringForTransportingFromDate(date);
}

const char* const kWeekdayFlags[] = {"sundayFlag",   "mondayFlag", "tuesdayFlag", "wednesdayFlag",
                                     "thursdayFlag", "fridayFlag", "saturdayFlag"};

}  // namespace

Record BlockCreator::addBlock(const QString& unitUUID, const QDate& startDate) {
    const std::optional<Record> unit = production_.get(QStringLiteral("tblUnit"), unitUUID);
    // An unknown unit throws before the transaction is opened, so nothing is written.
    if (!unit) throw DatabaseError("No unit " + unitUUID.toStdString());
    // An invalid date, such as a default-constructed QDate, falls back to today.
    const QDate start = startDate.isValid() ? startDate : QDate::currentDate();
    // The number counts the unit's non-deleted strip boards and adds one, before anything is
    // inserted; with two existing blocks the title becomes "<unit title> Block 3".
    const int blockNumber = production_.store().count(QStringLiteral("tblStripBoard"),
                                                      QStringLiteral("unitUUID=? AND DeletedFlag = 0"), {unitUUID}) +
                            1;
    const QString title = QStringLiteral("%1 Block %2").arg(unit->text(QStringLiteral("title"))).arg(blockNumber);

    // Every insert below, including a calendar created by calendarUUID(), is committed together at
    // commit().
    Transaction transaction(production_.database());
    // The calendar comes first because both the calendar phase and the block store its UUID.
    const QString calendar = calendarUUID();
    const Record phase = insertPhase(title);
    const Record calendarPhase = insertCalendarPhase(calendar, phase.uuid(), start);
    insertUnitCalendar(*unit, calendarPhase.uuid(), start);
    Record block = production_.newRecord(QStringLiteral("tblStripBoard"));
    block.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
    block.setValue(QStringLiteral("unitUUID"), unitUUID);
    block.setValue(QStringLiteral("phaseUUID"), phase.uuid());
    block.setValue(QStringLiteral("calendarUUID"), calendar);
    block.setValue(QStringLiteral("title"), title);
    block.setValue(QStringLiteral("activeFlag"), 1);
    block.setValue(QStringLiteral("approvedFlag"), 1);
    block.setValue(QStringLiteral("sortOrder"), nextSortOrder(QStringLiteral("tblStripBoard")));
    production_.insert(block);
    transaction.commit();
    return block;
}

// Reuses the non-deleted calendar with the lowest sortOrder. Only when none exists does it insert
// one titled "Calendar" with sortOrder 1.
QString BlockCreator::calendarUUID() {
    const QList<Record> calendars = production_.store().select(
        QStringLiteral("tblCalendar"), QStringLiteral("DeletedFlag = 0"), {}, QStringLiteral("sortOrder"));
    if (!calendars.isEmpty()) return calendars.first().uuid();
    Record calendar = production_.newRecord(QStringLiteral("tblCalendar"));
    calendar.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
    calendar.setValue(QStringLiteral("title"), QStringLiteral("Calendar"));
    calendar.setValue(QStringLiteral("sortOrder"), 1);
    production_.insert(calendar);
    return calendar.uuid();
}

Record BlockCreator::insertPhase(const QString& title) {
    Record phase = production_.newRecord(QStringLiteral("tblPhase"));
    phase.setValue(QStringLiteral("title"), title);
    phase.setValue(QStringLiteral("activeFlag"), 1);
    phase.setValue(QStringLiteral("sortOrder"), nextSortOrder(QStringLiteral("tblPhase")));
    production_.insert(phase);
    return phase;
}

Record BlockCreator::insertCalendarPhase(const QString& calendarUUID, const QString& phaseUUID,
                                         const QDate& startDate) {
    Record calendarPhase = production_.newRecord(QStringLiteral("tblCalendarPhase"));
    calendarPhase.setValue(QStringLiteral("calendarUUID"), calendarUUID);
    calendarPhase.setValue(QStringLiteral("phaseUUID"), phaseUUID);
    calendarPhase.setValue(QStringLiteral("startDate"), dateText(startDate));
    // Each block's phase always spans kPhaseDays days from the start date.
    calendarPhase.setValue(QStringLiteral("durationDays"), kPhaseDays);
    production_.insert(calendarPhase);
    return calendarPhase;
}

void BlockCreator::insertUnitCalendar(const Record& unit, const QString& calendarPhaseUUID, const QDate& startDate) {
    Record unitCalendar = production_.newRecord(QStringLiteral("tblUnitCalendar"));
    unitCalendar.setValue(QStringLiteral("unitUUID"), unit.uuid());
    unitCalendar.setValue(QStringLiteral("calendarPhaseUUID"), calendarPhaseUUID);
    unitCalendar.setValue(QStringLiteral("fromDate"), dateText(startDate));
    // toDate is the start plus kPhaseDays - 1, so with 1000 days a start date D gives D + 999, an
    // inclusive span of exactly 1000 days matching the calendar phase.
    unitCalendar.setValue(QStringLiteral("toDate"), dateText(startDate.addDays(kPhaseDays - 1)));
    // Every weekday flag is set to 1, so no day of the week is excluded from the span.
    for (const char* flag : kWeekdayFlags) unitCalendar.setValue(QString::fromLatin1(flag), 1);
    unitCalendar.setValue(QStringLiteral("hoursPerDay"), 24.0);
    // The unit calendar is marked as the main one exactly when the unit itself has mainUnitFlag
    // set.
    unitCalendar.setValue(QStringLiteral("mainUnitCalendarFlag"), unit.integer(QStringLiteral("mainUnitFlag")));
    production_.insert(unitCalendar);
}

// Scans every non-deleted row of the table; an empty table gives 1, and sortOrders 2 and 5 give 6.
int BlockCreator::nextSortOrder(const QString& table) const {
    int highest = 0;
    for (const Record& record : production_.store().select(table, QStringLiteral("DeletedFlag = 0")))
        highest = std::max(highest, int(record.integer(QStringLiteral("sortOrder"))));
    return highest + 1;
}

}  // namespace kestrix
