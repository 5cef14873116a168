/*
 * Assigns phase numbers, sort orders and accounting day numbers for one block and saves each day.
 * numberByDate reorders every day of the block, while renumberInPhaseDayOrder keeps the schedule's
 * existing order. Both then number only the counting days.
 */
#include "shootdays/ShootDayNumbering.h"

#include <algorithm>

#include "model/Production.h"
#include "shootdays/ShootDaySchedule.h"
#include "ui/Messages.h"

namespace kestrix {

QString ShootDayNumbering::dayTitlePrefix() {
    return Messages::text("SHOOTDAYTITLEPREFIX");
}

QString ShootDayNumbering::dayTitle(int accountingDayNumber) {
    return dayTitlePrefix() + QString::number(accountingDayNumber);
}

void ShootDayNumbering::numberByDate(const QString& stripBoardUUID) {
    QList<Record> days = ShootDaySchedule(production_).allDays(stripBoardUUID);
    // allDays() comes in phase-day order; a stable sort by date keeps that
    // order between days of one date.
    std::stable_sort(days.begin(), days.end(), [](const Record& a, const Record& b) {
        return ShootDaySchedule::dateOf(a) < ShootDaySchedule::dateOf(b);
    });
    // Every day, counting or not, gets phase day number and sort order 1..n.
    for (int i = 0; i < days.size(); ++i) {
        days[i].setValue(QStringLiteral("phaseDayNumber"), i + 1);
        days[i].setValue(QStringLiteral("sortOrder"), i + 1);
    }
    applyAccountingNumbers(days);
}

void ShootDayNumbering::renumberInPhaseDayOrder(const QString& stripBoardUUID) {
    QList<Record> days = ShootDaySchedule(production_).accountingDays(stripBoardUUID);
    applyAccountingNumbers(days);
}

void ShootDayNumbering::applyAccountingNumbers(QList<Record>& daysInOrder) {
    // Example: counting A, non-counting B and counting C get 1, nothing and 2. A title "Day 5" on
    // C becomes "Day 2", while a title not starting with the prefix stays.
    int number = 0;
    for (Record& day : daysInOrder) {
        if (ShootDaySchedule::counts(day)) {
            day.setValue(QStringLiteral("accountingDayNumber"), ++number);
            if (isNumberedTitle(day.text(QStringLiteral("title"))))
                day.setValue(QStringLiteral("title"), dayTitle(number));
        }
        // Non-counting days are saved too, and they keep whatever accounting number they had.
        production_.save(day);
    }
}

}  // namespace kestrix
