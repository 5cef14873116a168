/*
 * Holds one stored photo, the pen settings and the strokes made on it. Strokes are painted into a
 * copy of the photo only when saving, and that copy replaces the stored picture. A successful save
 * reloads the picture from the store, clears the strokes and notifies listeners for the photo's
 * take, so hasChanges turns false. mayClose goes through the same save.
 */
#include "photos/DrawingWindowController.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "MediaNotificationNames.h"
#include "ui/NotificationCenter.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

const QString kTitle = QStringLiteral("Drawing");
// A default pen about a three-hundredth of the photo's longer side.
constexpr qreal kPenShare = 1.0 / 300.0;
constexpr qreal kThinnestPen = 1.0;
constexpr qreal kThickestPen = 200.0;

}  // namespace

DrawingWindowController::DrawingWindowController(Production& production, UserInterface& ui,
                                                 NotificationCenter& notifications, const QString& photoUUID)
    : ui_(ui), notifications_(notifications), photoUUID_(photoUUID), store_(production) {
    if (const std::optional<TakePhoto> found = store_.photo(photoUUID)) {
        fileName_ = found->fileName;
        takeUUID_ = found->takeUUID;
        photo_ = store_.picture(photoUUID);
    }
    // A 6000 × 4000 photo gets a 20-pixel pen; a photo whose longer side is 200 pixels would get
    // 0.67, raised to 1 by setPenWidth.
    if (!photo_.isNull()) setPenWidth(std::max(photo_.width(), photo_.height()) * kPenShare);
}

QString DrawingWindowController::windowTitle() const { return QStringLiteral("Drawing: %1").arg(fileName_); }

void DrawingWindowController::setPenWidth(qreal width) { penWidth_ = std::clamp(width, kThinnestPen, kThickestPen); }

// Keeps points within 0 to width − 1 and 0 to height − 1; a null photo clamps every point to the
// origin.
QPointF DrawingWindowController::clamped(QPointF point) const {
    return {std::clamp(point.x(), 0.0, qreal(std::max(0, photo_.width() - 1))),
            std::clamp(point.y(), 0.0, qreal(std::max(0, photo_.height() - 1)))};
}

void DrawingWindowController::beginStroke(QPointF point) {
    if (photo_.isNull()) return;
    // Every stroke begins with one point, so strokes made here always have a first point for
    // paintStrokes.
    strokes_.append({penColour_, penWidth_, {clamped(point)}});
}

void DrawingWindowController::extendStroke(QPointF point) {
    if (!strokes_.isEmpty()) strokes_.last().points.append(clamped(point));
}

void DrawingWindowController::undo() {
    if (!strokes_.isEmpty()) strokes_.removeLast();
}

void DrawingWindowController::paintStrokes(QPainter& painter, const QList<DrawingStroke>& strokes) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const DrawingStroke& stroke : strokes) {
        painter.setPen(QPen(stroke.colour, stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // A single point is drawn as a dot the pen's width across, because of the round cap.
        if (stroke.points.size() == 1) {
            painter.drawPoint(stroke.points.first());
            continue;
        }
        QPainterPath path(stroke.points.first());
        for (qsizetype i = 1; i < stroke.points.size(); ++i) path.lineTo(stroke.points[i]);
        painter.drawPath(path);
    }
    painter.restore();
}

QImage DrawingWindowController::drawnPicture() const {
    // RGB32 is a format QPainter can paint on, whatever format the stored photo has, and it has no
    // alpha.
    QImage picture = photo_.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    paintStrokes(painter, strokes_);
    painter.end();
    return picture;
}

bool DrawingWindowController::save() {
    if (photo_.isNull()) {
        ui_.inform(kTitle, QStringLiteral("The photo is no longer there."));
        return false;
    }
    // With no strokes there is nothing to store, and that counts as a successful save.
    if (!hasChanges()) return true;
    const QImage drawn = drawnPicture();
    const AttachmentOutcome outcome = store_.replacePicture(photoUUID_, drawn);
    if (!outcome.done) {
        ui_.inform(kTitle, QStringLiteral("The drawing could not be saved. %1").arg(outcome.message));
        return false;
    }
    // Reloads what the store now holds, so photo() shows the saved picture rather than the copy
    // drawn here.
    photo_ = store_.picture(photoUUID_);
    strokes_.clear();
    notifications_.post(QString::fromLatin1(notifications::RepPhotosChanged), takeUUID_);
    return true;
}

bool DrawingWindowController::mayClose() {
    if (!hasChanges()) return true;
    switch (ui_.alert(kTitle, QStringLiteral("Save the drawing with the photo %1?").arg(fileName_),
                      {QStringLiteral("Save"), QStringLiteral("Discard"), QStringLiteral("Cancel")})) {
        // Answer 1 saves and answer 2 discards the strokes. Any other answer, like a failed save,
        // keeps the window open.
        case 1: return save();
        case 2: strokes_.clear(); return true;
        default: return false;
    }
}

}  // namespace kestrix
