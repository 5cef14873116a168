#pragma once

#include <QCameraDevice>
#include <QCameraFormat>
#include <functional>
#include <memory>

#include "video/FrameSource.h"

class QCamera;
class QImageCapture;
class QMediaCaptureSession;
class QMediaDevices;
class QVideoSink;

namespace kestrix {

// A camera Qt sees (a capture card, a webcam) as a live feed. Full-size take
// stills go through QImageCapture.
class CameraFrameSource : public FrameSource {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    // `keepSize`: the format of the device used before, kept when this one offers it.
    CameraFrameSource(const QCameraDevice& device, Clock clock, QSize keepSize = {}, QObject* parent = nullptr);
    ~CameraFrameSource() override;

    // No presets: the kept size if offered, else the largest up to 1080 lines.
    static QCameraFormat chooseFormat(const QList<QCameraFormat>& formats, QSize keepSize);

    bool start() override;
    void stop() override;
    bool isActive() const override { return active_; }
    QString description() const override { return device_.description(); }
    QString formatText() const override;
    QString frameRateRangeText() const override;

    bool takesFullSizeStills() const override { return true; }
    // Through QImageCapture, into memory; false when the camera cannot take one now.
    bool requestFullSizeStill() override;

private:
    void checkStillConnected();

    QCameraDevice device_;
    Clock clock_;
    QCameraFormat format_;
    std::unique_ptr<QMediaDevices> devices_;
    std::unique_ptr<QMediaCaptureSession> session_;
    std::unique_ptr<QCamera> camera_;
    std::unique_ptr<QVideoSink> sink_;
    std::unique_ptr<QImageCapture> stills_;
    QDateTime exposed_;
    bool active_ = false;
};

}  // namespace kestrix
