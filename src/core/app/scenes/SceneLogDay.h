#pragma once

#include <QDate>
#include <QString>

namespace kestrix {

class SceneQueries;

// The shoot day and date a manual entry of the script changes log is filed
// under.
struct LogDay {
    QString stripBoardDayUUID;  // empty when the production has no shoot day
    QString changeDate;
};

// Finds the log day of a manual script change: the main unit's shoot day on
// `today`, or else the main unit's last shoot day, with that day's date as a
// stored calendar day ("yyyy-MM-dd"). Without any main-unit shoot day the
// entry has no day and today's date as "MM/dd/yyyy". Cleared days (accounting
// day number 0) do not count.
class SceneLogDay {
public:
    explicit SceneLogDay(const SceneQueries& queries);

    LogDay forDate(const QDate& today) const;

    // Today as the script changes log and the revisions write it ("MM/dd/yyyy").
    static QString todayText(const QDate& today);

private:
    const SceneQueries& queries_;
};

}  // namespace kestrix
