#pragma once

#include <QList>

#include "reports/engine/ReportItem.h"

namespace kestrix {

// A piece of a progress report's body that is never split over two pages:
// its items are placed relative to the block's top-left corner.
struct ProgressBlock {
    double height = 0;
    QList<ReportItem> items;
    // A heading stays on the page of the block that follows it.
    bool keepWithNext = false;
};

}  // namespace kestrix
