/*
 * Shows a VideoWindow on a controller whose only device is a folder of one still image, then
 * checks the painted pixels. The frame-source factory keeps a pointer to the
 * ImageSequenceFrameSource it makes, so the test can show the next frame itself instead of waiting
 * on a timer.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>

#include "app/AppController.h"
#include "media/VideoWindow.h"
#include "settings/UserDefaults.h"
#include "ui/NotificationCenter.h"
#include "ui/ScriptedUserInterface.h"
#include "video/ImageSequenceFrameSource.h"
#include "video/VideoWindowController.h"

using namespace kestrix;

namespace {

class MediaWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        defaults = std::make_unique<UserDefaults>(folder.filePath(QStringLiteral("settings.ini")));
        app = std::make_unique<AppController>(*defaults, ui, notifications);
    }

    QTemporaryDir folder;
    std::unique_ptr<UserDefaults> defaults;
    ScriptedUserInterface ui;
    NotificationCenter notifications;
    std::unique_ptr<AppController> app;
};

// The window paints the frame the feed shows, scaled into its picture area.
TEST_F(MediaWindowsTest, VideoWindowPaintsTheFrameShown) {
    const QString stills = folder.filePath(QStringLiteral("stills"));
    QDir().mkpath(stills);
    QImage still(640, 360, QImage::Format_RGB32);
    still.fill(QColor(200, 40, 40));
    still.save(QDir(stills).filePath(QStringLiteral("a.png")));
    ImageSequenceFrameSource* feed = nullptr;
    VideoWindowController controller(
        ui, notifications, [&] { return QList<VideoDevice>{{stills, QStringLiteral("stills")}}; },
        [&](const VideoDevice& device, QSize) -> std::unique_ptr<FrameSource> {
            auto source = std::make_unique<ImageSequenceFrameSource>(device.id, [] { return QDateTime::currentDateTime(); });
            // The source is owned by the controller once returned; feed is only a pointer kept for
            // showNextFrame.
            feed = source.get();
            return source;
        });
    auto* window = new VideoWindow(controller, *defaults);
    window->resize(640, 420);
    window->show();
    // startFeed must succeed before feed is set, since the factory runs when the feed starts.
    ASSERT_TRUE(controller.startFeed());
    feed->showNextFrame();
    QApplication::processEvents();
    const QImage shot = window->grab().toImage();
    // The sample point is horizontally centred and vertically halfway through the height less 44
    // pixels.
    const QColor centre = shot.pixelColor(shot.width() / 2, (shot.height() - 44) / 2);
    // The bounds are loose because the frame is scaled to fit; the fill was red 200, green 40.
    EXPECT_GT(centre.red(), 150);
    EXPECT_LT(centre.green(), 90);
    window->close();
}

}  // namespace
