/*
 * Tests the camera-roll window, shared-change reloading of the shot window, and on-deck camera
 * settings. The fixture opens a shot window on scene 24 for a day in March 2025, builds a
 * CameraReloadWindowController over the same production, and takes the first camera type as
 * cameraA. Refusals are detected by counting the alerts the stub UI has shown and by matching the
 * last alert's message. Rolls and clips created through one controller are visible to the others
 * because all of them share the fixture's production.
 */
#include <gtest/gtest.h>

#include "ShotFixture.h"
#include "shots/ShotQueries.h"
#include "shots/rolls/CameraReloadWindowController.h"
#include "shots/rolls/CameraSettingsWindowController.h"
#include "ui/Messages.h"
#include "ui/NotificationNames.h"

namespace kestrix::test {
namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

class CameraRollWindow : public ShotFixture {
protected:
    void SetUp() override {
        addScene(s("24"));
        today = addDay(1, QDate(2025, 3, 3));
        window = openWindow(today);
        ASSERT_TRUE(window->addSceneToShot(s("24")));
        rolls = std::make_unique<CameraReloadWindowController>(production(), env.ui, env.notifications);
        cameraA = ShotQueries(production()).cameraTypes().first().uuid();
    }

    // Returns the current roll number for a camera type, or an empty string if the type has no
    // current roll.
    QString current(const QString& type) const {
        for (const auto& line : rolls->currentRolls())
            if (line.cameraTypeUUID == type) return line.rollNumber;
        return {};
    }
    // Looks up a roll by its exact number and returns an empty UUID when no roll has that number.
    QString rollUUID(const char* number) const {
        for (const auto& row : rolls->cameraRolls())
            if (row.rollNumber == s(number)) return row.cameraRollUUID;
        return {};
    }
    QString lastMessage() const { return env.ui.shown().empty() ? QString() : env.ui.shown().back().message; }

