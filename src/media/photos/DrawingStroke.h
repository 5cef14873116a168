#pragma once

#include <QColor>
#include <QList>
#include <QPointF>

namespace kestrix {

// One pen stroke over a photo, in the photo's own pixels.
struct DrawingStroke {
    QColor colour;
    qreal width = 1;
    QList<QPointF> points;
};

}  // namespace kestrix
