#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

namespace kestrix {

// One drawn element of a report, in the report's tall space (pages stacked one
// below the other). A line runs from rect's top-left to its bottom-right.
struct ReportItem {
    enum Kind { Text, Line, Box, Circle, Image };

    Kind kind = Text;
    QRectF rect;
    QString text;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = false;
    double lineWidth = 1.0;
    QColor color = Qt::black;
    QImage image;

    // The area the item paints, for finding what meets a page.
    QRectF bounds() const { return kind == Line ? rect.normalized().adjusted(-lineWidth, -lineWidth, lineWidth, lineWidth) : rect; }
};

}  // namespace kestrix
