/*
 * Drives the shot window controller through whole setups on one shoot day with slate numbering set
 * to "2", which gives running slates. The tests check what New Shot carries over, when an
 * untouched setup is dropped, how clip numbers are proposed and how after-take notes reopen. Each
 * test starts from the fixture's window on day 1 with scene 24 defined. Tests that loop open a new
 * window per case, so each case starts a fresh setup. Store queries on tblShot, tblTake and
 * tblCameraSetting check what was saved, not only what the controller reports.
 */
#include <gtest/gtest.h>

#include "ShotFixture.h"
#include "shots/AfterTakeNotes.h"

namespace kestrix::test {
namespace {

class ShotSetupFlow : public ShotFixture {
protected:
    // Running slates make the first slate "1" whatever the scene, and the slate assertions below
    // depend on that.
    void SetUp() override {
        setSetting(keys::SlateNumberingMethod, QStringLiteral("2"));
        addScene(QStringLiteral("24"));
        today = addDay(1, QDate(2025, 3, 3));
        window = openWindow(today);
    }

    // Counts the shot rows stored for today's strip-board day, which includes an untouched setup
    // until its window closes.
    int shotsOfDay() {
        return int(production().store().select(QStringLiteral("tblShot"), QStringLiteral("stripBoardDayUUID = ?"), {today})
                       .size());
    }

    // The lookup is dereferenced unchecked, so the camera's cameraSettingUUID must point at a
    // stored row.
    Record settingOf(const ShotCamera& camera) {
        return *production().get(QStringLiteral("tblCameraSetting"), camera.cameraSettingUUID);
    }

