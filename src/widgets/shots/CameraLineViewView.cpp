/*
 * Paints a list of DrawingPrimitive items at a given origin, as text in the primitive's font or as
 * a polyline. The painter state is saved and restored around the loop, so the translation, pen,
 * font and render hint do not carry over to the caller.
 */
#include "shots/CameraLineViewView.h"

#include <QFont>
#include <QPainter>
#include <QPen>

namespace kestrix {

namespace {

QFont fontFor(DrawingPrimitive::Font font) {
    QFont chosen = font == DrawingPrimitive::Font::TakeNumber ? QFont(QStringLiteral("Liberation Sans")) : QFont();
    // Label is 11 pixels, Spot 10 pixels and every other font 9 pixels; only TakeNumber uses the
    // Liberation Sans family.
    chosen.setPixelSize(font == DrawingPrimitive::Font::Label ? 11 : font == DrawingPrimitive::Font::Spot ? 10 : 9);
    return chosen;
}

}  // namespace

void CameraLineViewView::drawCameraLine(QPainter& painter, const QList<DrawingPrimitive>& drawing, QPointF origin) {
    painter.save();
    painter.translate(origin);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const DrawingPrimitive& primitive : drawing) {
        const QColor colour = primitive.red ? QColor(Qt::red) : QColor(Qt::black);
        painter.setPen(QPen(colour, 1));
        if (primitive.isText()) {
            painter.setFont(fontFor(primitive.font));
            painter.drawText(primitive.rect, Qt::AlignCenter, primitive.text);
        } else if (primitive.points.size() > 1) {
            painter.drawPolyline(primitive.points.constData(), int(primitive.points.size()));
        }
    }
    painter.restore();
}

}  // namespace kestrix
