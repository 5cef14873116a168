/*
 * Owns the application's VideoWindowController and a lazily created VideoWindow, and gives the
 * controller two helpers: a device list and a factory that opens a frame source for a chosen
 * device. With a video source path the device list holds only that path; otherwise it lists Qt's
 * cameras. Opening picks a still sequence for a folder, a video file reader for a file, or a
 * camera matched by id. The window, the timecode dialog and the Capture Photo buttons all drive
 * the same controller.
 */
#include "media/LiveVideo.h"

#include <QCameraDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPushButton>

#include "app/AppController.h"
#include "media/GrabTimecodeDialog.h"
#include "media/VideoWindow.h"
#include "MediaNotificationNames.h"
#include "photos/TakePhotoCapture.h"
#include "ui/NotificationCenter.h"
#include "ui/UserInterface.h"
#include "video/CameraFrameSource.h"
#include "video/ImageSequenceFrameSource.h"
#include "video/VideoFileFrameSource.h"
#include "video/VideoWindowController.h"

namespace kestrix {

namespace {

// Clock handed to every frame source.
QDateTime now() { return QDateTime::currentDateTime(); }

// Returns a function, so cameras are enumerated each time the controller asks rather than once
// here.
VideoWindowController::DeviceList deviceList(const QString& videoSource) {
    if (!videoSource.isEmpty())
        return [videoSource] { return QList<VideoDevice>{{videoSource, QFileInfo(videoSource).fileName()}}; };
    return [] {
        QList<VideoDevice> devices;
        for (const QCameraDevice& camera : QMediaDevices::videoInputs())
            devices.append({QString::fromUtf8(camera.id()), camera.description()});
        return devices;
    };
}

std::unique_ptr<FrameSource> openSource(const VideoDevice& device, QSize keepSize) {
    const QFileInfo file(device.id);
    // A folder is tested first and becomes a sequence of stills that advances on its own.
    if (file.isDir()) {
        auto stills = std::make_unique<ImageSequenceFrameSource>(device.id, now);
        stills->setAdvancesByItself(true);
        return stills;
    }
    if (file.isFile()) return std::make_unique<VideoFileFrameSource>(device.id, now);
    // A device that is neither file nor folder is matched against Qt's camera ids; no match gives
    // nullptr.
    for (const QCameraDevice& camera : QMediaDevices::videoInputs())
        if (QString::fromUtf8(camera.id()) == device.id) return std::make_unique<CameraFrameSource>(camera, now, keepSize);
    return nullptr;
}

}  // namespace

LiveVideo::LiveVideo(AppController& app, const QString& videoSource, QObject* parent)
    : QObject(parent), app_(app),
      controller_(std::make_unique<VideoWindowController>(app.ui(), app.notifications(), deviceList(videoSource),
                                                          openSource)) {}

// window_ is a QPointer, so if the window is already gone data() is null and the delete does
// nothing.
LiveVideo::~LiveVideo() { delete window_.data(); }

void LiveVideo::showWindow() {
    // Built on first use and reused; if the window has been destroyed the QPointer is null and a
    // new one is built.
    if (!window_) window_ = new VideoWindow(*controller_, app_.defaults());
    window_->show();
    window_->raise();
}

void LiveVideo::menuLiveVideoFeed() {
    controller_->menuLiveVideoFeed();
    // The window appears only when the toggle leaves the feed live.
    if (controller_->videoIsLive()) showWindow();
}

void LiveVideo::openGrabTimecodeDialog(QWidget* parent) {
    GrabTimecodeDialog dialog(*controller_, app_, parent);
    dialog.exec();
}

}  // namespace kestrix

namespace kestrix {

QPushButton* LiveVideo::createCapturePhotoButton(Production& production, std::function<QString()> takeUUID) {
    auto* button = new QPushButton(QStringLiteral("Capture Photo"));
    button->setObjectName(QStringLiteral("capturePhoto"));
    button->setEnabled(controller_->videoIsLive());
    connect(controller_.get(), &VideoWindowController::feedChanged, button,
            [this, button] { button->setEnabled(controller_->videoIsLive()); });
    connect(button, &QPushButton::clicked, button, [this, button, &production, takeUUID] {
        // The take is read at click time and copied into the completion callback, so the photo
        // goes to the take current at the click.
        const QString take = takeUUID();
        TakePhotoCapture::capture(production, *controller_, take, button, [this, take](const AttachmentOutcome& outcome) {
            // A failed capture shows its message; a successful one posts RepPhotosChanged with the
            // take's uuid.
            if (!outcome.done) app_.ui().inform(QStringLiteral("Capture Photo"), outcome.message);
            else app_.notifications().post(QString::fromLatin1(notifications::RepPhotosChanged), take);
        });
    });
    return button;
}

}  // namespace kestrix
