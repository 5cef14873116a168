#pragma once

#include <QList>
#include <QLocale>
#include <utility>

#include "model/Record.h"
#include "shootdays/ShootDayListRow.h"

namespace kestrix {

class ShootDaySchedule;

// The rows of the day list: the counting days of the blocks in use, by
// report group, unit and sort order, with a header before the first day of
// each report group.
class ShootDayList {
public:
    ShootDayList(const ShootDaySchedule& schedule, int productionType, QLocale locale = QLocale())
        : schedule_(schedule), productionType_(productionType), locale_(std::move(locale)) {}

    QList<ShootDayListRow> build(const QList<Record>& daysInListOrder) const;
    // "Day 3 - 05/03/2024\nMain Unit".
    QString dayText(const Record& day) const;
    static QString headerText(int reportGroup);

private:
    const ShootDaySchedule& schedule_;
    int productionType_;
    QLocale locale_;
};

}  // namespace kestrix
