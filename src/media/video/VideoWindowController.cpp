/*
 * Keeps the live feed of the window: a selected device, the FrameSource the opener made for it,
 * and the last frame with its arrival instant. Frames, errors, disconnection and stills reach this
 * object through signals connected in startFeed. Photos of the shown frame are encoded on a worker
 * thread and reported back on this thread. Take stills are either the shown frame at once or a
 * camera still awaited through one pending handler, which stopFeed or a refused request finishes
 * with an error.
 */
#include "video/VideoWindowController.h"

#include <QFutureWatcher>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>
#include <utility>

#include "MediaNotificationNames.h"
#include "ui/NotificationCenter.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

const QString kTitle = QStringLiteral("Live Video");
constexpr int kJpegQuality = 90;

// Runs on a worker thread: the error, or "" when the file is complete.
QString writeJpeg(const QImage& frame, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (!frame.save(&file, "JPEG", kJpegQuality)) {
        file.cancelWriting();
        return QStringLiteral("The picture could not be encoded.");
    }
    return file.commit() ? QString() : file.errorString();
}

}  // namespace

VideoWindowController::VideoWindowController(UserInterface& ui, NotificationCenter& notifications, DeviceList devices,
                                             SourceOpener opener, QObject* parent)
    : QObject(parent), ui_(ui), notifications_(notifications), devices_(std::move(devices)), opener_(std::move(opener)) {
    // The first listed device is preselected; with none, startFeed looks again.
    const QList<VideoDevice> available = devices_();
    if (!available.isEmpty()) selected_ = available.first();
}

VideoWindowController::~VideoWindowController() { stopFeed(); }

bool VideoWindowController::selectVideoDevice(const QString& id) {
    // An unknown id returns false and leaves the selection and the feed untouched.
    for (const VideoDevice& device : devices_()) {
        if (device.id != id) continue;
        const bool wasLive = videoIsLive();
        stopFeed();
        selected_ = device;
        if (wasLive) startFeed();
        emit feedChanged();
        return true;
    }
    return false;
}

void VideoWindowController::resetVideoWindow() {
    stopFeed();
    selected_.reset();
    frame_ = {};
    arrival_ = {};
    emit feedChanged();
}

QString VideoWindowController::videoDeviceFormat() const { return source_ ? source_->formatText() : QString(); }

QString VideoWindowController::frameRateRange() const { return source_ ? source_->frameRateRangeText() : QString(); }

void VideoWindowController::menuLiveVideoFeed() {
    if (videoIsLive()) stopFeed();
    else startFeed();
}

QString VideoWindowController::liveVideoFeedMenuTitle() const {
    return videoIsLive() ? QStringLiteral("Stop Live Video Feed") : QStringLiteral("Start Live Video Feed");
}

bool VideoWindowController::startFeed() {
    if (videoIsLive()) return true;
    if (!selected_) {
        const QList<VideoDevice> available = devices_();
        if (available.isEmpty()) {
            ui_.inform(kTitle, QStringLiteral("There is no video device."));
            return false;
        }
        selected_ = available.first();
    }
    // lastSize_ is the size of the last frame shown from any device, passed on so a camera can
    // keep that size.
    source_ = opener_(*selected_, lastSize_);
    if (!source_) return false;
    // Connected before start so signals emitted during start are already handled. A failed start
    // drops the source; any error it emitted has already reached sourceFailed.
    connect(source_.get(), &FrameSource::frameArrived, this, &VideoWindowController::showFrame);
    connect(source_.get(), &FrameSource::errorOccurred, this, &VideoWindowController::sourceFailed);
    connect(source_.get(), &FrameSource::disconnected, this, &VideoWindowController::sourceDisconnected);
    connect(source_.get(), &FrameSource::stillTaken, this,
            [this](const QImage& still, const QDateTime& exposed) { finishTakeStill(still, exposed, {}); });
    connect(source_.get(), &FrameSource::stillFailed, this,
            [this](const QString& message) { finishTakeStill({}, {}, message); });
    if (!source_->start()) {
        source_.reset();
        return false;
    }
    emit feedChanged();
    return true;
}

void VideoWindowController::stopFeed() {
    if (!source_) return;
    // A still that is still awaited gets its error now, so its handler is never left waiting.
    if (stillHandler_) finishTakeStill({}, {}, QStringLiteral("The live video feed stopped before the still was taken."));
    source_->stop();
    source_.release()->deleteLater();  // it may be inside one of its own signals
    emit feedChanged();
}

void VideoWindowController::showFrame(const QImage& frame, const QDateTime& arrival) {
    frame_ = frame;
    arrival_ = arrival;
    // Becomes keepSize for the next source opened.
    lastSize_ = frame.size();
    emit frameShown();
}

void VideoWindowController::sourceFailed(const QString& message) { ui_.inform(kTitle, message); }

void VideoWindowController::sourceDisconnected() {
    // Read before resetVideoWindow clears the selection.
    const QString name = selected_ ? selected_->description : QString();
    resetVideoWindow();
    ui_.inform(kTitle, QStringLiteral("The video device %1 is no longer connected.").arg(name));
}

bool VideoWindowController::capturePhotoToFile(const QString& path) {
    if (frame_.isNull()) {
        ui_.inform(kTitle, QStringLiteral("There is no picture to capture: start the live video feed first."));
        return false;
    }
    // Counted until the worker's result arrives. A true return means the write has started, not
    // that the file exists yet.
    ++pendingCaptures_;
    auto* watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, path] {
        const QString error = watcher->result();
        watcher->deleteLater();
        --pendingCaptures_;
        if (!error.isEmpty()) {
            ui_.inform(kTitle, QStringLiteral("The still could not be written to %1: %2").arg(path, error));
            return;
        }
        emit photoCaptured(path);
        notifications_.post(QString::fromLatin1(notifications::LiveVideoPhotoCaptured), path);
    });
    // QtConcurrent::run keeps its own copy of frame_ (a QImage shares its pixels implicitly), so
    // frames arriving during the write don't change what is written.
    watcher->setFuture(QtConcurrent::run(writeJpeg, frame_, path));
    return true;
}

void VideoWindowController::captureTakeStill(QObject* context, StillHandler handler) {
    if (!videoIsLive() || frame_.isNull())
        return handler({}, {}, QStringLiteral("Start the live video feed to capture a photo."));
    if (stillHandler_) return handler({}, {}, QStringLiteral("The still asked for before is not taken yet."));
    // Sources without full-size stills hand over the shown frame and its arrival instant straight
    // away.
    if (!source_->takesFullSizeStills()) {
        emit takeStillCaptured();
        return handler(frame_, arrival_, {});
    }
    // The QPointer becomes null when context is destroyed, which finishTakeStill checks before
    // handing anything over.
    stillContext_ = context;
    stillHandler_ = std::move(handler);
    if (!source_->requestFullSizeStill())
        finishTakeStill({}, {}, QStringLiteral("The camera cannot take a still now."));
}

void VideoWindowController::finishTakeStill(const QImage& still, const QDateTime& taken, const QString& error) {
    // Both members are cleared before the handler runs, so the handler can ask for another still
    // at once. takeStillCaptured is emitted whenever no error came, even for a null still, which
    // the handler then receives as an error.
    StillHandler handler = std::exchange(stillHandler_, {});
    const QPointer<QObject> context = std::exchange(stillContext_, {});
    if (!handler || !context) return;
    if (error.isEmpty()) emit takeStillCaptured();
    handler(still, taken, error.isEmpty() && still.isNull() ? QStringLiteral("The camera gave an empty still.") : error);
}

}  // namespace kestrix
