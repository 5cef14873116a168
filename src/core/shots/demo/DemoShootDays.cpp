/*
 * Adds shoot days to a generated production through the same controllers a user would drive. Each
 * day is saved by an add-shoot-day controller into a unit and a block, then reread from
 * tblStripBoardDay so that callers get the stored record. Main-unit days go into the
 * lowest-ordered active block of the main unit, one per weekday. Second-unit days get a new unit
 * and one new block starting on the first given date, and are then retitled one by one through the
 * shoot-days view controller. Any refused step throws DatabaseError.
 */
#include "shots/demo/DemoShootDays.h"

#include "model/DatabaseError.h"
#include "model/Production.h"
#include "mail/MailHandoff.h"
#include "shootdays/AddShootDayController.h"
#include "shootdays/ShootDaysViewController.h"
#include "shootdays/UnitsController.h"

namespace kestrix {

QList<Record> DemoShootDays::addDays(int count, const QDate& firstDay) {
    const QString unitUUID = production_.mainUnitUUID();
    const QString blockUUID = firstBlockOfMainUnit();
    QList<Record> days;
    // The dates are all worked out before the first day is added, and each day is then added in
    // date order.
    for (const QDate& date : weekdays(count, firstDay)) days << addDay(date, unitUUID, blockUUID);
    return days;
}

QList<Record> DemoShootDays::addSecondUnitDays(const QList<QDate>& dates) {
    // An empty list returns before a unit is created, so no second unit without days is left
    // behind.
    if (dates.isEmpty()) return {};
    UnitsController units(production_, ui_, notifications_);
    const Record unit = units.addUnit();
    units.renameUnit(unit.uuid(), QStringLiteral("Second Unit"));
    const Record block = AddShootDayController(production_, ui_, notifications_).addBlock(unit.uuid(), dates.first());
    QList<Record> days;
    for (const QDate& date : dates) days << addDay(date, unit.uuid(), block.uuid());
    retitleSecondUnitDays(days);
    return days;
}

// "2nd Unit Day 1", ... so that a day title names one day of the shoot.
void DemoShootDays::retitleSecondUnitDays(QList<Record>& days) {
    const MailHandoff mail(QStringLiteral("true"));
    ShootDaysViewController book(production_, ui_, notifications_, mail, [] { return QDateTime::currentDateTime(); });
    for (qsizetype index = 0; index < days.size(); ++index) {
        // The view controller retitles the day it is currently editing, so each day is selected
        // before changeDayTitle. Index 0 is titled "2nd Unit Day 1".
        book.setCurrentlyEditingShootDay(days[index].uuid());
        if (!book.changeDayTitle(QStringLiteral("2nd Unit Day %1").arg(index + 1)))
            throw DatabaseError("A second-unit day could not be retitled.");
        // The record is read again so that the returned list carries the new title.
        days[index] = *production_.get(QStringLiteral("tblStripBoardDay"), days[index].uuid());
    }
}

Record DemoShootDays::addDay(const QDate& date, const QString& unitUUID, const QString& blockUUID) {
    AddShootDayController adding(production_, ui_, notifications_);
    const AddShootDayController::Result result = adding.save({date, unitUUID, blockUUID});
    // Any outcome other than Added throws, and the message names the date in ISO form.
    if (result.outcome != AddShootDayController::Outcome::Added)
        throw DatabaseError("The shoot day of " + date.toString(Qt::ISODate).toStdString() + " could not be added.");
    return *production_.get(QStringLiteral("tblStripBoardDay"), result.stripBoardDayUUID);
}

QList<QDate> DemoShootDays::weekdays(int count, const QDate& firstDay) {
    QList<QDate> dates;
    // Each next date is the first weekday on or after the day after the last one. For example, a
    // count of 3 from a Friday gives Friday, Monday and Tuesday. A count of 0 or less gives an
    // empty list, because the size check runs before the first add.
    for (QDate date = weekdayFrom(firstDay); dates.size() < count; date = weekdayFrom(date.addDays(1))) dates << date;
    return dates;
}

QDate DemoShootDays::weekdayFrom(const QDate& day) {
    QDate date = day;
    while (date.dayOfWeek() > 5) date = date.addDays(1);
    return date;
}

QString DemoShootDays::firstBlockOfMainUnit() const {
    const QList<Record> blocks = production_.store().select(
        QStringLiteral("tblStripBoard"), QStringLiteral("unitUUID = ? AND activeFlag = 1 AND DeletedFlag = 0"),
        {production_.mainUnitUUID()}, QStringLiteral("sortOrder"));
    // The blocks come back in sortOrder, so the first one has the lowest sort order. With no
    // active block there is nowhere to add a day.
    if (blocks.isEmpty()) throw DatabaseError("The main unit has no block to add shoot days to.");
    return blocks.first().uuid();
}

}  // namespace kestrix
