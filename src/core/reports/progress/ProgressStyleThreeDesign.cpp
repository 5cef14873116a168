/*
 * Builds the third design's blocks from the second design's helpers, in the second design's order.
 * It adds a two-cell overtime row right after the day's times, and adds the fully credited scenes,
 * partial credits and weather before the notes.
 */
#include "reports/progress/ProgressStyleThreeDesign.h"

#include "reports/progress/ProgressReportFigures.h"
#include "reports/progress/ProgressSections.h"

namespace kestrix {

QList<ProgressBlock> ProgressStyleThreeDesign::blocks(const ProgressReportFigures& figures,
                                                      const ProgressSections& sections) const {
    QList<ProgressBlock> blocks{
        sections.captionLine(ProgressSections::caption("LOCATIONSET"), figures.locations.join(QStringLiteral("; ")))};
    blocks << sections.gap(4) << sceneLines(figures, sections);
    blocks << times(figures, sections, true) << overtime(figures, sections) << sections.gap();
    blocks << totalsGrid(figures, sections) << sections.gap();
    blocks << runningTimeGrid(figures, sections);
    blocks << scenesToDate(figures, sections);
    blocks << sections.fullyCredited(figures.scenesFullyCredited);
    blocks << sections.partials(figures.partialCredits);
    blocks << sections.weather(figures.weatherNotes);
    blocks << sections.notes(figures.productionNotes);
    return blocks;
}

// The overtime texts of the report's own day, as the day book keeps them.
ProgressBlock ProgressStyleThreeDesign::overtime(const ProgressReportFigures& figures,
                                                 const ProgressSections& sections) {
    // Both texts sit on one row because columns is 2; they are shown as stored, with no
    // formatting.
    return sections.cells({{ProgressSections::caption("OVERTIMELABEL"), figures.todaysOvertime},
                           {ProgressSections::caption("OVERTIMEWEEK"), figures.weeksOvertime}},
                          2);
}

}  // namespace kestrix
