/*
 * Picks the shoot day that a manual script change is logged under, using one ranked query run
 * through SceneQueries::eachRow against the main unit's strip boards. forDate starts from a day
 * with no UUID and today's text, and the single returned row, if there is one, overwrites them.
 */
#include "app/scenes/SceneLogDay.h"

#include "app/scenes/SceneQueries.h"
#include "measures/MeasureText.h"
#include "model/Production.h"
#include "model/SqliteStatement.h"

namespace kestrix {

SceneLogDay::SceneLogDay(const SceneQueries& queries) : queries_(queries) {}

QString SceneLogDay::todayText(const QDate& today) {
    return today.toString(QStringLiteral("MM/dd/yyyy"));
}

LogDay SceneLogDay::forDate(const QDate& today) const {
    // Today in stored form, bound to the second placeholder so that the ORDER BY can find a day
    // dated today.
    const QString todayStored = MeasureText::dateStringForTransportingFromDate(today);
    // The main unit's counting days, today's first, else the latest one.
    LogDay day{QString(), todayText(today)};
    // `d.shootDate = ?` is 1 for a row dated today, so DESC puts today's day first; the rest falls
    // back to the newest shoot date, then the highest sortOrder. LIMIT 1 keeps one row, and with
    // no match the callback never runs.
    queries_.eachRow(QStringLiteral("SELECT d.stripBoardDayUUID, d.shootDate FROM tblStripBoardDay d "
                                    "JOIN tblStripBoard b ON b.stripBoardUUID = d.stripBoardUUID "
                                    "WHERE b.unitUUID = ? AND d.accountingDayNumber > 0 AND d.DeletedFlag = 0 "
                                    "AND b.DeletedFlag = 0 "
                                    "ORDER BY d.shootDate = ? DESC, d.shootDate DESC, d.sortOrder DESC LIMIT 1"),
                     {queries_.production().mainUnitUUID(), todayStored}, [&](const SqliteStatement& row) {
                         day.stripBoardDayUUID = row.text(0);
                         // A day with an empty shootDate takes the day's UUID but keeps today's
                         // MM/dd/yyyy text.
                         if (!row.text(1).isEmpty()) day.changeDate = row.text(1);
                     });
    return day;
}

}  // namespace kestrix
