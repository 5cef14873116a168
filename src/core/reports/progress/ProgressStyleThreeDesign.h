#pragma once

#include "reports/progress/ProgressStyleTwoDesign.h"

namespace kestrix {

// The third page design: the second one with the day's overtime, and the
// fully credited scenes, partial credits and weather of the first.
class ProgressStyleThreeDesign : public ProgressStyleTwoDesign {
public:
    QList<ProgressBlock> blocks(const ProgressReportFigures& figures, const ProgressSections& sections) const override;

private:
    static ProgressBlock overtime(const ProgressReportFigures& figures, const ProgressSections& sections);
};

}  // namespace kestrix
