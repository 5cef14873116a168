/*
 * Builds the second design's blocks, and the helpers that the third design reuses: scene caption
 * lines, a totals grid of pages, minutes and setups against the script, a running-time grid and a
 * per-scene table. Everything is read from ProgressReportFigures and laid out by ProgressSections,
 * and the helpers keep no state. times and setupTexts come from the first design. partialLabel
 * names partly shot scenes the same way in the caption line and in the scene table.
 */
#include "reports/progress/ProgressStyleTwoDesign.h"

#include "reports/progress/ProgressReportFigures.h"
#include "reports/progress/ProgressSections.h"

namespace kestrix {

namespace {

constexpr double kLabelColumn = 62;

QString number(int value) {
    return QString::number(value);
}
QString caption(const char* key) {
    return ProgressSections::caption(key);
}
QString pages(int eighths) {
    return ProgressSections::pages(eighths);
}
QString minSec(int seconds) {
    return ProgressSections::minSec(seconds);
}
// over and under split a difference into two non-negative values. For an actual of 300 s against
// an estimate of 240 s, over gives 60 and under gives 0, because positiveMinSec clamps values
// below zero.
QString over(int actual, int estimate) {
    return ProgressSections::positiveMinSec(actual - estimate);
}
QString under(int actual, int estimate) {
    return ProgressSections::positiveMinSec(estimate - actual);
}

}  // namespace

QList<ProgressBlock> ProgressStyleTwoDesign::blocks(const ProgressReportFigures& figures,
                                                    const ProgressSections& sections) const {
    QList<ProgressBlock> blocks{
        sections.captionLine(caption("LOCATIONSET"), figures.locations.join(QStringLiteral("; ")))};
    blocks << sections.gap(4) << sceneLines(figures, sections);
    // Day times are laid out with secondWrap true, unlike the first design.
    blocks << times(figures, sections, true) << sections.gap();
    blocks << totalsGrid(figures, sections) << sections.gap();
    blocks << runningTimeGrid(figures, sections);
    blocks << scenesToDate(figures, sections);
    blocks << sections.notes(figures.productionNotes);
    return blocks;
}

QList<ProgressBlock> ProgressStyleTwoDesign::sceneLines(const ProgressReportFigures& f,
                                                        const ProgressSections& sections) {
    const QString comma = QStringLiteral(", ");
    QStringList completed;
    // Completed scenes use their bare label and partial ones the "pt" label, matching the scene
    // table further down.
    for (const ProgressSceneLine& scene : f.scenesFullyCredited) completed << scene.label;
    QStringList partial;
    for (const ProgressCreditLine& credit : f.partialCredits) partial << partialLabel(credit);
    // Every scene caption shares this prefix with its space; the wild-track and roll captions do
    // not.
    const QString scenes = caption("SCENES") + QLatin1Char(' ');
    return {sections.captionLine(scenes + caption("COMPLETED"), completed.join(comma)),
            sections.captionLine(scenes + caption("PARTIALLYSHOT"), partial.join(comma)),
            sections.captionLine(scenes + caption("ADDED"), f.scenesAddedToday.join(comma)),
            sections.captionLine(scenes + caption("OMITTED"), f.scenesCutToday.join(comma)),
            sections.captionLine(scenes + caption("RESHOOT"), f.retakes.join(QLatin1Char(','))),
            sections.captionLine(caption("WILDTRACKS"), setupTexts(f, true).join(comma)),
            sections.captionLine(caption("CAMERAROLLS"), f.cameraRolls.join(comma)),
            sections.captionLine(caption("SOUNDROLLS"), f.soundRolls.join(comma))};
}

ProgressBlock ProgressStyleTwoDesign::totalsGrid(const ProgressReportFigures& f, const ProgressSections& sections) {
    const QString na = caption("NA");
    // Seven header cells, the first one empty above the row labels; every row below carries seven
    // entries.
    const QStringList header{QString(),
                             caption("SCRIPTTOTAL"),
                             caption("CURRENTTOTAL"),
                             QStringLiteral("%1 %2").arg(caption("SHOT"), caption("PREVIOUSLY")),
                             caption("SHOTTODAY"),
                             caption("TOTALTODATE"),
                             caption("TOBESHOT")};
    // Setups have no script, current or to-be-shot figures, so those cells show the NA caption.
    const QList<QStringList> rows{
        {caption("PAGES"), pages(f.scriptedEighths), pages(f.currentEighths()), pages(f.previousEighthsCredited),
         pages(f.todayEighthsCredited), pages(f.eighthsToDate()), pages(f.eighthsNotCredited)},
        {caption("MINUTES"), minSec(f.scriptedSeconds), minSec(f.currentSeconds()), minSec(f.previousARTSeconds),
         minSec(f.todayARTSeconds), minSec(f.artToDate()), minSec(f.estimatedTimeNotCredited)},
        {caption("SETUPS"), na, na, number(f.previousSetups), number(f.todaySetups), number(f.setupsToDate()), na},
    };
    return sections.table(header, rows, kLabelColumn);
}

ProgressBlock ProgressStyleTwoDesign::runningTimeGrid(const ProgressReportFigures& f,
                                                      const ProgressSections& sections) {
    const QString na = caption("NA");
    const QStringList header{QString(),        caption("PREVIOUS"),  caption("TODAY"),
                             caption("TOTAL"), caption("REMAINING"), caption("PROJECTED")};
    // Computed once, because the ART, + and - rows all compare against it.
    const int projected = f.alternativeProjectedSeconds();
    // Only the ERT row has a remaining figure; the ART, + and - rows show NA there. The + and -
    // rows compare ART with ERT column by column, and the projected column compares the
    // alternative projection with the current script time.
    const QList<QStringList> rows{
        {caption("ERT"), minSec(f.previousERTSeconds), minSec(f.todayERTSeconds), minSec(f.ertToDate()),
         minSec(f.estimatedTimeNotCredited), minSec(f.currentSeconds())},
        {caption("ART"), minSec(f.previousARTSeconds), minSec(f.todayARTSeconds), minSec(f.artToDate()), na,
         minSec(projected)},
        {QStringLiteral("+"), over(f.previousARTSeconds, f.previousERTSeconds),
         over(f.todayARTSeconds, f.todayERTSeconds), over(f.artToDate(), f.ertToDate()), na,
         over(projected, f.currentSeconds())},
        {QStringLiteral("-"), under(f.previousARTSeconds, f.previousERTSeconds),
         under(f.todayARTSeconds, f.todayERTSeconds), under(f.artToDate(), f.ertToDate()), na,
         under(projected, f.currentSeconds())},
    };
    return sections.table(header, rows, kLabelColumn);
}

QList<ProgressBlock> ProgressStyleTwoDesign::scenesToDate(const ProgressReportFigures& f,
                                                          const ProgressSections& sections) {
    QList<QStringList> rows;
    // Fully credited scenes come first, with their credited pages and variance; partial credits
    // follow with their pages to date and NA, since they have no variance.
    for (const ProgressSceneLine& scene : f.scenesFullyCredited)
        rows << QStringList{scene.label, pages(scene.eighthsCredited), minSec(scene.varianceSeconds())};
    for (const ProgressCreditLine& credit : f.partialCredits)
        rows << QStringList{partialLabel(credit), pages(credit.eighthsToDate), caption("NA")};
    // With no scenes, the whole section is left out, including the gap and the header row.
    if (rows.isEmpty()) return {};
    const QStringList header{caption("SCENE"), caption("TODATE"), QStringLiteral("+/-")};
    // One table row per block, so that a long day breaks between scenes.
    QList<ProgressBlock> blocks{sections.gap(), sections.tableRow(header, kLabelColumn, true)};
    // Keeps the header row on the page of the first scene row, so it is never left alone at the
    // foot of a page.
    blocks.last().keepWithNext = true;
    for (const QStringList& row : rows) blocks << sections.tableRow(row, kLabelColumn, false);
    return blocks;
}

QString ProgressStyleTwoDesign::partialLabel(const ProgressCreditLine& credit) {
    // An empty episode number drops the parentheses entirely rather than printing empty ones.
    if (credit.episodeNumber.isEmpty()) return QStringLiteral("%1pt").arg(credit.sceneNumber);
    return QStringLiteral("%1pt (%2)").arg(credit.sceneNumber, credit.episodeNumber);
}

}  // namespace kestrix
