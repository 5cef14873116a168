#pragma once

#include <QWidget>

namespace kestrix {

class DrawingWindowController;

// The photo fitted into the view with the strokes over it; the mouse draws.
// Points go to the controller in the photo's own pixels.
class DrawingView : public QWidget {
    Q_OBJECT
public:
    explicit DrawingView(DrawingWindowController& controller, QWidget* parent = nullptr);

signals:
    void strokesChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Where the photo sits in the view, and its scale.
    QRectF photoRect() const;
    QPointF toPhoto(QPointF viewPoint) const;

    DrawingWindowController& controller_;
    bool drawing_ = false;
};

}  // namespace kestrix
