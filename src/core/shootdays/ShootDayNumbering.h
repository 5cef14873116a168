#pragma once

#include <QList>
#include <QString>

#include "model/Record.h"

namespace kestrix {

class Production;

// Accounting day numbers and the "Day N" titles of one block. Days that
// count are numbered 1, 2, 3 ... in order; a day whose title begins with
// "Day " is retitled with its new number, any other title is the user's and
// stays.
class ShootDayNumbering {
public:
    explicit ShootDayNumbering(Production& production) : production_(production) {}

    // Orders every day of the block by date (phase day numbers and sort
    // orders follow that order) and numbers the counting days by it.
    void numberByDate(const QString& stripBoardUUID);
    // Numbers the counting days in their present phase-day order.
    void renumberInPhaseDayOrder(const QString& stripBoardUUID);

    // "Day " in the user's language.
    static QString dayTitlePrefix();
    // "Day 7".
    static QString dayTitle(int accountingDayNumber);
    static bool isNumberedTitle(const QString& title) { return title.startsWith(dayTitlePrefix()); }

private:
    void applyAccountingNumbers(QList<Record>& daysInOrder);

    Production& production_;
};

}  // namespace kestrix
