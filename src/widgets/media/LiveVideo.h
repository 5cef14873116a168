#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QPushButton;

namespace kestrix {

class AppController;
class Production;
class VideoWindow;
class VideoWindowController;

// The application's one live video feed and its window: cameras Qt sees, or
// the file or folder of stills given with --video-source.
class LiveVideo : public QObject {
    Q_OBJECT
public:
    LiveVideo(AppController& app, const QString& videoSource, QObject* parent = nullptr);
    ~LiveVideo() override;

    VideoWindowController& controller() { return *controller_; }
    void showWindow();
    // The Live Video Feed menu item: starts or stops the feed and shows the window.
    void menuLiveVideoFeed();
    // The set-timecode-from-video window, modal over `parent`.
    void openGrabTimecodeDialog(QWidget* parent);
    // The shot window's Capture Photo: enabled while the feed is live; the
    // frame shown becomes a photo of the take `takeUUID` names.
    QPushButton* createCapturePhotoButton(Production& production, std::function<QString()> takeUUID);

private:
    AppController& app_;
    std::unique_ptr<VideoWindowController> controller_;
    QPointer<VideoWindow> window_;
};

}  // namespace kestrix