    QString today;
    std::unique_ptr<ShotWindowController> window;
    std::unique_ptr<CameraReloadWindowController> rolls;
    QString cameraA;
};

// The cases depend on each other and run in order. "a7" blocks "A7" and a rename to "a7", so roll
// numbers are compared without regard to case. A1 is loaded on the camera, so it cannot be deleted
// even though no take uses it.
TEST_F(CameraRollWindow, AddingRenamingAndDeletingRollsRefuseWhatWouldBreakTheLog) {
    struct Case {
        const char* action;
        const char* roll;
        const char* argument;
        bool done;
        const char* message;  // the key of the refusal's message, "" when done
    };
    window->setCameraRoll(window->cameras().first().uuid(), s("A1"));  // loaded on the camera
    const Case cases[] = {
        {"add", "", "", false, "MESSAGE116"},
        {"add", "a7", "", true, ""},
        {"add", "A7", "", false, "MESSAGE117"},
        {"add", "A8", "", true, ""},
        {"rename", "A8", "a7", false, "MESSAGE118"},
        {"rename", "A8", "A9", true, ""},
        {"delete", "A1", "", false, "MESSAGE120A"},  // loaded, unused
        {"delete", "A9", "", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.roll);
        const size_t alerts = env.ui.shown().size();
        bool done = false;
        if (s(c.action) == s("add")) done = rolls->addCameraRoll(cameraA, s(c.roll));
        if (s(c.action) == s("rename")) done = rolls->renameCameraRoll(rollUUID(c.roll), s(c.argument));
        if (s(c.action) == s("delete")) done = rolls->deleteCameraRoll(rollUUID(c.roll));
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(env.ui.shown().size(), alerts + (c.done ? 0 : 1));
        if (!c.done) {
            // Only the message text before its first '%' placeholder is compared, so the
            // substituted values do not affect the check.
            EXPECT_TRUE(lastMessage().startsWith(Messages::text(c.message).section(QLatin1Char('%'), 0, 0))) << lastMessage().toStdString();
        }
    }
    // A roll with no camera type is refused. Once a take has rolled and cut, A1 holds a clip and
    // cannot be deleted.
    EXPECT_FALSE(rolls->addCameraRoll(QString(), s("B1")));
    rollAndCut(*window, 10);
    EXPECT_FALSE(rolls->deleteCameraRoll(rollUUID("A1")));  // holds a clip
    EXPECT_TRUE(rolls->cameraRollUsed(rollUUID("A1")));
}

// A reload adds one to the trailing number and drops leading zeros, so A012 becomes A13. A rename
// changes the current roll's number, so renaming A14 to 7 makes 7 current.
TEST_F(CameraRollWindow, ReloadsNumberOnAndNeverDuplicateARoll) {
    ASSERT_TRUE(rolls->addCameraRoll(cameraA, s("A012")));
    ASSERT_TRUE(rolls->reloadCameraRoll(cameraA));
    EXPECT_EQ(current(cameraA), s("A13"));
    ASSERT_TRUE(rolls->addCameraRoll(cameraA, s("A14")));
    ASSERT_TRUE(rolls->renameCameraRoll(rollUUID("A14"), s("7")));
    EXPECT_EQ(current(cameraA), s("7"));
    ASSERT_TRUE(rolls->addCameraRoll(cameraA, s("8")));
    ASSERT_TRUE(rolls->renameCameraRoll(rollUUID("8"), s("7B")));
    // Reloading the newest roll, 6, would give 7, which already exists, so it is refused.
    ASSERT_TRUE(rolls->addCameraRoll(cameraA, s("6")));  // newest: reloads to 7, which exists
    EXPECT_FALSE(rolls->reloadCameraRoll(cameraA));

    struct SoundCase {
        const char* last;
        const char* next;  // nullptr: refused
    };
    // Sound rolls reload the same way: SR09 becomes SR10 and 12 becomes 13. "SOUND" has no number,
    // so it is refused and stays as the last sound roll.
    for (const SoundCase& c : {SoundCase{"SR09", "SR10"}, SoundCase{"12", "13"}, SoundCase{"SOUND", nullptr}}) {
        ASSERT_TRUE(rolls->setSoundRoll(s(c.last)));
        EXPECT_EQ(rolls->reloadSoundRoll(), c.next != nullptr);
        EXPECT_EQ(rolls->lastSoundRoll(), s(c.next ? c.next : c.last));
    }
}

// A camera reload and a new sound roll appear in every open shot window, including one opened
// after the fixture.
TEST_F(CameraRollWindow, AReloadReachesEveryOpenShotWindow) {
    auto other = openWindow(today);
    ASSERT_TRUE(other->addSceneToShot(s("24")));
    ASSERT_TRUE(rolls->addCameraRoll(cameraA, s("A3")));
    ASSERT_TRUE(rolls->reloadCameraRoll(cameraA));
    ASSERT_TRUE(rolls->setSoundRoll(s("SR4")));
    for (ShotWindowController* shot : {window.get(), other.get()}) {
        EXPECT_EQ(shot->cameras().first().cameraRollNumber, s("A4"));
        EXPECT_EQ(shot->soundRoll(), s("SR4"));
    }
}

TEST_F(CameraRollWindow, ChangesFromAnotherCopyReloadTheShotWindowUnlessATakeRolls) {
    // Writes straight to the database, around the controllers, the way a change merged from
    // another copy would arrive.
    auto setSlateInTheFile = [this](const QString& slate) {
        production().database().execute(
            s("UPDATE tblShot SET slates = '%1' WHERE shotUUID = '%2'").arg(slate, window->currentShot()->uuid()));
    };
    auto applied = [this] {
        env.notifications.post(s("KXDataSharingChangesAppliedNotification"),
                               QVariant::fromValue(static_cast<QObject*>(document.get())));
    };
    setSlateInTheFile(s("77"));
    // The notification names a null document, so this window ignores it.
    env.notifications.post(s("KXDataSharingChangesAppliedNotification"), QVariant::fromValue(static_cast<QObject*>(nullptr)));
    EXPECT_NE(window->currentShot()->text(s("slates")), s("77"));  // another document's changes
    applied();
    EXPECT_EQ(window->currentShot()->text(s("slates")), s("77"));
    // While a take is rolling, an applied-changes notification for this document does not reload
    // the shot.
    window->rollCamera(1);
    ASSERT_TRUE(window->takeRolling());
    setSlateInTheFile(s("78"));
    applied();
    EXPECT_EQ(window->currentShot()->text(s("slates")), s("77"));  // the rolling take's window stays put
}

class OnDeckSettings : public CameraRollWindow {
protected:
    // Builds a settings controller for the window's first camera line.
    CameraSettingsWindowController settingsOfA() {
        return CameraSettingsWindowController(production(), env.ui, env.notifications, *window,
                                              window->cameras().first().uuid());
    }
    // Maps each row of the take list to the lens of its camera setting. Before anything is
    // recorded the list has one row.
    QStringList lensesOfTakes() {
        QStringList lenses;
        for (const CompleteClip& row : window->takeList()) {
            const QString setting = row.takeCameraSetting.text(s("cameraSettingUUID"));
            lenses << production().get(s("tblCameraSetting"), setting)->text(s("lens"));
        }
        return lenses;
    }
};

// With nothing recorded, a change edits the setting in place. After a take is recorded, a change
// makes a copy for the next take, and the recorded take keeps 25mm.
TEST_F(OnDeckSettings, OnDeckChangesLeaveRecordedTakesAsTheyWere) {
    auto settings = settingsOfA();
    ASSERT_TRUE(settings.setValue(s("lens"), s("25mm")));  // nothing recorded: in place
    EXPECT_EQ(lensesOfTakes(), QStringList{s("25mm")});
    rollAndCut(*window, 10);
    ASSERT_TRUE(settings.setValue(s("lens"), s("50mm")));  // recorded: a copy for the next take
    EXPECT_EQ(settings.value(s("lens")), s("50mm"));
    rollAndCut(*window, 10);
    EXPECT_EQ(lensesOfTakes(), (QStringList{s("25mm"), s("50mm")}));

    // Take 3 rolls while takes share a setting: take 3 gets its own copy.
    rollAndCut(*window, 10);
    // While take 3 is rolling and shares its setting, a change gives it its own copy and shows the
    // rolling-take instructions. The final list reads 25, 50, 50 and 85.
    window->rollCamera(1);
    ASSERT_TRUE(settings.setValue(s("lens"), s("85mm")));
    EXPECT_EQ(settings.instructions(), Messages::text("ONDECKINSTRUCTIONSROLLINGTAKE"));
    window->rollCamera(1);
    EXPECT_EQ(lensesOfTakes(), (QStringList{s("25mm"), s("50mm"), s("50mm"), s("85mm")}));
}

// Each YES answers the confirmation raised by a mode or look change. The description is built as
// "mode - look" while it is empty or was built this way.
TEST_F(OnDeckSettings, CameraModeAndShotLookBuildOnlyAnEmptyOrBuiltDescription) {
    auto settings = settingsOfA();
    env.ui.answerButton(s("YES"));
    ASSERT_TRUE(settings.setValue(s("cameraMode"), s("Crane Float")));
    env.ui.answerButton(s("YES"));
    ASSERT_TRUE(settings.setValue(s("shotLookDescription"), s("Tight Triple")));
    EXPECT_EQ(settings.value(s("shotDescription")), s("Crane Float - Tight Triple"));
    // Once the description is typed by hand, a later look change leaves it alone.
    // copyEditorDescription copies that text into the editor description.
    ASSERT_TRUE(settings.setValue(s("shotDescription"), s("Over the shoulder")));
    ASSERT_TRUE(settings.setValue(s("shotLookDescription"), s("tight triple")));
    EXPECT_EQ(settings.value(s("shotDescription")), s("Over the shoulder"));
    ASSERT_TRUE(settings.copyEditorDescription());
    EXPECT_EQ(settings.value(s("editorDescription")), s("Over the shoulder"));
}

// A setup's only camera cannot be deleted. After a second camera line is added without copying
// takes, a confirmed delete leaves one camera.
TEST_F(OnDeckSettings, TheOnlyCameraOfASetupIsNotDeleted) {
    auto settings = settingsOfA();
    EXPECT_FALSE(settings.deleteCamera());
    EXPECT_EQ(env.ui.shown().back().message, Messages::text("MESSAGE1272"));
    ASSERT_TRUE(window->addCameraLineCopyingTakes(false));
    env.ui.answerButton(s("YES"));
    EXPECT_TRUE(settings.deleteCamera());
    EXPECT_EQ(window->cameras().size(), 1);
}

}  // namespace
}  // namespace kestrix::test
