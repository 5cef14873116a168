/*
 * Tests the video window, the timecode-grab window and the video-file frame source against frames
 * the tests control. The VideoTest fixture writes three solid-colour stills to a temporary folder.
 * Its controllers offer one device, which opens an ImageSequenceFrameSource over that folder and
 * keeps a raw pointer to it in feed, so a test steps frames with showNextFrame. Frames are stamped
 * with the fixture's fixed now. Captures finish asynchronously and are awaited through
 * pendingCaptures with waitFor, while capture notifications collect in captured. GrabTimecodeTest
 * adds settings held in a temporary file and a TimecodeReference over them.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "measures/TimecodeReference.h"
#include "settings/UserDefaults.h"
#include "ui/NotificationCenter.h"
#include "ui/ScriptedUserInterface.h"
#include "video/GrabTimecodeWindowController.h"
#include "video/ImageSequenceFrameSource.h"
#include "video/VideoFileFrameSource.h"
#include "video/VideoWindowController.h"

namespace kestrix {
namespace {

// Still i is filled with colour i, so a captured pixel shows which frame was on screen: red for
// the first, green for the second, blue for the third.
const QColor kColours[] = {Qt::red, Qt::green, Qt::blue};

// Pumps the Qt event loop in slices of up to 20 ms so queued work, such as asynchronous still
// writes, can finish. The condition is checked once more at the end, so one that turns true just
// as the deadline passes still counts as met.
template <typename Condition>
bool waitFor(Condition condition, int milliseconds = 10000) {
    const QDeadlineTimer deadline(milliseconds);
    while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

class VideoTest : public ::testing::Test {
protected:
    VideoTest() {
        // mkpath creates the folder inside the temporary directory, which the stills and the
        // device listing need.
        QDir().mkpath(stillsFolder());
        for (int i = 0; i < 3; ++i) {
            // 320×180 is the size the feed later reports as the device format.
            QImage still(320, 180, QImage::Format_RGB32);
            still.fill(kColours[i]);
            still.save(QDir(stillsFolder()).filePath(QStringLiteral("frame%1.png").arg(i)));
        }
        // Only the capture notification is recorded, and its object is taken as the path of the
        // written still, so a test compares captured with the paths it asked for.
        QObject::connect(&notifications, &NotificationCenter::posted, [this](const QString& name, const QVariant& object) {
            if (name == QLatin1String("LiveVidePhotoCapturedNotfication")) captured << object.toString();
        });
    }

    QString stillsFolder() const { return dir.filePath(QStringLiteral("stills")); }

    // Pass withDevice = false for a controller that lists no device at all.
    std::unique_ptr<VideoWindowController> controller(bool withDevice = true) {
        auto devices = [this, withDevice] {
            // The device id is the stills folder, which the opener hands to the frame source.
            // "stills" is the name the disconnect alert uses.
            return withDevice ? QList<VideoDevice>{{stillsFolder(), QStringLiteral("stills")}} : QList<VideoDevice>{};
        };
        // The requested size is ignored, because the stills decide the frame size. feed points at
        // the source that is handed to the controller, so it is only used while that controller is
        // alive.
        auto opener = [this](const VideoDevice& device, QSize) -> std::unique_ptr<FrameSource> {
            auto source = std::make_unique<ImageSequenceFrameSource>(device.id, [this] { return now; });
            feed = source.get();
            return source;
        };
        return std::make_unique<VideoWindowController>(ui, notifications, devices, opener);
    }

    QTemporaryDir dir;
    ScriptedUserInterface ui;
    NotificationCenter notifications;
    QStringList captured;
    ImageSequenceFrameSource* feed = nullptr;
    // A fixed clock for the frame source, so the arrival time of a frame can be compared exactly.
    QDateTime now{QDate(2026, 5, 4), QTime(10, 15, 30, 900)};
};

TEST_F(VideoTest, CaptureWritesTheFrameShownAndNotifiesOnceAfter) {
    auto video = controller();
    ASSERT_TRUE(video->startFeed());
    // This comes from the 320×180 stills written in the constructor.
    EXPECT_EQ(video->videoDeviceFormat(), QStringLiteral("320×180"));
    // Two steps leave the second still, the green one, on screen. The pixel checks below depend on
    // that count.
    feed->showNextFrame();
    feed->showNextFrame();
    const QString path = dir.filePath(QStringLiteral("still.jpg"));
    ASSERT_TRUE(video->capturePhotoToFile(path));
    feed->showNextFrame();  // a later frame does not change the still taken
    // The still is written after the call returns. Waiting for no pending captures is what makes
    // the file and the notification ready to check.
    ASSERT_TRUE(waitFor([&] { return video->pendingCaptures() == 0; }));
    EXPECT_EQ(captured, QStringList{path});
    const QImage still(path);
    ASSERT_EQ(still.size(), QSize(320, 180));
    EXPECT_GT(qGreen(still.pixel(10, 10)), 200);
    EXPECT_LT(qRed(still.pixel(10, 10)), 50);
}

TEST_F(VideoTest, NoFrameOrAFailedWriteIsAnAlertWithoutNotification) {
    auto video = controller();
    // With the feed not started there is no frame, so this capture fails at once and raises the
    // first alert.
    EXPECT_FALSE(video->capturePhotoToFile(dir.filePath(QStringLiteral("none.jpg"))));
    ASSERT_TRUE(video->startFeed());
    feed->showNextFrame();
    // The capture is accepted because a frame exists. The write into a folder that does not exist
    // fails later, raising the second alert and no notification.
    ASSERT_TRUE(video->capturePhotoToFile(dir.filePath(QStringLiteral("missing/folder/still.jpg"))));
    ASSERT_TRUE(waitFor([&] { return video->pendingCaptures() == 0; }));
    EXPECT_TRUE(captured.isEmpty());
    ASSERT_EQ(ui.shown().size(), 2u);
    EXPECT_TRUE(ui.shown()[1].message.startsWith(QStringLiteral("The still could not be written")));
}

TEST_F(VideoTest, ADeviceThatGoesAwayResetsTheWindow) {
    auto video = controller();
    ASSERT_TRUE(video->startFeed());
    feed->showNextFrame();
    // Deleting the folder makes the next frame step fail as if the device were unplugged.
    ASSERT_TRUE(QDir(stillsFolder()).removeRecursively());
    feed->showNextFrame();
    EXPECT_FALSE(video->videoIsLive());
    EXPECT_FALSE(video->selectedVideoDevice());
    EXPECT_TRUE(video->shownFrame().isNull());
    EXPECT_EQ(ui.last()->message, QStringLiteral("The video device stills is no longer connected."));
}

class GrabTimecodeTest : public VideoTest {
protected:
    // Settings go to a file in the temporary directory. dir, a base-class member, is built before
    // this initializer runs.
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
    TimecodeReference reference{defaults};
};

TEST_F(GrabTimecodeTest, FeedStaysOnOnlyIfItWasOn) {
    // A fresh controller each time, so the feed starts off, or is started before the grab window
    // opens.
    for (bool wasLive : {false, true}) {
        auto video = controller();
        if (wasLive) ASSERT_TRUE(video->startFeed());
        // Opening the grab window turns the feed on. Closing it must put the feed back the way it
        // was.
        GrabTimecodeWindowController grab(*video, reference, ui, [this] { return now; });
        grab.open();
        EXPECT_TRUE(video->videoIsLive());
        grab.close();
        EXPECT_EQ(video->videoIsLive(), wasLive);
    }
}

// The frame arrived at 10:15:30.900; the slate in it read 01:00:00:00 at 25 fps.
TEST_F(GrabTimecodeTest, FieldsWaitForThePictureAndTheFrameArrivalIsTheInstant) {
    auto video = controller();
    // This clock reads a later time than the fixture's now. captureDate below must match now, the
    // frame's arrival, and not this clock.
    GrabTimecodeWindowController grab(*video, reference, ui, [] { return QDateTime(QDate(2026, 5, 4), QTime(11, 0)); });
    grab.open();
    feed->showNextFrame();
    ASSERT_TRUE(grab.capture());
    // The fields stay disabled from capture until the picture has been shown.
    EXPECT_FALSE(grab.fieldsEnabled());
    ASSERT_TRUE(waitFor([&] { return video->pendingCaptures() == 0; }));
    grab.pictureShown(grab.picturePath());
    EXPECT_TRUE(grab.fieldsEnabled());
    EXPECT_EQ(grab.captureDate(), now);
    ASSERT_TRUE(grab.set(2, 1, 0, 0, 0).accepted);
    EXPECT_EQ(reference.currentTimecode(now), QStringLiteral("01:00:00:00"));
    EXPECT_EQ(reference.currentTimecode(now.addMSecs(1000)), QStringLiteral("01:00:01:00"));
    const QString still = grab.picturePath();
    EXPECT_TRUE(QFileInfo::exists(still));
    grab.close();
    // Closing the window deletes its temporary still.
    EXPECT_FALSE(QFileInfo::exists(still));
}

TEST_F(GrabTimecodeTest, WithoutAVideoDeviceCaptureTakesThePresentInstant) {
    auto video = controller(false);
    const QDateTime present(QDate(2026, 5, 4), QTime(12, 0, 0, 250));
    // With no device there is no frame to wait for, so capture uses this clock and enables the
    // fields at once.
    GrabTimecodeWindowController grab(*video, reference, ui, [&] { return present; });
    grab.open();
    ASSERT_TRUE(grab.capture());
    EXPECT_TRUE(grab.fieldsEnabled());
    EXPECT_EQ(grab.captureDate(), present);
    EXPECT_TRUE(ui.shown().empty());
}

// A clip made with GStreamer's test source plays as a live feed.
TEST(VideoFileFrameSourceTest, PlaysAVideoFileAsFrames) {
    const QString gst = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
    if (gst.isEmpty()) GTEST_SKIP() << "gst-launch-1.0 is not installed";
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip.avi"));
    // Fifty test-pattern frames at 25 fps make a two-second, 320×240 motion-JPEG AVI clip.
    const int made = QProcess::execute(gst, {QStringLiteral("-q"), QStringLiteral("videotestsrc"), QStringLiteral("num-buffers=50"),
                                             QStringLiteral("!"), QStringLiteral("video/x-raw,width=320,height=240,framerate=25/1"),
                                             QStringLiteral("!"), QStringLiteral("jpegenc"), QStringLiteral("!"),
                                             QStringLiteral("avimux"), QStringLiteral("!"), QStringLiteral("filesink"),
                                             QStringLiteral("location=") + clip});
    ASSERT_EQ(made, 0);
    VideoFileFrameSource source(clip, [] { return QDateTime::currentDateTime(); });
    QImage frame;
    QObject::connect(&source, &FrameSource::frameArrived, [&frame](const QImage& image) { frame = image; });
    QString error;
    QObject::connect(&source, &FrameSource::errorOccurred, [&error](const QString& message) { error = message; });
    ASSERT_TRUE(source.start());
    // This stops at the first frame or the first error, whichever comes first, within 20 s. An
    // error then fails the next check with its message.
    ASSERT_TRUE(waitFor([&] { return !frame.isNull() || !error.isEmpty(); }, 20000)) << "no frame";
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(frame.size(), QSize(320, 240));
}

}  // namespace
}  // namespace kestrix
