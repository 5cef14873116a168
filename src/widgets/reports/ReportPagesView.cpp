/*
 * Lays out a report's pages in one column on a grey desk and paints each page at the current zoom.
 * sizeHint, pageRect and pageAt all use the same pitch, which is the zoomed paper height plus
 * kGap. That keeps the widget's size, where each page is drawn and which page a y maps to in step.
 * setReport and setZoom resize the widget to its hint, so a scroll area around it can show the
 * whole column.
 */
#include "reports/ReportPagesView.h"

#include <QPaintEvent>
#include <QPainter>

#include "reports/engine/BaseReport.h"
#include "reports/engine/ReportPainter.h"

namespace kestrix {

namespace {

// Pixels of grey desk above the first page, between pages and below the last page, and the
// smallest margin left and right.
constexpr int kGap = 16;

}  // namespace

ReportPagesView::ReportPagesView(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette desk = palette();
    desk.setColor(QPalette::Window, QColor(120, 120, 120));
    setPalette(desk);
}

void ReportPagesView::setReport(std::shared_ptr<const BaseReport> report) {
    report_ = std::move(report);
    updateGeometry();
    resize(sizeHint());
    update();
}

void ReportPagesView::setZoom(double zoom) {
    // Zoom is held between 0.25 and 4.0, so repeated zoom steps stop at those bounds.
    zoom_ = std::clamp(zoom, 0.25, 4.0);
    updateGeometry();
    resize(sizeHint());
    update();
}

QSize ReportPagesView::sizeHint() const {
    if (!report_) return {400, 300};
    const QSizeF paper = report_->pageSetup().paper * zoom_;
    // Example: a 612 by 792 paper at zoom 1 with three pages gives 612 + 32 = 644 wide and 3 *
    // (792 + 16) + 16 = 2440 tall.
    return {int(paper.width()) + 2 * kGap, report_->pageCount() * (int(paper.height()) + kGap) + kGap};
}

QRect ReportPagesView::pageRect(int pageIndex) const {
    const QSizeF paper = report_->pageSetup().paper * zoom_;
    // A page is centred when the widget is wider than the page plus its gaps; otherwise it sits
    // kGap from the left edge.
    const int x = std::max(kGap, (width() - int(paper.width())) / 2);
    return {x, kGap + pageIndex * (int(paper.height()) + kGap), int(paper.width()), int(paper.height())};
}

int ReportPagesView::pageTop(int pageIndex) const { return report_ ? pageRect(pageIndex).top() : 0; }

int ReportPagesView::pageAt(int y) const {
    if (!report_) return 0;
    const int pitch = int(report_->pageSetup().paper.height() * zoom_) + kGap;
    // Subtracting half a gap moves each boundary to the middle of the gap between two pages, so a
    // y in the upper half of a gap counts as the page above it. The clamp maps any y past either
    // end to the first or last page.
    return std::clamp((y - kGap / 2) / pitch, 0, report_->pageCount() - 1);
}

void ReportPagesView::paintEvent(QPaintEvent* event) {
    if (!report_) return;
    QPainter painter(this);
    for (int page = 0; page < report_->pageCount(); ++page) {
        const QRect rect = pageRect(page);
        // Pages outside the region being repainted are skipped.
        if (!rect.intersects(event->rect())) continue;
        painter.fillRect(rect.translated(3, 3), QColor(80, 80, 80));
        painter.fillRect(rect, Qt::white);
        painter.save();
        // The clip keeps report drawing inside the page. Translating and then scaling lets
        // ReportPainter draw in report points measured from the page's top-left corner.
        painter.setClipRect(rect);
        painter.translate(rect.topLeft());
        painter.scale(zoom_, zoom_);
        ReportPainter::drawPage(*report_, page, painter);
        painter.restore();
    }
}

}  // namespace kestrix
