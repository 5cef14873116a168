#pragma once

#include "reports/progress/ProgressCreditLine.h"
#include "reports/progress/ProgressStyleOneDesign.h"

namespace kestrix {

// The second page design: locations and the day's scenes first, the day's
// times, then pages, minutes and setups against the script, the running
// times by previous, today, total, remaining and projected, and the scenes
// of the day with their pages to date.
class ProgressStyleTwoDesign : public ProgressStyleOneDesign {
public:
    QList<ProgressBlock> blocks(const ProgressReportFigures& figures, const ProgressSections& sections) const override;

protected:
    static QList<ProgressBlock> sceneLines(const ProgressReportFigures& figures, const ProgressSections& sections);
    static ProgressBlock totalsGrid(const ProgressReportFigures& figures, const ProgressSections& sections);
    static ProgressBlock runningTimeGrid(const ProgressReportFigures& figures, const ProgressSections& sections);
    static QList<ProgressBlock> scenesToDate(const ProgressReportFigures& figures, const ProgressSections& sections);
    // "12pt", or "12pt (3)" with the episode number.
    static QString partialLabel(const ProgressCreditLine& credit);
};

}  // namespace kestrix
