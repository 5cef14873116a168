/*
 * Collects the ReportItems of one progress block and hands them over as a ProgressBlock. finish
 * empties the collected list, so one writer can build blocks one after another. Text with an empty
 * value adds no item.
 */
#include "reports/progress/ProgressBlockWriter.h"

#include "reports/engine/ReportFonts.h"
#include "reports/engine/TextMeasure.h"

namespace kestrix {

namespace {
constexpr double kBodyPointSize = 8;
constexpr double kSmallestPointSize = 6;
}  // namespace

QFont ProgressBlockWriter::bodyFont(bool bold) {
    return ReportFonts::helvetica(kBodyPointSize, bold);
}

double ProgressBlockWriter::lineHeight() {
    return TextMeasure::lineHeight(bodyFont());
}

void ProgressBlockWriter::text(const QRectF& rect, const QString& value, bool bold, Qt::Alignment alignment,
                               bool wrap) {
    // Because empty text is dropped, fittedText checks for it first, so items_.last() always
    // refers to the item just added.
    if (value.isEmpty()) return;
    ReportItem item;
    item.kind = ReportItem::Text;
    item.rect = rect;
    item.text = value;
    item.font = bodyFont(bold);
    item.alignment = alignment;
    item.wrap = wrap;
    items_ << item;
}

void ProgressBlockWriter::fittedText(const QRectF& rect, const QString& value, bool bold, Qt::Alignment alignment) {
    if (value.isEmpty()) return;
    text(rect, value, bold, alignment);
    // The item is added at body size, then its font is replaced by one shrunk to fit the
    // rectangle's width, never below 6.
    items_.last().font = TextMeasure::fitted(value, bodyFont(bold), rect.width(), kSmallestPointSize);
}

void ProgressBlockWriter::line(const QPointF& from, const QPointF& to, double width) {
    ReportItem item;
    item.kind = ReportItem::Line;
    // A line is kept as the rectangle from its start point to its end point, read back as top-left
    // and bottom-right.
    item.rect = QRectF(from, to);
    item.lineWidth = width;
    items_ << item;
}

void ProgressBlockWriter::box(const QRectF& rect, double width) {
    ReportItem item;
    item.kind = ReportItem::Box;
    item.rect = rect;
    item.lineWidth = width;
    items_ << item;
}

ProgressBlock ProgressBlockWriter::finish(double height, bool keepWithNext) {
    ProgressBlock block{height, items_, keepWithNext};
    // Clearing the list means the next block starts with no items.
    items_.clear();
    return block;
}

}  // namespace kestrix
