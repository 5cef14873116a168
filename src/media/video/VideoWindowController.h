#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "video/FrameSource.h"
#include "video/VideoDevice.h"

namespace kestrix {

class NotificationCenter;
class UserInterface;

// The live video window: which device feeds it, whether the feed is live, the
// frame shown and when it arrived, and stills of that frame. Devices and
// sources come in through two functions, so tests feed stills from a folder.
class VideoWindowController : public QObject {
    Q_OBJECT
public:
    using DeviceList = std::function<QList<VideoDevice>()>;
    using SourceOpener = std::function<std::unique_ptr<FrameSource>(const VideoDevice&, QSize keepSize)>;

    VideoWindowController(UserInterface& ui, NotificationCenter& notifications, DeviceList devices, SourceOpener opener,
                          QObject* parent = nullptr);
    ~VideoWindowController() override;

    QList<VideoDevice> videoDevices() const { return devices_(); }
    std::optional<VideoDevice> selectedVideoDevice() const { return selected_; }
    // Picks the device; with the feed live, the feed moves to it.
    bool selectVideoDevice(const QString& id);
    // Drops the selection and the feed (the device went away).
    void resetVideoWindow();

    QString videoDeviceFormat() const;
    QString frameRateRange() const;

    bool videoIsLive() const { return source_ && source_->isActive(); }
    // The Live Video Feed menu item: starts or stops the feed.
    void menuLiveVideoFeed();
    QString liveVideoFeedMenuTitle() const;
    bool startFeed();
    void stopFeed();
    bool hasVideoDevice() const { return !videoDevices().isEmpty(); }

    const QImage& shownFrame() const { return frame_; }
    QDateTime shownFrameArrival() const { return arrival_; }

    // The frame shown, as JPEG (quality 90), written whole to `path` off the
    // GUI thread; LiveVidePhotoCapturedNotfication follows on this thread once
    // the file is complete. No frame, or a failed write: an alert, no notification.
    bool capturePhotoToFile(const QString& path);
    int pendingCaptures() const { return pendingCaptures_; }

    // A still for a take photo: a camera's full-size still when it takes
    // them, else the frame shown, handed to `handler` with its instant or with
    // an error. Nothing is handed over once `context` is gone.
    using StillHandler = std::function<void(const QImage& still, const QDateTime& taken, const QString& error)>;
    void captureTakeStill(QObject* context, StillHandler handler);

signals:
    void frameShown();
    // A still was written: the view flashes blue.
    void photoCaptured(const QString& path);
    // A take still was taken: the view flashes blue too.
    void takeStillCaptured();
    void feedChanged();

private:
    void showFrame(const QImage& frame, const QDateTime& arrival);
    void sourceFailed(const QString& message);
    void sourceDisconnected();
    void finishTakeStill(const QImage& still, const QDateTime& taken, const QString& error);

    UserInterface& ui_;
    NotificationCenter& notifications_;
    DeviceList devices_;
    SourceOpener opener_;
    std::optional<VideoDevice> selected_;
    std::unique_ptr<FrameSource> source_;
    QSize lastSize_;
    QImage frame_;
    QDateTime arrival_;
    int pendingCaptures_ = 0;
    QPointer<QObject> stillContext_;
    StillHandler stillHandler_;
};

}  // namespace kestrix
