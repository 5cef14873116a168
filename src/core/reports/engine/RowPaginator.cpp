/*
 * Tracks a vertical cursor through the report's page bodies, handing out row rectangles and moving
 * to the next page when a row would run past the current body's bottom.
 */
#include "reports/engine/RowPaginator.h"

#include <algorithm>

#include "reports/engine/BaseReport.h"

namespace kestrix {

RowPaginator::RowPaginator(const BaseReport& report, double left, double width)
    : report_(report), left_(left), width_(width), y_(report.bodyTop(0)) {}

double RowPaginator::remaining() const { return report_.bodyBottom(pageIndex_) - y_; }

// Uses page 0's body as the measure for every page.
double RowPaginator::bodyHeight() const { return report_.bodyBottom(0) - report_.bodyTop(0); }

bool RowPaginator::fitsOnEmptyPage(double height) const { return height <= bodyHeight(); }

void RowPaginator::startNewPage() {
    ++pageIndex_;
    y_ = report_.bodyTop(pageIndex_);
}

QRectF RowPaginator::place(double height) {
    // A row too tall for any body is placed as it is when the current page is still empty, rather
    // than starting a page it would not fit either; on a page that already has rows, it moves to a
    // new page first.
    const bool pageHasRows = y_ > report_.bodyTop(pageIndex_);
    if (!fits(height) && (pageHasRows || fitsOnEmptyPage(height))) startNewPage();
    const QRectF row(left_, y_, width_, height);
    y_ += height;
    return row;
}

void RowPaginator::skip(double height) { y_ = std::min(y_ + height, report_.bodyBottom(pageIndex_)); }

}  // namespace kestrix
