#pragma once

#include <QList>
#include <QPointF>

#include "script/lining/DrawingPrimitive.h"

class QPainter;

namespace kestrix {

// Paints the drawing of a camera line that core computed: 1-point strokes,
// black or red, and the label, spot letters and take numbers in their fonts.
class CameraLineViewView {
public:
    // `origin`: where the strip's (0, 0) lies on the painter.
    static void drawCameraLine(QPainter& painter, const QList<DrawingPrimitive>& drawing, QPointF origin);
};

}  // namespace kestrix
