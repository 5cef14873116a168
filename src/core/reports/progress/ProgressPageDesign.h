#pragma once

#include <QList>

#include "reports/progress/ProgressBlock.h"

namespace kestrix {

class ProgressSections;
struct ProgressReportFigures;

// One arrangement of a progress report's figures on the page: the body's
// blocks, top to bottom.
class ProgressPageDesign {
public:
    virtual ~ProgressPageDesign() = default;
    virtual QList<ProgressBlock> blocks(const ProgressReportFigures& figures,
                                        const ProgressSections& sections) const = 0;
};

}  // namespace kestrix
