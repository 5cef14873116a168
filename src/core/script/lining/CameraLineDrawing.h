#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "script/lining/DrawingPrimitive.h"

namespace kestrix {

// Computes the drawing of one camera's strip as primitives: the label, the
// segments (straight, zigzag, dirty, wild track), the marks with their take
// numbers and the letters of linked spots.
class CameraLineDrawing {
public:
    static constexpr double kLabelHeight = 15.0;
    static constexpr double kStripWidth = 10.0;

    // A part of the line, placed: `y` in the strip's coordinates.
    struct Part {
        QString cameraLinePartUUID;
        int lineType = 0;
        int takeNumber = 0;
        double y = 0;
        bool hasLink = false;
        QRectF linkSpot;  // the linked spot's letter rectangle, strip coordinates
    };

    // `partsWithLink` is the column's list of linked parts in the order they
    // were met; a linked part not yet in it is appended, and its index names
    // its spot letter.
    static QList<DrawingPrimitive> draw(const QString& title, double height, QList<Part> parts,
                                        QStringList& partsWithLink);
    static double labelBoxWidth(const QString& title) { return title.size() > 2 ? 26.0 : 20.0; }

    // The primitives, one by one (y is truncated to whole points).
    static DrawingPrimitive straight(double y1, double y2);
    static DrawingPrimitive zigzag(double y1, double y2);
    static QList<DrawingPrimitive> wildTrack(double y1, double y2);
    static DrawingPrimitive endTick(double y);
    static QList<DrawingPrimitive> mark(int lineType, double y, int takeNumber);
    static DrawingPrimitive spot(const QRectF& rect, const QString& letter);

private:
    static void drawLabel(QList<DrawingPrimitive>& out, const QString& title, double height);
    static void drawSegment(QList<DrawingPrimitive>& out, int lineType, double y1, double y2);
    static double segmentEnd(const QList<Part>& parts, int index, double height);
    static double dontUseEnd(const QList<Part>& parts, int index, double height);
    static DrawingPrimitive rails(double y1, double y2);
};

}  // namespace kestrix
