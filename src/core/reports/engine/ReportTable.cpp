/*
 * Lays a captioned table onto a canvas through a row paginator, turning each column's share into
 * an absolute x position and width. place reserves the caption, calls placeHeaders, then sizes
 * every row by its tallest wrapped cell and breaks pages as needed, repeating the headers after
 * each break. All vertical positions come from the paginator, so the table continues from wherever
 * earlier content ended.
 */
#include "reports/engine/ReportTable.h"

#include <algorithm>

#include "reports/engine/ReportCanvas.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/RowPaginator.h"
#include "reports/engine/TextMeasure.h"

namespace kestrix {

namespace {

constexpr double kPadding = 2;

}  // namespace

ReportTable::ReportTable(QString caption, QList<Column> columns)
    : caption_(std::move(caption)),
      columns_(std::move(columns)),
      captionFont_(ReportFonts::helvetica(10, true)),
      headerFont_(ReportFonts::helvetica(8, true)),
      bodyFont_(ReportFonts::helvetica(8)) {}

void ReportTable::place(RowPaginator& paginator, ReportCanvas& canvas, double left, double width) const {
    QList<double> lefts, widths;
    double x = left;
    // Shares multiply the given width: with a width of 400 and shares 0.25 and 0.75, the columns
    // start at left and left + 100 and are 100 and 300 wide. Shares are not normalised.
    for (const Column& column : columns_) {
        lefts << x;
        widths << column.share * width;
        x += column.share * width;
    }
    const double captionHeight = TextMeasure::lineHeight(captionFont_) + kPadding;
    const double headerHeight = TextMeasure::lineHeight(headerFont_) + kPadding;
    const double firstRow = TextMeasure::lineHeight(bodyFont_) + 2 * kPadding;
    // Keep the caption with its headers and first row.
    if (!paginator.fits(captionHeight + headerHeight + firstRow)) paginator.startNewPage();
    const QRectF captionRect = paginator.place(captionHeight);
    canvas.addText(QRectF(left, captionRect.top(), width, captionHeight), caption_, captionFont_);
    placeHeaders(paginator, canvas, lefts, widths);
    for (const QStringList& cells : rows_) {
        // A row is at least one body line tall even when all its cells are empty, because height
        // returns 0 for empty text.
        double height = TextMeasure::lineHeight(bodyFont_);
        for (int i = 0; i < columns_.size(); ++i)
            height = std::max(height, TextMeasure::height(cells.value(i), bodyFont_, widths[i] - 2 * kPadding));
        height += 2 * kPadding;
        // The cap at one page body minus the headers lets an overlong row fit on a fresh page
        // beneath the repeated headers; the row rect, and so its cell rects, are cut to that
        // height.
        height = std::min(height, paginator.bodyHeight() - headerHeight);
        if (!paginator.fits(height)) {
            paginator.startNewPage();
            placeHeaders(paginator, canvas, lefts, widths);
        }
        const QRectF row = paginator.place(height);
        for (int i = 0; i < columns_.size(); ++i)
            canvas.addText(QRectF(lefts[i] + kPadding, row.top() + kPadding, widths[i] - 2 * kPadding,
                                  row.height() - 2 * kPadding),
                           cells.value(i), bodyFont_, Qt::AlignLeft | Qt::AlignTop, true);
        canvas.addLine(QPointF(left, row.bottom()), QPointF(left + width, row.bottom()), 0.5, QColor(180, 180, 180));
    }
    // Leaves a gap under the table; skip stops at the current page's body bottom.
    paginator.skip(8);
}

void ReportTable::placeHeaders(RowPaginator& paginator, ReportCanvas& canvas, const QList<double>& lefts,
                               const QList<double>& widths) const {
    const double height = TextMeasure::lineHeight(headerFont_) + kPadding;
    const QRectF row = paginator.place(height);
    // Each header is shrunk to fit its column on one line, down to fitted's default minimum size.
    for (int i = 0; i < columns_.size(); ++i)
        canvas.addText(QRectF(lefts[i] + kPadding, row.top(), widths[i] - 2 * kPadding, height), columns_[i].header,
                       TextMeasure::fitted(columns_[i].header, headerFont_, widths[i] - 2 * kPadding));
    // Requires at least one column, since it reads the first and last entries of lefts and widths.
    canvas.addLine(QPointF(lefts.first(), row.bottom()), QPointF(lefts.last() + widths.last(), row.bottom()), 0.75);
}

}  // namespace kestrix
