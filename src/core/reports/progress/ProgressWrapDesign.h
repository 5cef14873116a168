#pragma once

#include "reports/progress/ProgressStyleOneDesign.h"

namespace kestrix {

// The wrap report of the last day: the first design's grid without the
// added and cut columns, its caption lines, running times and projections.
class ProgressWrapDesign : public ProgressStyleOneDesign {
public:
    QList<ProgressBlock> blocks(const ProgressReportFigures& figures, const ProgressSections& sections) const override;
};

}  // namespace kestrix
