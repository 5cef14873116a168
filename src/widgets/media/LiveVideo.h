#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

namespace kestrix {

class AppController;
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

private:
    AppController& app_;
    std::unique_ptr<VideoWindowController> controller_;
    QPointer<VideoWindow> window_;
};

}  // namespace kestrix
