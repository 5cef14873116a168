/*
 * Draws a report layout's fields as boxes on a lined white strip and turns drops and mouse
 * gestures into signals and notifications about those fields. It does not change fields_ itself. A
 * palette drop, a move, a resize, a drag out of the view and a context-menu request are each
 * reported by index or type, and the updated list comes back through setFields(). A press on a
 * field starts a Drag that either moves the field or resizes it from the right edge. Resizes are
 * reported while the mouse moves and again on release; moves are reported only on release.
 */
#include "reports/ReportLayoutViewResponder.h"

#include <QContextMenuEvent>
#include <QMimeData>
#include <QPainter>
#include <QVariantMap>

#include "reports/ReportFieldPalette.h"
#include "ui/NotificationCenter.h"
#include "ui/NotificationNames.h"

namespace kestrix {

namespace {
// Number of dotted guide lines, 14 pixels apart from y = 2; they also set the height, 2 + 14 × 10
// = 142.
constexpr int kVisibleLines = 10;
}

ReportLayoutViewResponder::ReportLayoutViewResponder(NotificationCenter& notifications, QWidget* parent)
    : QWidget(parent), notifications_(notifications) {
    setAcceptDrops(true);
    setMouseTracking(true);
    setMinimumHeight(int(2 + 14 * kVisibleLines));
}

void ReportLayoutViewResponder::setFields(const QList<ReportField>& fields, double layoutWidth) {
    fields_ = fields;
    layoutWidth_ = layoutWidth;
    // 20 pixels of window colour are left beyond the layout's right edge.
    setMinimumWidth(int(layoutWidth) + 20);
    updateGeometry();
    update();
}

QSize ReportLayoutViewResponder::sizeHint() const {
    return {int(layoutWidth_) + 20, 2 + 14 * kVisibleLines};
}

int ReportLayoutViewResponder::fieldIndexAt(const QPointF& point) const {
    // Searched from the last field, which is painted last and so lies on top, so overlaps resolve
    // to the visible field; growing by one pixel lets the right and bottom edges count as inside.
    for (int i = int(fields_.size()) - 1; i >= 0; --i)
        if (fields_[i].frame().adjusted(0, 0, 1, 1).contains(point)) return i;
    return -1;
}

void ReportLayoutViewResponder::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.fillRect(QRectF(0, 0, layoutWidth_, height()), Qt::white);
    painter.setPen(QPen(QColor(230, 230, 230), 1, Qt::DotLine));
    for (int line = 0; line < kVisibleLines; ++line)
        painter.drawLine(QLineF(0, 2 + 14 * line, layoutWidth_, 2 + 14 * line));
    QFont font = painter.font();
    font.setPointSizeF(7);
    painter.setFont(font);
    for (const ReportField& field : fields_) {
        painter.setPen(QPen(QColor(170, 170, 170), 1));
        painter.setBrush(QColor(240, 246, 255));
        painter.drawRect(field.frame());
        painter.setPen(Qt::black);
        painter.drawText(field.frame().adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, field.labelText);
    }
}

void ReportLayoutViewResponder::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasFormat(ReportFieldPalette::kMimeType)) event->acceptProposedAction();
}

void ReportLayoutViewResponder::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasFormat(ReportFieldPalette::kMimeType)) event->acceptProposedAction();
}

void ReportLayoutViewResponder::dropEvent(QDropEvent* event) {
    bool valid = false;
    const int type = event->mimeData()->data(ReportFieldPalette::kMimeType).toInt(&valid);
    // Only a valid integer under the palette's mime type is accepted; other drops are ignored.
    if (!valid) return;
    event->acceptProposedAction();
    const QPointF at = event->position();
    notifications_.post(
        QString::fromLatin1(notifications::StripFieldReleased),
        QVariantMap{{QStringLiteral("type"), type}, {QStringLiteral("x"), at.x()}, {QStringLiteral("y"), at.y()}});
    emit fieldReleased(type, at);
}

void ReportLayoutViewResponder::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int index = fieldIndexAt(event->position());
    if (index < 0) return;
    const QRectF frame = fields_[index].frame();
    // A press within kEdgeGrip of the right edge resizes, and a press elsewhere moves.
    const bool onEdge = event->position().x() >= frame.right() - kEdgeGrip;
    // grabOffset is where in the field the press landed, so the release can put the field's
    // top-left under the same point.
    drag_ = Drag{index, onEdge ? Gesture::Resize : Gesture::Move, event->position() - frame.topLeft()};
}

void ReportLayoutViewResponder::mouseMoveEvent(QMouseEvent* event) {
    if (!drag_) {
        const int index = fieldIndexAt(event->position());
        const bool onEdge = index >= 0 && event->position().x() >= fields_[index].frame().right() - kEdgeGrip;
        // Without a drag, hovering only updates the cursor.
        setCursor(onEdge ? Qt::SizeHorCursor : Qt::ArrowCursor);
        return;
    }
    if (drag_->gesture == Gesture::Resize)
        emit fieldResized(drag_->index, event->position().x() - fields_[drag_->index].frame().left());
}

void ReportLayoutViewResponder::mouseReleaseEvent(QMouseEvent* event) {
    if (!drag_ || event->button() != Qt::LeftButton) return;
    // A copy is taken and drag_ cleared before any emit, so handlers see no drag in progress.
    const Drag drag = *drag_;
    drag_.reset();
    if (drag.gesture == Gesture::Resize) {
        emit fieldResized(drag.index, event->position().x() - fields_[drag.index].frame().left());
        return;
    }
    // Released outside the view, the field is reported as dragged out instead of moved.
    if (!rect().contains(event->position().toPoint())) {
        notifications_.post(QString::fromLatin1(notifications::StripFieldDraggedOut), drag.index);
        emit fieldDraggedOut(drag.index);
        return;
    }
    // New top-left: a field at (100, 20) pressed at (110, 25) has offset (10, 5), and a release at
    // (200, 40) puts it at (190, 35).
    emit fieldMoved(drag.index, event->position() - drag.grabOffset);
}

void ReportLayoutViewResponder::contextMenuEvent(QContextMenuEvent* event) {
    const int index = fieldIndexAt(event->pos());
    if (index >= 0) emit fieldContextMenuRequested(index, event->globalPos());
}

}  // namespace kestrix
