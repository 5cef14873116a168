/*
 * Lists the wild-track clips of one shoot day in a six-column table, built once in the constructor
 * from the day's clips ordered by start time. Clips that are not wild tracks are skipped. paginate
 * places the table through a RowPaginator and records the page count.
 */
#include "reports/lists/ReportWildTracks.h"

#include <QSet>

#include "model/Production.h"
#include "reports/engine/RowPaginator.h"
#include "reports/lists/DayClipList.h"

namespace kestrix {

namespace {

QList<ListTable::Column> columns() {
    return {{QStringLiteral("Slate"), 0.10}, {QStringLiteral("Sound Roll"), 0.12}, {QStringLiteral("Take"), 0.08},
            {QStringLiteral("Time"), 0.08},  {QStringLiteral("Comments"), 0.36},   {QStringLiteral("Technical"), 0.26}};
}

// Blank or whitespace-only text prints as "-"; any other text is trimmed.
QString orDash(const QString& text) { return text.trimmed().isEmpty() ? QStringLiteral("-") : text.trimmed(); }

}  // namespace

ReportWildTracks::ReportWildTracks(Production& production, const QString& stripBoardDayUUID, const ReportPageSetup& setup,
                                   const QDateTime& printedAt)
    : BaseReport(&production, setup, 0, printedAt), table_(columns()) {
    setReportTitle(QStringLiteral("WILD TRACKS"));
    setSubHeading(DayClipList::dayHeading(production, stripBoardDayUUID));
    QSet<QString> rollsSeen;
    for (const ReportClip& clip : DayClipList::clipsByStartTime(production, stripBoardDayUUID)) {
        if (!clip.isWildTrack()) continue;
        const QString roll = clip.clipText("soundRoll").trimmed();
        // A clip with no sound roll shows "?".
        ListCell rollCell{roll.isEmpty() ? QStringLiteral("?") : roll};
        // Only the first wild track of each roll is circled, in recording order: rolls S1, S1, S2
        // circle the first and third rows. Empty rolls are never circled.
        rollCell.circled = !roll.isEmpty() && !rollsSeen.contains(roll);
        rollsSeen.insert(roll);
        table_.addRow({{clip.slates}, rollCell, DayClipList::takeCell(clip, true), {DayClipList::recordedTime(clip)},
                       {orDash(DayClipList::selectAndComments(clip))}, {orDash(clip.clipText("technicalComments"))}});
    }
}

void ReportWildTracks::paginate() {
    RowPaginator paginator(*this, leftMargin(), printableWidth());
    table_.place(paginator, mutableCanvas(), leftMargin(), printableWidth());
    setPageCount(paginator.pageCount());
}

}  // namespace kestrix
