#pragma once

#include "reports/progress/ProgressStyleOneDesign.h"

namespace kestrix {

// The cumulative report printed during the day: today's figures only, then
// the day's added and cut lines, times, caption lines and lists.
class ProgressCumulativeDesign : public ProgressStyleOneDesign {
public:
    QList<ProgressBlock> blocks(const ProgressReportFigures& figures, const ProgressSections& sections) const override;
};

}  // namespace kestrix
