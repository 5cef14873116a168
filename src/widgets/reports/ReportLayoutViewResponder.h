#pragma once

#include <QList>
#include <QWidget>
#include <optional>

#include "reports/layouts/ReportField.h"

namespace kestrix {

class NotificationCenter;

// The layout area of the layout editor: shows the placed fields at their
// positions (one point, one pixel), accepts fields dropped from the palette,
// moves a field dragged inside it, widens or narrows a field dragged by its
// right edge, and lets go of a field dragged out of it. Drops and drag-outs
// are announced through the notification centre.
class ReportLayoutViewResponder : public QWidget {
    Q_OBJECT
public:
    static constexpr int kEdgeGrip = 4;

    ReportLayoutViewResponder(NotificationCenter& notifications, QWidget* parent = nullptr);

    void setFields(const QList<ReportField>& fields, double layoutWidth);
    const QList<ReportField>& fields() const { return fields_; }
    int fieldIndexAt(const QPointF& point) const;
    QSize sizeHint() const override;

signals:
    void fieldReleased(int fieldType, const QPointF& at);
    void fieldMoved(int index, const QPointF& to);
    void fieldResized(int index, double width);
    void fieldDraggedOut(int index);
    void fieldContextMenuRequested(int index, const QPoint& globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    enum class Gesture { Move, Resize };
    struct Drag {
        int index;
        Gesture gesture;
        QPointF grabOffset;
    };

    NotificationCenter& notifications_;
    QList<ReportField> fields_;
    double layoutWidth_ = 0;
    std::optional<Drag> drag_;
};

}  // namespace kestrix
