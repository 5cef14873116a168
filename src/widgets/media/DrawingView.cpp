/*
 * Paints the controller's photo scaled to fit the view and centred, with the strokes on top, and
 * turns mouse drags into strokes in the photo's own pixel coordinates. photoRect gives the fitted
 * area, toPhoto maps view points into it, and paintEvent applies the inverse scale when drawing
 * strokes.
 */
#include "media/DrawingView.h"

#include <QMouseEvent>
#include <QPainter>

#include "photos/DrawingWindowController.h"

namespace kestrix {

DrawingView::DrawingView(DrawingWindowController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("DrawingView"));
    setMinimumSize(320, 240);
    setCursor(Qt::CrossCursor);
}

QRectF DrawingView::photoRect() const {
    const QImage& photo = controller_.photo();
    if (photo.isNull()) return {};
    // With a 4000×3000 photo in an 800×400 view, the fitted size is about 533×400 and the left
    // edge sits at x≈133, y=0.
    QSizeF fitted = QSizeF(photo.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return {QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted};
}

QPointF DrawingView::toPhoto(QPointF viewPoint) const {
    const QRectF rect = photoRect();
    if (rect.isEmpty()) return {};
    // In the example above the scale is 4000/533.3 = 7.5, so a view point 10 px right of the
    // photo's edge maps to photo x = 75.
    const qreal scale = controller_.photo().width() / rect.width();
    return (viewPoint - rect.topLeft()) * scale;
}

void DrawingView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QRectF target = photoRect();
    if (target.isEmpty()) {
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("No photo"));
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, controller_.photo());
    painter.translate(target.topLeft());
    // This is the inverse of the scale in toPhoto, so strokes stored in photo pixels land where
    // they were drawn.
    const qreal scale = target.width() / controller_.photo().width();
    painter.scale(scale, scale);
    DrawingWindowController::paintStrokes(painter, controller_.strokes());
}

void DrawingView::mousePressEvent(QMouseEvent* event) {
    // A stroke can start only inside the photo. Moves after that are followed even outside it.
    if (event->button() != Qt::LeftButton || !photoRect().contains(event->position())) return;
    drawing_ = true;
    controller_.beginStroke(toPhoto(event->position()));
    update();
}

void DrawingView::mouseMoveEvent(QMouseEvent* event) {
    if (!drawing_) return;
    controller_.extendStroke(toPhoto(event->position()));
    update();
}

void DrawingView::mouseReleaseEvent(QMouseEvent* event) {
    if (!drawing_ || event->button() != Qt::LeftButton) return;
    drawing_ = false;
    // The signal fires once per finished stroke, not for every point along it.
    emit strokesChanged();
}

}  // namespace kestrix
