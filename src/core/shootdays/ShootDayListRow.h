#pragma once

#include <QString>

namespace kestrix {

// One row of the day list: a "Report Group N" header or a shoot day.
struct ShootDayListRow {
    enum class Kind { ReportGroupHeader, Day };

    Kind kind = Kind::Day;
    int reportGroup = 0;
    QString stripBoardDayUUID;  // empty for a header
    QString text;

    bool isDay() const { return kind == Kind::Day; }
};

}  // namespace kestrix
