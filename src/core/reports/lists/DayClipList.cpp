/*
 * Holds static helpers shared by the sound roll and wild track reports, each working on one
 * ReportClip or on one strip board day. Clips come from ReportClipQueries and are reordered by
 * their parsed start time. The cell helpers turn a clip's status into marks or into the words Cut
 * and CUT.
 */
#include "reports/lists/DayClipList.h"

#include <QDate>
#include <algorithm>

#include "measures/MeasureText.h"
#include "model/Production.h"
#include "reports/clips/FaceSheetOrder.h"
#include "reports/clips/ReportClipQueries.h"
#include "shots/ShotKinds.h"

namespace kestrix {

QList<ReportClip> DayClipList::clipsByStartTime(Production& production, const QString& stripBoardDayUUID) {
    QList<ReportClip> clips = ReportClipQueries(production).clipsOfDay(stripBoardDayUUID);
    // Stored "MM/dd/yyyy HH:mm:ss" does not sort as text across a year's end.
    const auto start = [](const ReportClip& clip) {
        return QDateTime::fromString(clip.clipText("startDateTime"), QStringLiteral("MM/dd/yyyy HH:mm:ss"));
    };
    // stable_sort keeps the query's order among clips that share a start time.
    std::stable_sort(clips.begin(), clips.end(), [&](const ReportClip& a, const ReportClip& b) { return start(a) < start(b); });
    return clips;
}

QString DayClipList::dayHeading(Production& production, const QString& stripBoardDayUUID) {
    const auto day = production.get(QStringLiteral("tblStripBoardDay"), stripBoardDayUUID);
    // An unknown day gives an empty heading.
    if (!day) return {};
    // shootDate is stored as yyyy-MM-dd and printed as MM/dd/yyyy.
    const QDate date = QDate::fromString(day->text(QStringLiteral("shootDate")), QStringLiteral("yyyy-MM-dd"));
    return QStringLiteral("Day: %1      Date: %2").arg(day->text(QStringLiteral("title")), date.toString(QStringLiteral("MM/dd/yyyy")));
}

ListCell DayClipList::takeCell(const ReportClip& clip, bool cutText) {
    const QString status = clip.status();
    // With cutText, an Ignore take prints only CUT, without the marks below; otherwise it is
    // struck through.
    if (status == shotkinds::kIgnore && cutText) return {QStringLiteral("CUT")};
    ListCell cell{clip.takeText()};
    cell.circled = status == shotkinds::kCircle;
    cell.boxed = status == shotkinds::kHold;
    cell.struck = status == shotkinds::kIgnore;
    return cell;
}

QString DayClipList::recordedTime(const ReportClip& clip) {
    if (clip.status() == shotkinds::kIgnore) return QStringLiteral("Cut");
    // The recorded time is rounded to whole seconds before formatting.
    return MeasureText::stringWithMinSec(int(std::lround(clip.complete.recordedTime())));
}

QString DayClipList::selectAndComments(const ReportClip& clip) {
    const QString select = clip.selectTypeTitle.trimmed();
    const QString comments = clip.clipText("selectComments").trimmed();
    // Select Print and comments soft focus give Print - soft focus; when one part is missing, only
    // the other is returned.
    if (!select.isEmpty() && !comments.isEmpty()) return QStringLiteral("%1 - %2").arg(select, comments);
    return select.isEmpty() ? comments : select;
}

}  // namespace kestrix
