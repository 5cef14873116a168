/*
 * Wraps one Qt camera as a FrameSource. The format is picked once in the constructor. start builds
 * a fresh camera, capture session, video sink and still capture, all wired to this object's
 * signals, and stop tears them down. Live frames are stamped with the injected clock on arrival;
 * stills are stamped with the instant the camera reported exposure. A device-list watcher exists
 * only while started and turns an unplugged camera into stop plus disconnected.
 */
#include "video/CameraFrameSource.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace kestrix {

namespace {

constexpr int kMostLines = 1080;

qint64 pixels(const QCameraFormat& format) {
    return qint64(format.resolution().width()) * format.resolution().height();
}

}  // namespace

CameraFrameSource::CameraFrameSource(const QCameraDevice& device, Clock clock, QSize keepSize, QObject* parent)
    : FrameSource(parent), device_(device), clock_(std::move(clock)),
      format_(chooseFormat(device.videoFormats(), keepSize)) {}

CameraFrameSource::~CameraFrameSource() { stop(); }

// Example with 1920×1080@30, 1280×720@30 and 3840×2160@30 and keepSize 1280×720: 1080p is taken
// first, 720p replaces it as the kept size, and 2160p is skipped because a kept size is already
// held. With no keepSize the result is 1920×1080, since 2160 lines exceed the limit. A kept size
// may exceed 1080 lines. Equal pixel counts go to the higher maximum frame rate. An empty list
// gives a null format, which start leaves unset.
QCameraFormat CameraFrameSource::chooseFormat(const QList<QCameraFormat>& formats, QSize keepSize) {
    QCameraFormat best;
    for (const QCameraFormat& format : formats) {
        const bool kept = keepSize.isValid() && format.resolution() == keepSize;
        const bool bestKept = keepSize.isValid() && !best.isNull() && best.resolution() == keepSize;
        if (bestKept && !kept) continue;
        if (!kept && format.resolution().height() > kMostLines) continue;
        if (best.isNull() || (kept && !bestKept) || pixels(format) > pixels(best)
            || (pixels(format) == pixels(best) && format.maxFrameRate() > best.maxFrameRate()))
            best = format;
    }
    return best;
}

bool CameraFrameSource::start() {
    // A restart first discards every object of the previous run, so connections are not doubled.
    stop();
    devices_ = std::make_unique<QMediaDevices>();
    connect(devices_.get(), &QMediaDevices::videoInputsChanged, this, &CameraFrameSource::checkStillConnected);
    camera_ = std::make_unique<QCamera>(device_);
    if (!format_.isNull()) camera_->setCameraFormat(format_);
    session_ = std::make_unique<QMediaCaptureSession>();
    sink_ = std::make_unique<QVideoSink>();
    stills_ = std::make_unique<QImageCapture>();
    session_->setCamera(camera_.get());
    session_->setVideoSink(sink_.get());
    session_->setImageCapture(stills_.get());
    connect(sink_.get(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        // The clock is read before the conversion to QImage, so the arrival time doesn't include
        // the conversion.
        const QDateTime arrival = clock_();
        const QImage image = frame.toImage();
        if (!image.isNull()) emit frameArrived(image, arrival);
    });
    // The exposure instant waits here for the matching imageCaptured. Without one, the capture
    // instant is used, and it is cleared after each still.
    connect(stills_.get(), &QImageCapture::imageExposed, this, [this] { exposed_ = clock_(); });
    connect(stills_.get(), &QImageCapture::imageCaptured, this, [this](int, const QImage& still) {
        emit stillTaken(still, exposed_.isValid() ? exposed_ : clock_());
        exposed_ = {};
    });
    connect(stills_.get(), &QImageCapture::errorOccurred, this,
            [this](int, QImageCapture::Error, const QString& message) { emit stillFailed(message); });
    connect(camera_.get(), &QCamera::errorOccurred, this,
            [this](QCamera::Error, const QString& message) { emit errorOccurred(message); });
    camera_->start();
    active_ = true;
    // Always true: camera failures arrive later through errorOccurred.
    return true;
}

void CameraFrameSource::stop() {
    if (camera_) camera_->stop();
    stills_.reset();
    sink_.reset();
    session_.reset();
    camera_.reset();
    devices_.reset();
    active_ = false;
}

void CameraFrameSource::checkStillConnected() {
    // Runs on each change of the device list; the camera counts as gone once its id is no longer
    // listed.
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
        if (device.id() == device_.id()) return;
    stop();
    emit disconnected();
}

QString CameraFrameSource::formatText() const {
    if (format_.isNull()) return {};
    return QStringLiteral("%1×%2").arg(format_.resolution().width()).arg(format_.resolution().height());
}

QString CameraFrameSource::frameRateRangeText() const {
    if (format_.isNull()) return {};
    return QStringLiteral("%1–%2 fps").arg(format_.minFrameRate(), 0, 'g', 4).arg(format_.maxFrameRate(), 0, 'g', 4);
}

bool CameraFrameSource::requestFullSizeStill() {
    if (!stills_ || !stills_->isReadyForCapture()) return false;
    // Clears any leftover exposure instant so it can't stamp this still; capture returns a
    // negative id when it refuses.
    exposed_ = {};
    return stills_->capture() >= 0;
}

}  // namespace kestrix
