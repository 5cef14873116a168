#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace kestrix {

// One stroke or text of a camera line, in the strip's coordinates (points,
// y downwards). Painting only draws these; what to draw is decided in core.
struct DrawingPrimitive {
    enum class Font { None, Label, Spot, TakeNumber };  // system 11 pt, system 10 pt, Helvetica 9 pt

    QString kind;           // "label", "box", "straight", "zigzag", "xAxis", "spot", ...
    QList<QPointF> points;  // a polyline of 1-point strokes
    QRectF rect;            // where a text goes
    QString text;
    Font font = Font::None;
    bool red = false;

    bool isText() const { return font != Font::None; }
};

}  // namespace kestrix
