#include "shots/demo/DemoShootDays.h"

#include "model/DatabaseError.h"
#include "model/Production.h"
#include "shootdays/AddShootDayController.h"

namespace kestrix {

QList<Record> DemoShootDays::addDays(int count, const QDate& firstDay) {
    const QString unitUUID = production_.mainUnitUUID();
    const QString blockUUID = firstBlockOfMainUnit();
    QList<Record> days;
    QDate date = weekdayFrom(firstDay);
    for (int added = 0; added < count; ++added, date = weekdayFrom(date.addDays(1))) {
        AddShootDayController adding(production_, ui_, notifications_);
        const AddShootDayController::Result result = adding.save({date, unitUUID, blockUUID});
        if (result.outcome != AddShootDayController::Outcome::Added)
            throw DatabaseError("The shoot day of " + date.toString(Qt::ISODate).toStdString() + " could not be added.");
        days << *production_.get(QStringLiteral("tblStripBoardDay"), result.stripBoardDayUUID);
    }
    return days;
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
    if (blocks.isEmpty()) throw DatabaseError("The main unit has no block to add shoot days to.");
    return blocks.first().uuid();
}

}  // namespace kestrix
