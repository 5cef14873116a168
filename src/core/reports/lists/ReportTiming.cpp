/*
 * Builds the timing report's table for one episode in the constructor, then lays it out when
 * paginated. The constructor reads the episode's current, undeleted scenes in sort order and opens
 * a new group whenever the trimmed act text changes. It adds one row per scene and keeps two
 * running Totals: one for the current act, cleared after that act's totals row, and one for the
 * whole episode. paginate places the finished table through a RowPaginator and takes its page
 * count from it.
 */
#include "reports/lists/ReportTiming.h"

#include <cmath>

#include "measures/MeasureText.h"
#include "model/Production.h"
#include "reports/engine/ReportText.h"
#include "reports/engine/RowPaginator.h"

namespace kestrix {

namespace {

// The six column widths are fractions of the table width and add up to 1.0 (0.08 + 0.44 + 0.09 +
// 0.11 + 0.11 + 0.17).
QList<ListTable::Column> columns() {
    return {{QStringLiteral("Scene"), 0.08}, {QStringLiteral("Heading"), 0.44}, {QStringLiteral("Pages"), 0.09},
            {QStringLiteral("Est. Time"), 0.11}, {QStringLiteral("Actual"), 0.11}, {QStringLiteral("Day Shot"), 0.17}};
}

// "Act 2" for an act numbered 2; "ACT ONE" as it stands.
QString actHeading(const QString& act) {
    bool numbered = false;
    // toInt fails on empty or non-numeric text, so an empty act gives an empty group heading.
    act.toInt(&numbered);
    return numbered ? QStringLiteral("Act %1").arg(act) : act;
}

// Seconds are rounded to the nearest whole second before formatting, so 89.6 credited seconds
// prints as 90.
QString minSec(double seconds) { return MeasureText::stringWithMinSec(int(std::lround(seconds))); }

}  // namespace

ReportTiming::ReportTiming(Production& production, const QString& episodeUUID, const ReportPageSetup& setup,
                           const QDateTime& printedAt)
    : BaseReport(&production, setup, 0, printedAt), table_(columns()) {
    setReportTitle(QStringLiteral("TIMING REPORT"));
    setIncludeRevision(true);
    // The episode number goes into the screenplay title only when the production has two or more
    // episodes and the episode record is found.
    if (production.episodes().size() >= 2)
        if (const auto episode = production.get(QStringLiteral("tblEpisode"), episodeUUID))
            setScreenplayTitle(QStringLiteral("%1 - Ep. %2").arg(production.title(), episode->text(QStringLiteral("episodeNumber"))));
    // sortOrder decides the order, and rowid breaks ties between scenes with equal sortOrder.
    const QList<Record> scenes = production.store().select(
        QStringLiteral("tblScene"), QStringLiteral("episodeUUID = ? AND currentVersionFlag = 1 AND DeletedFlag = 0"), {episodeUUID},
        QStringLiteral("sortOrder, rowid"));
    Totals act, episode;
    for (int i = 0; i < scenes.size(); ++i) {
        const Record& scene = scenes[i];
        const QString actTitle = scene.text(QStringLiteral("act")).trimmed();
        // A group opens at the first scene and at every change of act, so a group is a contiguous
        // run of scenes; an act that reappears after another act opens a second group with the
        // same heading.
        if (i == 0 || actTitle != scenes[i - 1].text(QStringLiteral("act")).trimmed())
            table_.startGroup(actHeading(actTitle));
        table_.addRow(sceneRow(scene));
        // Only included scenes add to the totals; an omitted scene still gets its row.
        if (scene.integer(QStringLiteral("includedFlag")) == 1) {
            for (Totals* totals : {&act, &episode}) {
                totals->eighths += int(scene.integer(QStringLiteral("scriptedEighths")));
                totals->estimatedSeconds += int(scene.integer(QStringLiteral("estimatedRunningTime")));
                totals->creditedSeconds += scene.real(QStringLiteral("totalSecondsCredited"));
            }
        }
        // Looking one scene ahead finds the last scene of each act run, or the last scene overall.
        const bool actEnds = i + 1 == scenes.size() || scenes[i + 1].text(QStringLiteral("act")).trimmed() != actTitle;
        // An act totals row is written only for an act with a title.
        if (actEnds && !actTitle.isEmpty()) {
            table_.addRow(totalsRow(ReportText::caption("ACTTOTALS"), act), true);
            act = {};
        }
    }
    // An empty group heading sets the episode totals apart from the last act.
    table_.startGroup({});
    table_.addRow(totalsRow(ReportText::caption("TOTALS"), episode), true);
}

QList<ListCell> ReportTiming::sceneRow(const Record& scene) const {
    const QString number = scene.text(QStringLiteral("sceneNumber"));
    // An omitted scene's row has just two cells: its number, and the omitted text in the Heading
    // column.
    if (scene.integer(QStringLiteral("includedFlag")) != 1) return {{number}, {omittedText(scene)}};
    const QString heading = scene.text(QStringLiteral("sceneHeading")).trimmed();
    // When sceneHeading is blank, the trimmed slug is shown instead.
    return {{number},
            {heading.isEmpty() ? scene.text(QStringLiteral("slug")).trimmed() : heading},
            {MeasureText::stringWithPages(int(scene.integer(QStringLiteral("scriptedEighths"))))},
            {minSec(double(scene.integer(QStringLiteral("estimatedRunningTime"))))},
            {minSec(scene.real(QStringLiteral("totalSecondsCredited")))},
            {dayShot(scene)}};
}

QList<ListCell> ReportTiming::totalsRow(const QString& caption, const Totals& totals) const {
    // Empty first and last cells put the caption under Heading and the figures under Pages, Est.
    // Time and Actual.
    return {{}, {caption}, {MeasureText::stringWithPages(totals.eighths)}, {minSec(totals.estimatedSeconds)},
            {minSec(totals.creditedSeconds)}, {}};
}

// The day the scene was credited; "Day *" when shooting started but it is not
// credited yet.
QString ReportTiming::dayShot(const Record& scene) const {
    // The credited day wins. A scene started on Day 4 and credited on Day 5 shows "Day 5"; if it
    // is not yet credited, it shows "Day 4 *".
    const QString credited = dayTitle(scene.text(QStringLiteral("stripBoardDayCreditedUUID")));
    if (!credited.isEmpty()) return credited;
    const QString started = dayTitle(scene.text(QStringLiteral("stripBoardDayShootingStartedUUID")));
    return started.isEmpty() ? QString() : QStringLiteral("%1 *").arg(started);
}

QString ReportTiming::omittedText(const Record& scene) const {
    const auto revision = production()->get(QStringLiteral("tblScriptRevision"), scene.text(QStringLiteral("scriptRevisionUUID")));
    // Without a matching revision record, only the caption is shown; otherwise it reads "caption
    // title - revisionDate".
    if (!revision) return ReportText::caption("OMITTEDASOF");
    return QStringLiteral("%1 %2 - %3")
        .arg(ReportText::caption("OMITTEDASOF"), revision->text(QStringLiteral("title")), revision->text(QStringLiteral("revisionDate")));
}

QString ReportTiming::dayTitle(const QString& stripBoardDayUUID) const {
    // An empty UUID skips the lookup. An unknown UUID also gives an empty title, which dayShot
    // treats as no day.
    if (stripBoardDayUUID.isEmpty()) return {};
    const auto day = production()->get(QStringLiteral("tblStripBoardDay"), stripBoardDayUUID);
    return day ? day->text(QStringLiteral("title")) : QString();
}

void ReportTiming::paginate() {
    // The paginator and the table share the left margin and printable width. The page count is
    // whatever number of pages the table's rows needed.
    RowPaginator paginator(*this, leftMargin(), printableWidth());
    table_.place(paginator, mutableCanvas(), leftMargin(), printableWidth());
    setPageCount(paginator.pageCount());
}

}  // namespace kestrix
