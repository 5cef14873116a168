/*
 * Builds the wrap report from the first design's helpers: the grid with withChanges false, which
 * drops the added and cut columns, then the caption lines, running times and projections,
 * separated by gaps.
 */
#include "reports/progress/ProgressWrapDesign.h"

#include "reports/progress/ProgressSections.h"

namespace kestrix {

QList<ProgressBlock> ProgressWrapDesign::blocks(const ProgressReportFigures& figures,
                                                const ProgressSections& sections) const {
    QList<ProgressBlock> blocks{grid(figures, sections, false), sections.gap()};
    blocks << captionLines(figures, sections) << sections.gap();
    blocks << runningTimes(figures, sections) << sections.gap();
    blocks << projections(figures, sections);
    return blocks;
}

}  // namespace kestrix
