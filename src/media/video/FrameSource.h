#pragma once

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QString>

namespace kestrix {

// Where live pictures come from: a camera, a video file or a folder of stills.
// Each frame carries the instant it arrived, which is when it was seen.
class FrameSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual QString description() const = 0;
    // "1920×1080" and "25 fps", or "" while unknown.
    virtual QString formatText() const = 0;
    virtual QString frameRateRangeText() const = 0;

    // A camera takes stills at its full size; the other sources only have
    // the frame shown.
    virtual bool takesFullSizeStills() const { return false; }
    // Asks for one full-size still: stillTaken or stillFailed follows.
    virtual bool requestFullSizeStill() { return false; }

signals:
    void frameArrived(const QImage& frame, const QDateTime& arrival);
    void errorOccurred(const QString& message);
    // The device went away (unplugged, folder removed).
    void disconnected();
    // A full-size still and the instant it was exposed.
    void stillTaken(const QImage& still, const QDateTime& exposed);
    void stillFailed(const QString& message);
};

}  // namespace kestrix
