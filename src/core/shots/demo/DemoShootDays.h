#pragma once

#include <QDate>
#include <QList>

#include "model/Record.h"

namespace kestrix {

class NotificationCenter;
class Production;
class UserInterface;

// The shoot days of a generated production: counting days of the main
// unit's first block, one per weekday, titled "Day 1", "Day 2", ..., and the
// days of a second unit on some of the same dates.
class DemoShootDays {
public:
    DemoShootDays(Production& production, UserInterface& ui, NotificationCenter& notifications)
        : production_(production), ui_(ui), notifications_(notifications) {}

    QList<Record> addDays(int count, const QDate& firstDay);
    // Adds a unit titled "Second Unit" with a block from the first date; its
    // days are titled "2nd Unit Day 1", "2nd Unit Day 2", ...
    QList<Record> addSecondUnitDays(const QList<QDate>& dates);

    // `count` weekdays from `firstDay` on.
    static QList<QDate> weekdays(int count, const QDate& firstDay);

    // Monday to Friday from `day` on, `day` itself when it is one.
    static QDate weekdayFrom(const QDate& day);

private:
    QString firstBlockOfMainUnit() const;
    Record addDay(const QDate& date, const QString& unitUUID, const QString& blockUUID);
    void retitleSecondUnitDays(QList<Record>& days);

    Production& production_;
    UserInterface& ui_;
    NotificationCenter& notifications_;
};

}  // namespace kestrix
