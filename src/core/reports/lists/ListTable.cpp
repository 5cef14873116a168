/*
 * Lays a ListTable out onto report pages: rows gathered into groups by startGroup and addRow are
 * flowed through a RowPaginator and drawn on a ReportCanvas. place divides the width among the
 * columns by their shares, keeps each group's heading, column headers and first row on one page,
 * and repeats the heading with " CONT" plus the headers whenever a row moves to a new page. Row
 * heights come from wrapping each cell's text inside its column less padding.
 */
#include "reports/lists/ListTable.h"

#include <algorithm>

#include "reports/engine/ReportCanvas.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/RowPaginator.h"
#include "reports/engine/TextMeasure.h"

namespace kestrix {

namespace {

// Padding inside each cell, applied on both sides of width and height.
constexpr double kPadding = 3;
constexpr double kGapAfterGroup = 8;

}  // namespace

ListTable::ListTable(QList<Column> columns)
    : columns_(std::move(columns)), bodyFont_(ReportFonts::helvetica(10)), boldFont_(ReportFonts::helvetica(10, true)) {}

void ListTable::startGroup(const QString& heading) { groups_.append({heading, {}}); }

void ListTable::addRow(const QList<ListCell>& cells, bool bold) {
    // Rows added before any startGroup land in a group with no heading.
    if (groups_.isEmpty()) startGroup({});
    groups_.last().rows.append({cells, bold});
}

// The row is as tall as its tallest wrapped cell and never less than one line, plus padding above
// and below. Example: a cell wrapping to three lines of 12 gives 36 + 6 = 42.
double ListTable::rowHeight(const Row& row, const QList<double>& widths) const {
    double height = TextMeasure::lineHeight(bodyFont_);
    for (int i = 0; i < columns_.size(); ++i)
        height = std::max(height, TextMeasure::height(row.cells.value(i).text, row.bold ? boldFont_ : bodyFont_,
                                                      widths[i] - 2 * kPadding));
    return height + 2 * kPadding;
}

void ListTable::place(RowPaginator& paginator, ReportCanvas& canvas, double left, double width) const {
    QList<double> lefts, widths;
    double x = left;
    // Columns sit edge to edge. Example: shares 0.25 and 0.75 of a width of 400 give widths 100
    // and 300, with lefts at left and left + 100.
    for (const Column& column : columns_) {
        lefts << x;
        widths << column.share * width;
        x += column.share * width;
    }
    const double headingHeight = TextMeasure::lineHeight(boldFont_) + 2 * kPadding;
    const double headersHeight = TextMeasure::lineHeight(boldFont_) + kPadding;
    // A table with no groups still prints its column headers once.
    if (groups_.isEmpty()) placeColumnHeaders(paginator, canvas, lefts, widths);
    for (const Group& group : groups_) {
        // The opening counts the heading only when there is one; with the first row it decides
        // whether the group starts on a fresh page.
        const double opening = (group.heading.isEmpty() ? 0 : headingHeight) + headersHeight;
        const double firstRow = group.rows.isEmpty() ? 0 : rowHeight(group.rows.first(), widths);
        if (!paginator.fits(opening + firstRow)) paginator.startNewPage();
        if (!group.heading.isEmpty()) placeHeading(paginator, canvas, group.heading, left, width);
        placeColumnHeaders(paginator, canvas, lefts, widths);
        for (const Row& row : group.rows) {
            // A row taller than a page is cut to the page rather than lost.
            const double height = std::min(rowHeight(row, widths), paginator.bodyHeight() - opening);
            if (!paginator.fits(height)) {
                paginator.startNewPage();
                if (!group.heading.isEmpty())
                    placeHeading(paginator, canvas, group.heading + QStringLiteral(" CONT"), left, width);
                placeColumnHeaders(paginator, canvas, lefts, widths);
            }
            placeRow(row, paginator.place(height), canvas, lefts, widths);
        }
        // Leaves a gap after every group, including the last.
        paginator.skip(kGapAfterGroup);
    }
}

void ListTable::placeHeading(RowPaginator& paginator, ReportCanvas& canvas, const QString& heading, double left,
                             double width) const {
    const QRectF rect = paginator.place(TextMeasure::lineHeight(boldFont_) + 2 * kPadding);
    canvas.addText(QRectF(left, rect.top() + kPadding, width, rect.height() - kPadding), heading, boldFont_);
}

void ListTable::placeColumnHeaders(RowPaginator& paginator, ReportCanvas& canvas, const QList<double>& lefts,
                                   const QList<double>& widths) const {
    const QRectF rect = paginator.place(TextMeasure::lineHeight(boldFont_) + kPadding);
    for (int i = 0; i < columns_.size(); ++i)
        canvas.addText(QRectF(lefts[i] + kPadding, rect.top(), widths[i] - 2 * kPadding, rect.height()), columns_[i].header,
                       TextMeasure::fitted(columns_[i].header, boldFont_, widths[i] - 2 * kPadding));
    // The rule under the headers runs from the first column's left to the last column's right, so
    // at least one column is needed.
    canvas.addLine(QPointF(lefts.first(), rect.bottom()), QPointF(lefts.last() + widths.last(), rect.bottom()), 0.75);
}

void ListTable::placeRow(const Row& row, const QRectF& rect, ReportCanvas& canvas, const QList<double>& lefts,
                         const QList<double>& widths) const {
    const QFont& font = row.bold ? boldFont_ : bodyFont_;
    for (int i = 0; i < columns_.size(); ++i) {
        const ListCell cell = row.cells.value(i);
        const QRectF text(lefts[i] + kPadding, rect.top() + kPadding, widths[i] - 2 * kPadding, rect.height() - 2 * kPadding);
        canvas.addText(text, cell.text, font, Qt::AlignLeft | Qt::AlignTop, true);
        if (!cell.circled && !cell.boxed && !cell.struck) continue;
        // The mark is sized to the text's single-line width, clamped to the column, and one line
        // tall even when the text wraps.
        const double textWidth = std::min(TextMeasure::width(cell.text, font), text.width());
        const QRectF mark(text.left() - 2, text.top() - 1, textWidth + 4, TextMeasure::lineHeight(font) + 2);
        // The circle is one point wider on each side than the box would be.
        if (cell.circled) canvas.addCircle(mark.adjusted(-1, 0, 1, 0));
        if (cell.boxed) canvas.addBox(mark);
        if (cell.struck) canvas.addLine(QPointF(mark.left(), mark.center().y()), QPointF(mark.right(), mark.center().y()));
    }
    // A thin grey rule under every row separates it from the next.
    canvas.addLine(QPointF(lefts.first(), rect.bottom()), QPointF(lefts.last() + widths.last(), rect.bottom()), 0.5,
                   QColor(180, 180, 180));
}

}  // namespace kestrix
