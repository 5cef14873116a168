/*
 * Tests deleting rows from the shot window's take list. takeDelete asks for confirmation and
 * returns an outcome: cancelled, an extra run removed, a single clip cleared, or the whole take
 * deleted. The fixture builds scene 7 on one day with one or more cameras and three takes,
 * optionally recording take 3 again as a second run. rowOf finds a row by take number, camera
 * title and run. The second test reads the change log straight from the database to check that one
 * deletion is recorded as one group.
 */
#include <gtest/gtest.h>

#include "ShotFixture.h"
#include "model/SqliteDatabase.h"

namespace kestrix::test {
namespace {

class TakeDeletionInShotWindow : public ShotFixture {
protected:
    // A setup of `cameras` cameras with takes 1 to 3 recorded, take 3
    // recorded again as a continuous run when `run` is set.
    std::unique_ptr<ShotWindowController> setupWithThreeTakes(int cameras, bool run) {
        addScene(QStringLiteral("7"));
        auto window = openWindow(addDay(1, QDate(2025, 3, 3)));
        window->addSceneToShot(QStringLiteral("7"));
        // The loop starts at 1 because covering the scene already brings the first camera.
        for (int camera = 1; camera < cameras; ++camera) window->addCameraLineCopyingTakes(false);
        for (int take = 0; take < 3; ++take) rollAndCut(*window, 10);
        if (run) rollAndCut(*window, 10, 3);
        return window;
    }

    // Returns -1 when no row matches, and callers assert that a row was found.
    static int rowOf(const ShotWindowController& window, int take, const QString& camera, int run = 1) {
        for (int row = 0; row < window.takeList().size(); ++row) {
            const CompleteClip& clip = window.takeList()[row];
            if (clip.takeNumber() == take && clip.cameraTitle == camera && clip.run == run) return row;
        }
        return -1;
    }
};

TEST_F(TakeDeletionInShotWindow, ThreeOutcomesByTheRowDeleted) {
    struct Case {
        const char* name;
        int cameras;
        bool run;
        int take;
        const char* camera;
        int runOfRow;
        bool clearOtherCamera;  // camera A's take 3 was not recorded
        TakeDeletion::Outcome outcome;
        int rowsLeft;
    };
    // An extra run goes and leaves take 3's first run. Take 1 on one camera is only cleared, but
    // take 3 is deleted outright. With two cameras, B's take 3 is only cleared while A recorded
    // it. Once A's clip has been cleared first, deleting B's removes the whole take, taking the
    // list from 6 rows to 4.
    const Case cases[] = {
        {"extra run", 1, true, 3, "A", 2, false, TakeDeletion::Outcome::ExtraRunDeleted, 3},
        {"first row of a camera", 1, false, 1, "A", 1, false, TakeDeletion::Outcome::ClipCleared, 3},
        {"take 3 of one camera", 1, false, 3, "A", 1, false, TakeDeletion::Outcome::TakeDeleted, 2},
        {"take 3 on B, A recorded", 2, false, 3, "B", 1, false, TakeDeletion::Outcome::ClipCleared, 6},
        {"take 3 on B, A not recorded", 2, false, 3, "B", 1, true, TakeDeletion::Outcome::TakeDeleted, 4},
    };
    for (const Case& c : cases) {
        // A new document per case keeps each case's takes apart.
        document = env.create(QStringLiteral("%1.kestrixss").arg(QLatin1String(c.name)));
        auto window = setupWithThreeTakes(c.cameras, c.run);
        if (c.clearOtherCamera) {
            env.ui.answerButton(QStringLiteral("YES"));
            ASSERT_EQ(window->takeDelete(rowOf(*window, 3, QStringLiteral("A"))), TakeDeletion::Outcome::ClipCleared)
                << c.name;
        }
        const int row = rowOf(*window, c.take, QString::fromLatin1(c.camera), c.runOfRow);
        ASSERT_GE(row, 0) << c.name;
        const QString clipUUID = window->takeList()[row].clip.uuid();
        // A NO answer cancels, and the same row is then deleted with YES, so each case exercises
        // both paths.
        env.ui.answerButton(QStringLiteral("NO"));
        EXPECT_EQ(window->takeDelete(row), TakeDeletion::Outcome::Cancelled) << c.name;
        env.ui.answerButton(QStringLiteral("YES"));
        EXPECT_EQ(window->takeDelete(row), c.outcome) << c.name;
        EXPECT_EQ(window->takeList().size(), c.rowsLeft) << c.name;
        const std::optional<Record> left = production().get(QStringLiteral("tblClip"), clipUUID);
        // A cleared clip keeps its row but has zero recorded time, no clip number and no start
        // time, and it stays Active.
        if (c.outcome == TakeDeletion::Outcome::ClipCleared) {
            ASSERT_TRUE(left) << c.name;
            EXPECT_DOUBLE_EQ(left->real(QStringLiteral("recordedTime")), 0.0);
            EXPECT_EQ(left->text(QStringLiteral("clipNumber")), QString());
            EXPECT_EQ(left->text(QStringLiteral("startDateTime")), QString());
            EXPECT_EQ(left->text(QStringLiteral("clipStatus")), QStringLiteral("Active"));
        } else {
            EXPECT_FALSE(left) << c.name;
        }
        // After any outcome the current take is the last one in the list.
        EXPECT_EQ(window->currentTake()->uuid(), window->takeList().last().takeUUID()) << c.name;
    }
}

TEST_F(TakeDeletionInShotWindow, DeletingATakeDeletesEverythingHangingOffIt) {
    auto window = setupWithThreeTakes(1, false);
    const QString takeUUID = window->takeList().last().takeUUID();
    env.ui.answerButton(QStringLiteral("YES"));
    // Deletes the last row, take 3 on the only camera, which removes the whole take.
    ASSERT_EQ(window->takeDelete(int(window->takeList().size()) - 1), TakeDeletion::Outcome::TakeDeleted);
    EXPECT_FALSE(production().get(QStringLiteral("tblTake"), takeUUID));
    // The take's per-camera setting rows go with it.
    EXPECT_EQ(production().store().count(QStringLiteral("tblTakeCameraSetting"), QStringLiteral("takeUUID = ?"), {takeUUID}), 0);
    // One delete group for the whole action.
    SqliteStatement& query = production().database().statement(
        QStringLiteral("SELECT DeleteGroupUUID FROM tblDataChangeLog WHERE ChangeType = 'D'"));
    QStringList groups;
    while (query.step()) groups << query.text(0);
    // Resets the cached statement so it can be stepped again later.
    query.reset();
    // Three 'D' entries are logged, all with one non-empty DeleteGroupUUID.
    EXPECT_EQ(groups.size(), 3);
    EXPECT_FALSE(groups.first().isEmpty());
    groups.removeDuplicates();
    EXPECT_EQ(groups.size(), 1);
}

}  // namespace
}  // namespace kestrix::test
