#pragma once

#include <QList>
#include <QPointF>

#include "reports/engine/ReportItem.h"

namespace kestrix {

// Everything a report draws, computed once; any page is then drawn from it.
class ReportCanvas {
public:
    void addText(const QRectF& rect, const QString& text, const QFont& font,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop, bool wrap = false,
                 const QColor& color = Qt::black);
    void addLine(const QPointF& from, const QPointF& to, double width = 1.0, const QColor& color = Qt::black);
    void addBox(const QRectF& rect, double width = 1.0, const QColor& color = Qt::black);
    void addCircle(const QRectF& rect, double width = 1.0, const QColor& color = Qt::black);
    void addImage(const QRectF& rect, const QImage& image);
    // An item drawn elsewhere, moved down by `dy` (pages of another report).
    void addItem(ReportItem item, double dy);

    const QList<ReportItem>& items() const { return items_; }
    // The items that meet the dirty rectangle, in drawing order.
    QList<ReportItem> itemsIn(const QRectF& dirty) const;

private:
    void addShape(ReportItem::Kind kind, const QRectF& rect, double width, const QColor& color);

    QList<ReportItem> items_;
};

}  // namespace kestrix
