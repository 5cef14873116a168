/*
 * Tests the night filter, the take photo store, the windows that show representative and other
 * take photos, and capturing stills from a live video feed. The fixture makes a production with
 * shot 12A linked to one fixed scene and take 3 of that shot. Its addPhoto writes a flat grey PNG
 * into the test folder and adds it through TakePhotoStore. RepPhotosWindowController shows the
 * photos for a scene, several scenes, a take, or the other setups of a take's scenes.
 * TakePhotoCapture takes a frame or a full-size still through a VideoWindowController and hands
 * the outcome to a callback tied to a context object.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "MediaFixtures.h"
#include "TestEnvironment.h"
#include "model/Production.h"
#include "photos/PhotoAdjustments.h"
#include "photos/RepPhotosWindowController.h"
#include "photos/TakePhotoCapture.h"
#include "photos/TakePhotoStore.h"
#include "video/ImageSequenceFrameSource.h"
#include "video/VideoWindowController.h"
#include <QDir>

namespace kestrix {
namespace {

// The scene UUID the fixture's shot is linked to; no scene record is made for it.
const QString kScene = QStringLiteral("5ce0e000-0000-4000-8000-000000000005");

TEST(PhotoAdjustmentsTest, FlatStaysFlatShadowsLiftHighlightsHold) {
    // Three flat greys: a shadow, a midtone and a highlight.
    for (int level : {30, 128, 235}) {
        SCOPED_TRACE(level);
        QImage flat(64, 48, QImage::Format_RGB32);
        flat.fill(QColor(level, level, level));
        const QImage night = PhotoAdjustments::nightFilter(flat);
        ASSERT_EQ(night.size(), flat.size());
        const QRgb first = night.pixel(0, 0);
        // Sampling every seventh pixel in both directions, the output must be as flat as the
        // input.
        for (int y = 0; y < night.height(); y += 7)
            for (int x = 0; x < night.width(); x += 7) ASSERT_EQ(night.pixel(x, y), first);
        if (level == 30) {
            EXPECT_GT(qGray(first), 45);
        }
        if (level == 235) {
            EXPECT_NEAR(qGray(first), 235, 4);
        }
    }
}

// The filter takes some pixel formats without a copy and converts the others:
// the same picture gives the same result whatever its format.
TEST(PhotoAdjustmentsTest, EveryPixelFormatGivesTheSameResult) {
    QImage picture(37, 23, QImage::Format_RGB32);  // an odd width: lines of 3-byte pixels are padded
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 7, y * 11, (x * y) % 256));
    const QImage expected = PhotoAdjustments::nightFilter(picture);
    ASSERT_FALSE(expected.isNull());
    // Each format holds the same opaque colours, so each converted copy must filter to the same
    // image as the RGB32 one.
    for (QImage::Format format : {QImage::Format_RGB888, QImage::Format_RGBX8888, QImage::Format_ARGB32,
                                  QImage::Format_RGBA8888_Premultiplied}) {
        SCOPED_TRACE(format);
        EXPECT_EQ(PhotoAdjustments::nightFilter(picture.convertToFormat(format)), expected);
    }
}

class PhotoTest : public ::testing::Test {
protected:
    PhotoTest() : document(env.create(QStringLiteral("Photos.kestrixss"))) {
        // A shot linked to kScene through tblShotScene, plus take 3 of it, whose UUID addPhoto
        // uses.
        Record shot = production().newRecord(QStringLiteral("tblShot"));
        shot.setValue(QStringLiteral("slates"), QStringLiteral("12A"));
        production().insert(shot);
        Record link = production().newRecord(QStringLiteral("tblShotScene"));
        link.setValue(QStringLiteral("shotUUID"), shot.uuid());
        link.setValue(QStringLiteral("sceneUUID"), kScene);
        production().insert(link);
        Record take = production().newRecord(QStringLiteral("tblTake"));
        take.setValue(QStringLiteral("shotUUID"), shot.uuid());
        take.setValue(QStringLiteral("takeNumber"), 3);
        production().insert(take);
        takeUUID = take.uuid();
    }

    Production& production() { return *document->currentProduction(); }

    QString writeFile(const QString& name, const QByteArray& bytes) {
        // Files go into the test environment's folder; a name written twice is overwritten.
        QFile file(env.path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // The file name comes from the grey level, so photos with different levels are different
    // files. The store adds the photo from that path, for takeUUID as it is at the time of the
    // call.
    QString addPhoto(bool representative, int level = 40) {
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(QColor(level, level, level));
        const AttachmentOutcome added = TakePhotoStore(production()).addPhoto(
            takeUUID, writeFile(QStringLiteral("still%1.png").arg(level), test::pngOf(image)), representative);
        EXPECT_TRUE(added.done) << added.message.toStdString();
        return added.value;
    }

    // Counts every attachment row, with no filter on a deleted flag.
    int pictures() { return production().store().count(QStringLiteral("tblAttachment")); }

    test::TestEnvironment env;
    std::unique_ptr<Document> document;
    QString takeUUID;
};

TEST_F(PhotoTest, RepresentativePhotoRepresentsTheTakesSceneAndDeletingItDeletesItsPicture) {
    const QString uuid = addPhoto(true);
    TakePhotoStore store(production());
    ASSERT_EQ(store.photosOfTake(takeUUID).size(), 1);
    // The photo's scene is the one the take's shot is linked to.
    EXPECT_EQ(store.photo(uuid)->sceneUUID, kScene);
    EXPECT_EQ(pictures(), 1);
    ASSERT_TRUE(store.deletePhoto(uuid).done);
    EXPECT_TRUE(store.photosOfTake(takeUUID).isEmpty());
    // Deleting the photo removes its picture row too, bringing the count back to 0.
    EXPECT_EQ(pictures(), 0);
}

TEST_F(PhotoTest, RefusesWhatIsNotAPictureAndPicturesOverThePixelLimit) {
    TakePhotoStore store(production());
    // 20000 × 20000 is 400 million pixels, far above the 50-megapixel limit.
    const std::pair<QString, QString> cases[] = {
        {writeFile(QStringLiteral("bomb.png"), test::bombPng()), QStringLiteral("bomb.png has more than the 50 megapixels a photo may have.")},
        {writeFile(QStringLiteral("notes.jpg"), "hello"), QStringLiteral("notes.jpg is not a picture.")},
    };
    for (const auto& [path, message] : cases) {
        const AttachmentOutcome outcome = store.addPhoto(takeUUID, path, false);
        EXPECT_FALSE(outcome.done);
        EXPECT_EQ(outcome.message, message);
    }
    // Neither refusal leaves an attachment row behind.
    EXPECT_EQ(pictures(), 0);
}

TEST_F(PhotoTest, RemovingTheOnlyRepresentativeLeavesAnEmptyListWithoutSelection) {
    const QString uuid = addPhoto(true);
    // The window for kScene lists the representative photo and selects it.
    auto window = RepPhotosWindowController::forScene(production(), env.ui, env.notifications, kScene);
    ASSERT_EQ(window.photos().size(), 1);
    EXPECT_EQ(window.selectedPhotoUUID(), uuid);
    int changes = 0;
    QObject::connect(&env.notifications, &NotificationCenter::posted,
                     [&changes](const QString& name) { changes += name == QLatin1String("RepPhotosChanged"); });
    // Removing it as representative empties the list, clears the selection and posts one
    // RepPhotosChanged.
    ASSERT_TRUE(window.removeRepPhoto(uuid));
    EXPECT_TRUE(window.photos().isEmpty());
    EXPECT_FALSE(window.selectedPhotoUUID());
    EXPECT_EQ(changes, 1);
    window.showAllPhotos(true);
    EXPECT_EQ(window.photos().size(), 1);  // unlinked from the scene, still the take's
}

// Scene windows show the photos representing their scenes: one scene, several
// scenes typed by number, or the other setups of a take's scenes.
TEST_F(PhotoTest, SceneWindowsShowThePhotosRepresentingTheirScenes) {
    // Scenes are added as current and included, with an empty episode, which the lookup by number
    // below also passes.
    auto addScene = [this](const QString& number) {
        Record scene = production().newRecord(QStringLiteral("tblScene"));
        scene.setValue(QStringLiteral("sceneNumber"), number);
        scene.setValue(QStringLiteral("episodeUUID"), QString());
        for (const char* flag : {"currentVersionFlag", "includedFlag"}) scene.setValue(QString::fromLatin1(flag), 1);
        production().insert(scene);
        return scene.uuid();
    };
    // Each setup is a shot linked to the given scenes, with a take 1 whose UUID is returned.
    auto addSetup = [this](const QString& slate, const QStringList& scenes) {
        Record shot = production().newRecord(QStringLiteral("tblShot"));
        shot.setValue(QStringLiteral("slates"), slate);
        production().insert(shot);
        for (const QString& scene : scenes) {
            Record link = production().newRecord(QStringLiteral("tblShotScene"));
            link.setValue(QStringLiteral("shotUUID"), shot.uuid());
            link.setValue(QStringLiteral("sceneUUID"), scene);
            production().insert(link);
        }
        Record take = production().newRecord(QStringLiteral("tblTake"));
        take.setValue(QStringLiteral("shotUUID"), shot.uuid());
        take.setValue(QStringLiteral("takeNumber"), 1);
        production().insert(take);
        return take.uuid();
    };
    const QString five = addScene(QStringLiteral("5"));
    const QString six = addScene(QStringLiteral("6"));
    const QString wideTake = addSetup(QStringLiteral("5A"), {five});
    const QString closeTake = addSetup(QStringLiteral("5B"), {five});
    const QString sixTake = addSetup(QStringLiteral("6A"), {six});
    // addPhoto uses takeUUID, so it is switched before each group. 5A gets one representative
    // photo, 5B gets one representative and one other, and 6A gets one representative.
    takeUUID = wideTake;
    const QString wide = addPhoto(true, 50);
    takeUUID = closeTake;
    const QString close = addPhoto(true, 60);
    addPhoto(false, 70);
    takeUUID = sixTake;
    const QString sixPhoto = addPhoto(true, 80);
    auto uuids = [](const QList<TakePhoto>& photos) {
        QStringList list;
        for (const TakePhoto& photo : photos) list << photo.uuid;
        return list;
    };

    QStringList unknown;
    const QStringList scenes =
        RepPhotosWindowController::sceneUUIDsForNumbers(production(), QString(), QStringLiteral(" 6, 5 ,99,, 5"), unknown);
    EXPECT_EQ(scenes, QStringList({six, five}));
    EXPECT_EQ(unknown, QStringList({QStringLiteral("99")}));

    auto both = RepPhotosWindowController::forScenes(production(), env.ui, env.notifications, scenes);
    EXPECT_EQ(both.windowTitle(), QStringLiteral("Photos: Circle Take Photos for Scenes: 6, 5"));
    // Scene 6's photo comes first because scene 6 was typed first. The 5B photo that is not
    // representative is left out.
    EXPECT_EQ(uuids(both.photos()), QStringList({sixPhoto, wide, close}));
    EXPECT_EQ(both.listTitle(), QStringLiteral("Representative for Scene"));
    both.showAllPhotos(true);
    // Showing all photos adds the 5B photo that represents nothing, making four.
    EXPECT_EQ(both.photos().size(), 4);
    EXPECT_EQ(both.listTitle(), QStringLiteral("Additional Photos"));

    // The other setups of wideTake's scene 5 are only 5B, and only its representative photo is
    // shown.
    auto others = RepPhotosWindowController::forOtherShotsOfScenesInTake(production(), env.ui, env.notifications, wideTake);
    EXPECT_EQ(others.windowTitle(), QStringLiteral("Photos: Circle Take Photos for Scene: 5"));
    EXPECT_EQ(uuids(others.photos()), QStringList({close}));
}

TEST_F(PhotoTest, DiscardAsksThenDeletesThePhotoAndItsPicture) {
    const QString uuid = addPhoto(false);
    auto window = RepPhotosWindowController::forTake(production(), env.ui, env.notifications, takeUUID);
    // Shows the fixture's photo though it is not representative.
    window.showAllPhotos(true);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Photos: Photos for Slate 12A:3"));
    // Cancel keeps the photo and its picture; Delete below removes both.
    env.ui.answerButton(QStringLiteral("Cancel"));
    EXPECT_FALSE(window.discardPhoto(uuid));
    EXPECT_EQ(pictures(), 1);
    env.ui.answerButton(QStringLiteral("Delete"));
    EXPECT_TRUE(window.discardPhoto(uuid));
    EXPECT_EQ(pictures(), 0);
}

TEST_F(PhotoTest, CompareShowsTwoPhotosSideBySideAsTheWindowShowsThem) {
    const QString dark = addPhoto(false, 30);
    const QString light = addPhoto(false, 200);
    auto window = RepPhotosWindowController::forTake(production(), env.ui, env.notifications, takeUUID);
    EXPECT_EQ(window.compareTitle(dark, light), QStringLiteral("Photos: Comparing Photos for Slate 12A:3"));
    auto [left, right] = window.compare(dark, light);
    // Without night mode, each side is the stored picture as it is.
    EXPECT_EQ(qGray(left.pixel(5, 5)), 30);
    EXPECT_EQ(qGray(right.pixel(5, 5)), 200);
    // In night mode, both sides pass through the filter, as the window shows them.
    window.setNightMode(true);
    std::tie(left, right) = window.compare(dark, light);
    EXPECT_GT(qGray(left.pixel(5, 5)), 45);  // both through the night filter
    EXPECT_NEAR(qGray(right.pixel(5, 5)), 200, 12);
}

// Night mode saved replaces the stored photo only; the file it came from stays.
TEST_F(PhotoTest, SavedNightModeReplacesOnlyTheStoredPhoto) {
    const QString uuid = addPhoto(true, 30);
    // The source file's bytes are read before anything changes, to compare after the save.
    const QByteArray original = test::TestEnvironment::bytes(env.path(QStringLiteral("still30.png")));
    auto window = RepPhotosWindowController::forTake(production(), env.ui, env.notifications, takeUUID);
    window.setNightMode(true);
    // The window shows the filtered picture before anything is saved.
    EXPECT_GT(qGray(window.displayedPicture(uuid).pixel(5, 5)), 45);
    ASSERT_TRUE(window.saveAppliedNightMode());
    TakePhotoStore store(production());
    // The stored picture is now the filtered one.
    EXPECT_GT(qGray(store.picture(uuid).pixel(5, 5)), 45);
    EXPECT_EQ(test::TestEnvironment::bytes(env.path(QStringLiteral("still30.png"))), original);
}

// Captures a take photo and keeps what `done` was handed.
AttachmentOutcome captureNow(Production& production, VideoWindowController& video, const QString& takeUUID,
                             QObject* context = nullptr) {
    // Used as the context when none is given. It is destroyed on return, so a still that arrives
    // later is not handed to this callback.
    QObject here;
    // Stays a refusal if done is not called before capture returns.
    AttachmentOutcome outcome = AttachmentOutcome::refusal(QStringLiteral("not handed over"));
    TakePhotoCapture::capture(production, video, takeUUID, context ? context : &here,
                              [&outcome](const AttachmentOutcome& handed) { outcome = handed; });
    return outcome;
}

TEST_F(PhotoTest, CapturePhotoTakesTheLiveFrameOnlyWhileTheFeedIsLive) {
    // A folder with one yellow 160 × 90 PNG serves as the image-sequence device.
    const QString stills = env.path(QStringLiteral("stills"));
    QDir().mkpath(stills);
    QImage frame(160, 90, QImage::Format_RGB32);
    frame.fill(Qt::yellow);
    frame.save(QDir(stills).filePath(QStringLiteral("a.png")));
    ImageSequenceFrameSource* feed = nullptr;
    VideoWindowController video(
        env.ui, env.notifications, [&] { return QList<VideoDevice>{{stills, QStringLiteral("stills")}}; },
        [&](const VideoDevice& device, QSize) -> std::unique_ptr<FrameSource> {
            // The source's clock is fixed, so the stored file name is known in advance. feed keeps
            // a pointer to the source the factory made, for showNextFrame below.
            auto source = std::make_unique<ImageSequenceFrameSource>(device.id, [] { return QDateTime(QDate(2026, 1, 2), QTime(9, 30)); });
            feed = source.get();
            return source;
        });
    // Before the feed starts there is no live frame, so capture is refused.
    EXPECT_FALSE(captureNow(production(), video, takeUUID).done);
    ASSERT_TRUE(video.startFeed());
    // Shows the PNG, giving the feed a live frame to capture.
    feed->showNextFrame();
    const AttachmentOutcome captured = captureNow(production(), video, takeUUID);
    ASSERT_TRUE(captured.done) << captured.message.toStdString();
    TakePhotoStore store(production());
    // The name is built from the frame's time, down to the millisecond.
    EXPECT_EQ(store.photo(captured.value)->fileName, QStringLiteral("Still 2026-01-02 09.30.00.000.jpg"));
    EXPECT_EQ(store.picture(captured.value).size(), QSize(160, 90));
    video.stopFeed();
    // Once the feed stops, capture is refused again.
    EXPECT_FALSE(captureNow(production(), video, takeUUID).done);
}

// A camera that takes full-size stills when asked, delivered later, as
// QImageCapture does.
class StillCamera : public FrameSource {
public:
    bool start() override { return active = true; }
    void stop() override { active = false; }
    bool isActive() const override { return active; }
    QString description() const override { return QStringLiteral("still camera"); }
    QString formatText() const override { return {}; }
    QString frameRateRangeText() const override { return {}; }
    bool takesFullSizeStills() const override { return true; }
    // Counts each request and returns ready, so a test can make the camera refuse.
    bool requestFullSizeStill() override { return ++requests, ready; }

    bool active = false;
    bool ready = true;
    int requests = 0;
};

TEST_F(PhotoTest, CapturePhotoStoresTheCamerasFullSizeStillWhenItArrives) {
    StillCamera* camera = nullptr;
    VideoWindowController video(
        env.ui, env.notifications, [] { return QList<VideoDevice>{{QStringLiteral("cam"), QStringLiteral("camera")}}; },
        [&](const VideoDevice&, QSize) -> std::unique_ptr<FrameSource> {
            auto source = std::make_unique<StillCamera>();
            camera = source.get();
            return source;
        });
    ASSERT_TRUE(video.startFeed());
    QImage preview(160, 90, QImage::Format_RGB32);
    preview.fill(Qt::gray);
    // A small preview reaches the feed first; the stored photo must be the full still, not this
    // frame.
    emit camera->frameArrived(preview, QDateTime(QDate(2026, 1, 2), QTime(9, 30)));
    QImage full(1200, 800, QImage::Format_RGB32);
    full.fill(Qt::green);
    const QDateTime exposed(QDate(2026, 1, 2), QTime(9, 30, 1, 250));
    TakePhotoStore store(production());

    std::optional<AttachmentOutcome> handed;
    QObject shotWindow;
    TakePhotoCapture::capture(production(), video, takeUUID, &shotWindow,
                              [&handed](const AttachmentOutcome& outcome) { handed = outcome; });
    // Capture asked the camera for one full-size still and now waits for it.
    EXPECT_EQ(camera->requests, 1);
    EXPECT_FALSE(handed);  // nothing until the camera delivers
    EXPECT_FALSE(captureNow(production(), video, takeUUID).done);  // one still at a time
    // When the still arrives, the outcome is stored and handed over.
    emit camera->stillTaken(full, exposed);
    ASSERT_TRUE(handed && handed->done) << (handed ? handed->message.toStdString() : "");
    EXPECT_EQ(store.picture(handed->value).size(), QSize(1200, 800));
    // The name comes from the still's exposure time, 09:30:01.250, not from the preview's time.
    EXPECT_EQ(store.photo(handed->value)->fileName, QStringLiteral("Still 2026-01-02 09.30.01.250.jpg"));

    // A window closed before the still arrives gets nothing, and nothing is stored.
    auto closing = std::make_unique<QObject>();
    handed.reset();
    TakePhotoCapture::capture(production(), video, takeUUID, closing.get(),
                              [&handed](const AttachmentOutcome& outcome) { handed = outcome; });
    // The capture for this context is still waiting when the context is deleted.
    closing.reset();
    emit camera->stillTaken(full, exposed);
    EXPECT_FALSE(handed);
    EXPECT_EQ(store.photosOfTake(takeUUID).size(), 1);

    // A camera that cannot take a still now, or fails to: the reason, no photo.
    camera->ready = false;
    // A camera that refuses the request gives this message at once.
    EXPECT_EQ(captureNow(production(), video, takeUUID).message, QStringLiteral("The camera cannot take a still now."));
    camera->ready = true;
    TakePhotoCapture::capture(production(), video, takeUUID, &shotWindow,
                              [&handed](const AttachmentOutcome& outcome) { handed = outcome; });
    // The failure arrives as a signal after the request, just as a still would.
    emit camera->stillFailed(QStringLiteral("Lens cap on"));
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->message, QStringLiteral("Lens cap on"));
    EXPECT_EQ(store.photosOfTake(takeUUID).size(), 1);
}

}  // namespace
}  // namespace kestrix
