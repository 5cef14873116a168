#include "shootdays/ShootDayList.h"

#include "shootdays/ShootDaySchedule.h"

namespace kestrix {

namespace {

// Feature films and episodic series; other production kinds show no day text.
bool showsDayText(int productionType) {
    return productionType == 1 || productionType == 2;
}

}  // namespace

// Expects days already ordered by report group. A header is added whenever the group differs from
// the previous day, so groups 1, 1, 2 give header 1, day, day, header 2, day. Groups that are not
// contiguous get a header each time they reappear.
QList<ShootDayListRow> ShootDayList::build(const QList<Record>& daysInListOrder) const {
    QList<ShootDayListRow> rows;
    bool first = true;
    int currentGroup = 0;
    for (const Record& day : daysInListOrder) {
        const int group = int(day.integer(QStringLiteral("reportGroup")));
        // The first flag forces a header for the first day even when its group equals the starting
        // value 0.
        if (first || group != currentGroup) {
            rows << ShootDayListRow{ShootDayListRow::Kind::ReportGroupHeader, group, {}, headerText(group)};
            currentGroup = group;
            first = false;
        }
        rows << ShootDayListRow{ShootDayListRow::Kind::Day, group, day.uuid(), dayText(day)};
    }
    return rows;
}

QString ShootDayList::dayText(const Record& day) const {
    // The day row is still listed for other production types, with empty text.
    if (!showsDayText(productionType_)) return {};
    return QStringLiteral("%1 - %2\n%3")
        .arg(day.text(QStringLiteral("title")), locale_.toString(ShootDaySchedule::dateOf(day), QLocale::ShortFormat),
             schedule_.unitTitleForStripBoardDay(day));
}

QString ShootDayList::headerText(int reportGroup) {
    return QStringLiteral("Report Group %1").arg(reportGroup);
}

}  // namespace kestrix
