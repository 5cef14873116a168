#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

#include "photos/DrawingStroke.h"
#include "photos/TakePhotoStore.h"

class QPainter;

namespace kestrix {

class NotificationCenter;
class Production;
class UserInterface;

// Drawing over a take photo: pen strokes in the photo's pixels, undone one at
// a time, and saved into the stored photo itself (JPEG 92, one transaction),
// so every window, report and export shows the drawing with the photo.
class DrawingWindowController {
public:
    DrawingWindowController(Production& production, UserInterface& ui, NotificationCenter& notifications,
                            const QString& photoUUID);

    QString windowTitle() const;
    // The stored picture, null when the photo is gone.
    const QImage& photo() const { return photo_; }

    QColor penColour() const { return penColour_; }
    void setPenColour(const QColor& colour) { penColour_ = colour; }
    // In photo pixels; the default suits the photo's size.
    qreal penWidth() const { return penWidth_; }
    void setPenWidth(qreal width);

    // A stroke follows the pointer: begun, extended, ended. Points are clamped to the photo.
    void beginStroke(QPointF point);
    void extendStroke(QPointF point);
    const QList<DrawingStroke>& strokes() const { return strokes_; }
    bool hasChanges() const { return !strokes_.isEmpty(); }
    void undo();
    void clear() { strokes_.clear(); }

    static void paintStrokes(QPainter& painter, const QList<DrawingStroke>& strokes);
    QImage drawnPicture() const;

    // Stores the photo with its strokes drawn in; posts RepPhotosChanged.
    // A failure is reported and keeps the strokes.
    bool save();
    // Whether the window may close: unsaved strokes ask to save, discard or cancel.
    bool mayClose();

private:
    QPointF clamped(QPointF point) const;

    UserInterface& ui_;
    NotificationCenter& notifications_;
    QString photoUUID_;
    TakePhotoStore store_;
    QString fileName_;
    QString takeUUID_;
    QImage photo_;
    QColor penColour_ = Qt::red;
    qreal penWidth_ = 1;
    QList<DrawingStroke> strokes_;
};

}  // namespace kestrix