    QString today;
    std::unique_ptr<ShotWindowController> window;
};

// Two cameras with their own rolls and lenses roll a take; New Shot on the
// same scenes brings both cameras with their rolls and lenses, unless the
// production option is off.
TEST_F(ShotSetupFlow, NewShotOnTheSameScenesKeepsTheCamerasRollsAndSettings) {
    struct Case {
        const char* option;  // "" = never set
        int cameras;
        const char* lensOfA;
        const char* rollOfB;
    };
    // An empty option leaves the setting unset, so the first case shows the default keeping both
    // cameras. Option "0" leaves one camera with no lens and no roll carried over.
    const Case cases[] = {{"", 2, "50mm", "B7"}, {"1", 2, "50mm", "B7"}, {"0", 1, "", ""}};
    for (const Case& c : cases) {
        // Settings stay set across iterations, so the unset case has to run first.
        if (*c.option) setSetting(keys::NewShotKeepsCamerasFlag, QString::fromLatin1(c.option));
        window = openWindow(today);
        ASSERT_TRUE(window->addSceneToShot(QStringLiteral("24")));
        // Adds a second camera line without copying takes, which gives the two cameras the case
        // compares.
        ASSERT_TRUE(window->addCameraLineCopyingTakes(false));
        ASSERT_EQ(window->cameras().size(), 2);
        // The lens should carry into the new setup, but the shot description should not, as the
        // check below on an empty shotDescription shows.
        Record lens = settingOf(window->cameras().first());
        lens.setValue(QStringLiteral("lens"), QStringLiteral("50mm"));
        lens.setValue(QStringLiteral("shotDescription"), QStringLiteral("Wide on the door"));
        production().save(lens);
        window->setCameraRoll(window->cameras().last().uuid(), QStringLiteral("B7"));
        rollAndCut(*window, 10);

        // The answer is queued before setupNewShot asks whether the new setup covers the same
        // scenes.
        env.ui.answerButton(QStringLiteral("Yes"));  // same scenes
        ASSERT_TRUE(window->setupNewShot());
        ASSERT_EQ(window->cameras().size(), c.cameras) << c.option;
        EXPECT_EQ(settingOf(window->cameras().first()).text(QStringLiteral("lens")), QLatin1String(c.lensOfA)) << c.option;
        EXPECT_TRUE(settingOf(window->cameras().first()).text(QStringLiteral("shotDescription")).isEmpty());
        if (c.cameras == 2) {
            EXPECT_EQ(window->cameras().last().cameraRollNumber, QLatin1String(c.rollOfB)) << c.option;
        }
        // Take 1 of the new setup starts with one empty clip per camera, so the list length equals
        // the camera count.
        EXPECT_EQ(window->takeList().size(), c.cameras) << "an empty clip per camera for take 1";
    }
}

// The first setup logs nothing, so New Shot reuses slate 1. Closing the window then removes that
// shot and leaves no take rows.
TEST_F(ShotSetupFlow, ASetupThatLoggedNothingIsNotKeptAndUsesNoSlate) {
    EXPECT_EQ(window->slate(), QStringLiteral("1"));
    ASSERT_TRUE(window->setupNewShot());
    EXPECT_EQ(window->slate(), QStringLiteral("1"));
    EXPECT_EQ(shotsOfDay(), 1);
    window->windowWillClose();
    EXPECT_EQ(shotsOfDay(), 0);
    EXPECT_TRUE(production().store().select(QStringLiteral("tblTake")).isEmpty());

    // A scene, a roll, a description or a note is something logged.
    window = openWindow(today);
    // A description alone counts as logged, so this setup is kept and the next window proposes
    // slate 2.
    ASSERT_TRUE(window->setDescription(QStringLiteral("Insert of the letter")));
    window->windowWillClose();
    window = openWindow(today);
    EXPECT_EQ(window->slate(), QStringLiteral("2"));
    rollAndCut(*window, 5);
    window->windowWillClose();
    // Both the described setup and the rolled one survive closing.
    EXPECT_EQ(shotsOfDay(), 2);
}

TEST_F(ShotSetupFlow, TheNextClipIsProposedAfterARoll) {
    ASSERT_TRUE(window->addSceneToShot(QStringLiteral("24")));
    const QString camera = window->cameras().first().uuid();
    // Before any roll the proposal is clip 1. Each roll moves it past the last clip used, giving 2
    // and then 3.
    EXPECT_EQ(window->proposedNextClipNumber(camera), QStringLiteral("1"));
    rollAndCut(*window, 5);
    EXPECT_EQ(window->proposedNextClipNumber(camera), QStringLiteral("2"));
    window->rollCamera(1);
    EXPECT_EQ(window->proposedNextClipNumber(camera), QStringLiteral("3"));
    window->rollCamera(1);
    // A typed clip number overrides the proposal: the next take records 40, and the proposal then
    // continues from it at 41.
    window->setNextClipNumber(camera, QStringLiteral("40"));
    rollAndCut(*window, 5);
    EXPECT_EQ(window->takeList().last().clip.text(QStringLiteral("clipNumber")), QStringLiteral("40"));
    EXPECT_EQ(window->proposedNextClipNumber(camera), QStringLiteral("41"));
}

TEST_F(ShotSetupFlow, ATakesNotesOpenAgainFromTheTakeList) {
    ASSERT_TRUE(window->addSceneToShot(QStringLiteral("24")));
    std::shared_ptr<AfterTakeNotes> opened;
    // The handler captures opened by reference and receives the notes object the window hands over
    // after each cut.
    window->setAfterTakeNotesHandler([&](std::shared_ptr<AfterTakeNotes> notes) { opened = std::move(notes); });
    rollAndCut(*window, 5);
    rollAndCut(*window, 5);
    ASSERT_NE(opened, nullptr);
    opened->done();
    opened.reset();
    // Reopening row 0 brings back take 1's notes, whose first row is the same clip as the list's
    // first row.
    ASSERT_TRUE(window->reopenAfterTakeNotes(0));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->rows().first().clip.uuid(), window->takeList().first().clip.uuid());
    EXPECT_EQ(window->takeNumberText(), QStringLiteral("1"));
    // Setting comments on the reopened notes writes straight into the clip's selectComments.
    opened->setComments(QStringLiteral("Best for performance"));
    EXPECT_EQ(clip(window->takeList().first().clip.uuid()).text(QStringLiteral("selectComments")),
              QStringLiteral("Best for performance"));
    // A row past the end of the take list is refused.
    EXPECT_FALSE(window->reopenAfterTakeNotes(9));
}

}  // namespace
}  // namespace kestrix::test
