/*
 * Records draw items in a list in call order, with nothing drawn yet; itemsIn() later picks out
 * those meeting a region, still in that order.
 */
#include "reports/engine/ReportCanvas.h"

namespace kestrix {

void ReportCanvas::addText(const QRectF& rect, const QString& text, const QFont& font, Qt::Alignment alignment,
                           bool wrap, const QColor& color) {
    // Empty text adds no item.
    if (text.isEmpty()) return;
    ReportItem item;
    item.kind = ReportItem::Text;
    item.rect = rect;
    item.text = text;
    item.font = font;
    item.alignment = alignment;
    item.wrap = wrap;
    item.color = color;
    items_.append(item);
}

void ReportCanvas::addLine(const QPointF& from, const QPointF& to, double width, const QColor& color) {
    // A line is stored as the rectangle spanned by its two end points.
    addShape(ReportItem::Line, QRectF(from, to), width, color);
}

void ReportCanvas::addBox(const QRectF& rect, double width, const QColor& color) {
    addShape(ReportItem::Box, rect, width, color);
}

void ReportCanvas::addCircle(const QRectF& rect, double width, const QColor& color) {
    addShape(ReportItem::Circle, rect, width, color);
}

void ReportCanvas::addShape(ReportItem::Kind kind, const QRectF& rect, double width, const QColor& color) {
    ReportItem item;
    item.kind = kind;
    item.rect = rect;
    item.lineWidth = width;
    item.color = color;
    items_.append(item);
}

void ReportCanvas::addItem(ReportItem item, double dy) {
    // Shifts the item down only, for example by a page offset.
    item.rect.translate(0, dy);
    items_ << item;
}

void ReportCanvas::addImage(const QRectF& rect, const QImage& image) {
    // A null image adds no item.
    if (image.isNull()) return;
    ReportItem item;
    item.kind = ReportItem::Image;
    item.rect = rect;
    item.image = image;
    items_.append(item);
}

QList<ReportItem> ReportCanvas::itemsIn(const QRectF& dirty) const {
    QList<ReportItem> meeting;
    for (const ReportItem& item : items_)
        if (item.bounds().intersects(dirty) || (item.bounds().isEmpty() && dirty.contains(item.rect.topLeft())))
            meeting.append(item);
    return meeting;
}

}  // namespace kestrix
