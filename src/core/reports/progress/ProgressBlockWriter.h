#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

#include "reports/progress/ProgressBlock.h"

namespace kestrix {

// Collects the items of one block in the body text fonts (Helvetica 8 and
// Helvetica-Bold 8), relative to the block's top-left corner.
class ProgressBlockWriter {
public:
    static QFont bodyFont(bool bold = false);
    static double lineHeight();

    void text(const QRectF& rect, const QString& value, bool bold = false,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop, bool wrap = false);
    // One line shrunk (down to 6 pt) until it fits the rectangle's width.
    void fittedText(const QRectF& rect, const QString& value, bool bold = false,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
    void line(const QPointF& from, const QPointF& to, double width = 0.5);
    void box(const QRectF& rect, double width = 0.5);

    ProgressBlock finish(double height, bool keepWithNext = false);

private:
    QList<ReportItem> items_;
};

}  // namespace kestrix
