#pragma once

#include <QRectF>

namespace kestrix {

class BaseReport;

// Places rows top to bottom under each page's header, starting a new page when
// a row no longer fits above the footer. A row taller than a whole page body
// is the caller's to split (see fitsOnEmptyPage).
class RowPaginator {
public:
    explicit RowPaginator(const BaseReport& report, double left, double width);

    // The rectangle of the next row, in the report's tall space.
    QRectF place(double height);
    // Adds vertical space (a gap between blocks); never crosses a page.
    void skip(double height);
    void startNewPage();
    bool fits(double height) const { return height <= remaining(); }
    bool fitsOnEmptyPage(double height) const;
    double remaining() const;
    double nextY() const { return y_; }
    double bodyHeight() const;
    int currentPageIndex() const { return pageIndex_; }
    int pageCount() const { return pageIndex_ + 1; }

private:
    const BaseReport& report_;
    double left_;
    double width_;
    int pageIndex_ = 0;
    double y_;
};

}  // namespace kestrix
