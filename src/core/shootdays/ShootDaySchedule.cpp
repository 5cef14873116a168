/*
 * Reads blocks (strip boards), shoot days and units from the production's store and derives dates,
 * titles and report groups from them. List queries pass a table, a WHERE clause with `?`
 * placeholders, the values bound to them in order, and an ORDER BY to `store().select`. Single
 * lookups go through `production_.get` and return nullopt for an empty UUID without querying. The
 * class holds only a reference to the production and caches nothing, so every call sees the store
 * as it is now. Dates are written and compared in the transport string form that `MeasureText`
 * produces from a `QDate`.
 */
#include "shootdays/ShootDaySchedule.h"

#include <algorithm>

#include "measures/MeasureText.h"
#include "model/Production.h"

namespace kestrix {

namespace {

const QString kStripBoards = QStringLiteral("tblStripBoard");
const QString kDays = QStringLiteral("tblStripBoardDay");
// Filter for blocks in use: active and not deleted. It is joined to other clauses with AND, so it
// must stay a plain conjunction.
const QString kInUse = QStringLiteral("activeFlag = 1 AND DeletedFlag = 0");
// Phase-day number first; date and then sort order only break ties between days with the same
// phase-day number.
const QString kPhaseOrder = QStringLiteral("phaseDayNumber, shootDate, sortOrder");

// Report group, then the unit's order, then the block's, then the day's.
const QString kListOrder = QStringLiteral(
    "reportGroup, "
    "(SELECT u.sortOrder FROM tblUnit u JOIN tblStripBoard b ON b.unitUUID = u.unitUUID "
    " WHERE b.stripBoardUUID = tblStripBoardDay.stripBoardUUID), "
    "(SELECT b.sortOrder FROM tblStripBoard b WHERE b.stripBoardUUID = tblStripBoardDay.stripBoardUUID), "
    "sortOrder, shootDate");

// A counting day whose own row is not deleted and whose block is active and not deleted. Other
// filters append to this text with " AND ...", so it must stay a single conjunction.
const QString kCountingDayInUse = QStringLiteral(
    "accountingDayNumber >= 1 AND DeletedFlag = 0 AND stripBoardUUID IN "
    "(SELECT stripBoardUUID FROM tblStripBoard WHERE activeFlag = 1 AND DeletedFlag = 0)");

}  // namespace

QList<Record> ShootDaySchedule::activeStripBoards() const {
    return production_.store().select(kStripBoards, kInUse, {}, QStringLiteral("sortOrder"));
}

// The unit clause comes first so that its single `?` lines up with the single bound value.
QList<Record> ShootDaySchedule::activeStripBoardsForUnit(const QString& unitUUID) const {
    return production_.store().select(kStripBoards, QStringLiteral("unitUUID=? AND ") + kInUse, {unitUUID},
                                      QStringLiteral("sortOrder"));
}

// Unlike the two methods above, inactive blocks are included; only deleted ones are left out.
QList<Record> ShootDaySchedule::stripBoardsForUnit(const QString& unitUUID) const {
    return production_.store().select(kStripBoards, QStringLiteral("unitUUID=? AND DeletedFlag = 0"), {unitUUID},
                                      QStringLiteral("sortOrder"));
}

// Only the day's own flags are checked here, so this also returns counting days of an inactive
// block.
QList<Record> ShootDaySchedule::accountingDays(const QString& stripBoardUUID) const {
    return production_.store().select(
        kDays, QStringLiteral("stripBoardUUID=? AND accountingDayNumber >= 1 AND DeletedFlag = 0"), {stripBoardUUID},
        kPhaseOrder);
}

// Includes cleared days (accounting day number below 1), which `accountingDays` leaves out.
QList<Record> ShootDaySchedule::allDays(const QString& stripBoardUUID) const {
    return production_.store().select(kDays, QStringLiteral("stripBoardUUID=? AND DeletedFlag = 0"), {stripBoardUUID},
                                      kPhaseOrder);
}

QList<Record> ShootDaySchedule::accountingDaysInUse() const {
    return production_.store().select(kDays, kCountingDayInUse, {}, kListOrder);
}

// A day passes only if its block is in use and also belongs to the unit; the two subqueries are
// ANDed together.
QList<Record> ShootDaySchedule::accountingDaysInUseForUnit(const QString& unitUUID) const {
    return production_.store().select(
        kDays,
        kCountingDayInUse +
            QStringLiteral(" AND stripBoardUUID IN (SELECT stripBoardUUID FROM tblStripBoard WHERE unitUUID=?)"),
        {unitUUID}, kListOrder);
}

// Matches in C++ after loading, with both sides trimmed and compared without letter case, so " day
// 3 " finds "Day 3". An empty `unitUUID` searches every unit. Matches keep the report-group list
// order of the query.
QList<Record> ShootDaySchedule::accountingDaysTitled(const QString& title, const QString& unitUUID) const {
    const QString wanted = title.trimmed();
    QList<Record> found;
    for (const Record& day : unitUUID.isEmpty() ? accountingDaysInUse() : accountingDaysInUseForUnit(unitUUID))
        if (day.text(QStringLiteral("title")).trimmed().compare(wanted, Qt::CaseInsensitive) == 0) found << day;
    return found;
}

// An empty UUID returns nullopt without querying the store.
std::optional<Record> ShootDaySchedule::day(const QString& stripBoardDayUUID) const {
    if (stripBoardDayUUID.isEmpty()) return std::nullopt;
    return production_.get(kDays, stripBoardDayUUID);
}

std::optional<Record> ShootDaySchedule::stripBoard(const QString& stripBoardUUID) const {
    if (stripBoardUUID.isEmpty()) return std::nullopt;
    return production_.get(kStripBoards, stripBoardUUID);
}

std::optional<Record> ShootDaySchedule::unit(const QString& unitUUID) const {
    if (unitUUID.isEmpty()) return std::nullopt;
    return production_.get(QStringLiteral("tblUnit"), unitUUID);
}

// Blanks and case are ignored in SQL. When several undeleted units match, the one with the lowest
// sort order is returned.
std::optional<Record> ShootDaySchedule::unitWithTitle(const QString& title) const {
    const QList<Record> found = production_.store().select(
        QStringLiteral("tblUnit"), QStringLiteral("lower(trim(title)) = lower(trim(?)) AND DeletedFlag = 0"), {title},
        QStringLiteral("sortOrder"));
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

// An empty or unreadable date gives an invalid `QDate`, so callers test `isValid()` rather than
// expecting nullopt.
QDate ShootDaySchedule::dateOf(const Record& day) {
    return MeasureText::dateFromTransportDateString(day.text(QStringLiteral("shootDate"))).value_or(QDate());
}

// Changes only the record in memory; the caller must save it.
void ShootDaySchedule::setDate(Record& day, const QDate& date) {
    day.setValue(QStringLiteral("shootDate"), MeasureText::dateStringForTransportingFromDate(date));
}

QDate ShootDaySchedule::dateForStripBoardDayUUID(const QString& stripBoardDayUUID) const {
    const std::optional<Record> found = day(stripBoardDayUUID);
    return found ? dateOf(*found) : QDate();
}

// A day has no unit field of its own, so the unit is read from its block. A missing block gives an
// empty string.
QString ShootDaySchedule::unitUUIDForStripBoardDay(const Record& day) const {
    const std::optional<Record> block = stripBoard(day.text(QStringLiteral("stripBoardUUID")));
    return block ? block->text(QStringLiteral("unitUUID")) : QString();
}

QString ShootDaySchedule::unitTitleForStripBoardDay(const Record& day) const {
    const std::optional<Record> found = unit(unitUUIDForStripBoardDay(day));
    return found ? found->text(QStringLiteral("title")) : QString();
}

QString ShootDaySchedule::blockTitleForStripBoardDay(const Record& day) const {
    const std::optional<Record> block = stripBoard(day.text(QStringLiteral("stripBoardUUID")));
    return block ? block->text(QStringLiteral("title")) : QString();
}

// A day in "Day 3" whose unit cannot be found yields "Day 3 - ".
QString ShootDaySchedule::dayAndUnitTitle(const Record& day) const {
    return QStringLiteral("%1 - %2").arg(day.text(QStringLiteral("title")), unitTitleForStripBoardDay(day));
}

// The ignored UUID lets a day being edited avoid finding itself. With several matches the results
// are sorted by report group, so the lowest group is returned. For example, days on that date in
// groups 4 and 2 give 2.
int ShootDaySchedule::reportGroupForDate(const QDate& date, const QString& ignoreStripBoardDayUUID) const {
    const QList<Record> found = production_.store().select(
        kDays, kCountingDayInUse + QStringLiteral(" AND shootDate=? AND stripBoardDayUUID<>?"),
        {MeasureText::dateStringForTransportingFromDate(date), ignoreStripBoardDayUUID}, QStringLiteral("reportGroup"));
    return found.isEmpty() ? 0 : int(found.first().integer(QStringLiteral("reportGroup")));
}

// Scans the counting days in use and keeps the maximum. Groups 1, 3 and 2 give 3; no days give 0.
int ShootDaySchedule::lastReportGroup() const {
    int last = 0;
    for (const Record& day : accountingDaysInUse())
        last = std::max(last, int(day.integer(QStringLiteral("reportGroup"))));
    return last;
}

// Counts undeleted shots only, so a day whose shots were all deleted has none.
bool ShootDaySchedule::anyShotsForStripBoardDayUUID(const QString& stripBoardDayUUID) const {
    return production_.store().count(QStringLiteral("tblShot"),
                                     QStringLiteral("stripBoardDayUUID=? AND DeletedFlag = 0"),
                                     {stripBoardDayUUID}) > 0;
}

// The unit's blocks are filtered only by DeletedFlag, so titles on inactive blocks of the unit
// also count as taken. The comparison trims and lowercases both sides, so "Day 3" collides with "
// day 3".
bool ShootDaySchedule::titleExistsForUnit(const QString& title, const QString& unitUUID,
                                          const QString& ignoreStripBoardDayUUID) const {
    return production_.store().count(
               kDays,
               QStringLiteral("lower(trim(title)) = lower(trim(?)) AND stripBoardDayUUID<>? AND "
                              "accountingDayNumber >= 1 AND DeletedFlag = 0 AND stripBoardUUID IN "
                              "(SELECT stripBoardUUID FROM tblStripBoard WHERE unitUUID=? AND DeletedFlag = 0)"),
               {title, ignoreStripBoardDayUUID, unitUUID}) > 0;
}

// No ORDER BY is passed, so when several counting days share the block and date, which one comes
// first is not fixed here.
std::optional<Record> ShootDaySchedule::countingDayOn(const QString& stripBoardUUID, const QDate& date,
                                                      const QString& ignoreStripBoardDayUUID) const {
    const QList<Record> found = production_.store().select(
        kDays,
        QStringLiteral("stripBoardUUID=? AND shootDate=? AND stripBoardDayUUID<>? AND accountingDayNumber >= 1 AND "
                       "DeletedFlag = 0"),
        {stripBoardUUID, MeasureText::dateStringForTransportingFromDate(date), ignoreStripBoardDayUUID});
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

// Matches only cleared days (number below 1). When several exist, the first in phase-day order is
// returned.
std::optional<Record> ShootDaySchedule::clearedDayOn(const QString& stripBoardUUID, const QDate& date) const {
    const QList<Record> found = production_.store().select(
        kDays, QStringLiteral("stripBoardUUID=? AND shootDate=? AND accountingDayNumber < 1 AND DeletedFlag = 0"),
        {stripBoardUUID, MeasureText::dateStringForTransportingFromDate(date)}, kPhaseOrder);
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

}  // namespace kestrix
