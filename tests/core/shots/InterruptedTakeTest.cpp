/*
 * Drives a shot window through takes that were rolled and never cut, checking how they come back
 * as interrupted and how they can be ended afterwards. SetUp adds scene 24 and a first shoot day,
 * opens a window whose first take is not yet rolled, and records every posted notification name in
 * `posted`. interruptAt rolls that take, drops the window without a cut and reopens another window
 * on the same take. The tests then end the take, by a typed time or with the time unknown, and
 * read the stored clip back through clipOfTake.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "ShotFixture.h"
#include "shootdays/DayClips.h"
#include "shots/DayClipListing.h"
#include "shots/InterruptedTakes.h"
#include "ui/NotificationNames.h"

namespace kestrix::test {
namespace {

// Same name the fixture's constructor creates, so reopening reads the file the tests wrote to.
const QString kFile = QStringLiteral("Shots.kestrixss");

// A take rolled on camera A at 10:00:00 and never cut.
class InterruptedTake : public ShotFixture {
protected:
    void SetUp() override {
        addScene(QStringLiteral("24"));
        today = addDay(1, QDate(2025, 3, 3));
        newSetup();
        // Only the notification name is kept; the payload is ignored.
        QObject::connect(&env.notifications, &NotificationCenter::posted,
                         [this](const QString& name, const QVariant&) { posted << name; });
    }

    // A new setup of scene 24 with camera A, its first take not yet rolled.
    void newSetup() {
        window = openWindow(today);
        ASSERT_TRUE(window->addSceneToShot(QStringLiteral("24")));
        takeUUID = window->currentTake()->uuid();
    }

    // Rolls at `rolledAt` and loses the window without a cut, as a crash
    // would; returns a window opened afterwards on the take.
    std::unique_ptr<ShotWindowController> interruptAt(const QTime& rolledAt) {
        // Keeps today's date and sets only the time, so start stamps read as 3 March at the given
        // time.
        now = QDateTime(now.date(), rolledAt);
        window->rollCamera(1);
        // Destroying the controller without a second roll leaves the clip with a start but no end.
        window.reset();
        // The clock moves ten minutes past the roll before the take is reopened, so the reopened
        // window's time is not the roll's.
        advance(600);
        return openWindow(today, QStringLiteral("SHOT"), takeUUID);
    }

    // Returns the production's stored record for the take's clip rather than the row's copy, so
    // values written by the end calls are seen. The first row of the take is used, which with one
    // camera is its only row; a take with no rows throws.
    Record clipOfTake(const ShotWindowController& shots) {
        for (const CompleteClip& row : shots.takeList())
            if (row.takeUUID() == takeUUID) return clip(row.clip.uuid());
        throw std::runtime_error("no clip");
    }

    QString today;
    QString takeUUID;
    std::unique_ptr<ShotWindowController> window;
    QStringList posted;
};

TEST_F(InterruptedTake, AProcessKilledWhileRollingLeavesItsTakeInterruptedOnReopening) {
    // The parent drops its window and document, so the child opens the file anew and the parent
    // can reopen it afterwards from what is on disk alone.
    window.reset();
    document.reset();
    // The block runs in a child process, and SIGKILL ends it at once, so nothing is cut, saved or
    // destroyed after the roll. The empty pattern accepts any error output.
    EXPECT_EXIT(
        {
            document = env.open(kFile);
            window = openWindow(today, QStringLiteral("SHOT"), takeUUID);
            now = QDateTime(now.date(), QTime(10, 0, 0));
            window->rollCamera(1);
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");

    document = env.open(kFile);
    ASSERT_TRUE(document);
    const auto reopened = openWindow(today, QStringLiteral("SHOT"), takeUUID);
    // One interrupted take starting at the roll's 10:00:00, with its clip's start stamp written
    // before the kill.
    ASSERT_EQ(reopened->interruptedTakes().size(), 1);
    EXPECT_EQ(reopened->interruptedTakes().first().startTime, QStringLiteral("10:00:00"));
    EXPECT_EQ(clipOfTake(*reopened).text(QStringLiteral("startDateTime")), QStringLiteral("03/03/2025 10:00:00"));
    // The day's slate grid shows the same clip flagged as interrupted.
    const QList<DayClipRow> grid = DayClips(production()).clipsFor(today, DayClips::Kind::Slates);
    ASSERT_EQ(grid.size(), 1);
    EXPECT_TRUE(grid.first().interrupted);
}

TEST_F(InterruptedTake, ATakeRollingInAnOpenWindowIsNotInterruptedUntilTheWindowIsGone) {
    now = QDateTime(now.date(), QTime(10, 0, 0));
    window->rollCamera(1);
    // A second window on the same take while the first still has it rolling.
    const auto other = openWindow(today, QStringLiteral("SHOT"), takeUUID);
    // While the rolling window exists, the take is not reported interrupted in the take window or
    // in either day listing.
    EXPECT_TRUE(other->interruptedTakes().isEmpty());
    EXPECT_FALSE(DayClips(production()).clipsFor(today, DayClips::Kind::Slates).first().interrupted);
    EXPECT_FALSE(DayClipListing(production()).clipsOfDay(today, QStringLiteral("Regular")).first().interrupted);

    // Once the rolling window is gone, the same checks all flag it.
    window.reset();
    const auto reopened = openWindow(today, QStringLiteral("SHOT"), takeUUID);
    EXPECT_EQ(reopened->interruptedTakes().size(), 1);
    EXPECT_TRUE(reopened->takeList().first().interrupted);
    EXPECT_TRUE(DayClips(production()).clipsFor(today, DayClips::Kind::Slates).first().interrupted);
    EXPECT_TRUE(DayClipListing(production()).clipsOfDay(today, QStringLiteral("Regular")).first().interrupted);
}

TEST_F(InterruptedTake, ATypedEndTimeEndsItAndWhatIsNoTimeAfterItsStartIsRefused) {
    // Each case gives what is typed, the end stamp expected and the recorded seconds. After a roll
    // at 10:00:00, "10:04:30" gives 270, "1004" is read as 10:04:00 and gives 240, and an end
    // equal to the start gives 0.
    const struct {
        const char* typed;
        QString end;  // empty when refused
        double recordedTime;
    } cases[] = {
        {"10:04:30", QStringLiteral("03/03/2025 10:04:30"), 270.0},
        {"10:00:00", QStringLiteral("03/03/2025 10:00:00"), 0.0},
        {"1004", QStringLiteral("03/03/2025 10:04:00"), 240.0},
        {"10.4.30", {}, 0.0},
        {"", {}, 0.0},
        {"cut", {}, 0.0},
        {"09:59:00", {}, 0.0},  // a minute before the roll, not the next day
    };
    // Each case starts a new setup and take, so a take ended by one case cannot affect the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        newSetup();
        const auto reopened = interruptAt(QTime(10, 0, 0));
        // Clearing the dialogs and notification names keeps only what endInterruptedTake itself
        // shows or posts.
        env.ui.clear();
        posted.clear();
        const bool ended = reopened->endInterruptedTake(takeUUID, QString::fromLatin1(c.typed));
        const Record stored = clipOfTake(*reopened);
        EXPECT_EQ(ended, !c.end.isEmpty());
        EXPECT_EQ(stored.text(QStringLiteral("endDateTime")), c.end);
        EXPECT_DOUBLE_EQ(stored.real(QStringLiteral("recordedTime")), c.recordedTime);
        EXPECT_EQ(reopened->interruptedTakes().isEmpty(), ended);
        EXPECT_EQ(stored.text(QStringLiteral("timecodeOut")), QString());  // a typed end is no reading
        // An accepted end shows no dialog and posts the shot-changed notification. A refused one
        // shows a dialog titled Interrupted Take and leaves the take interrupted.
        if (ended) {
            EXPECT_TRUE(env.ui.shown().empty());
            EXPECT_TRUE(posted.contains(QString::fromLatin1(notifications::ShotChangedInShotWindow)));
        } else {
            ASSERT_NE(env.ui.last(), nullptr);
            EXPECT_EQ(env.ui.last()->title, QStringLiteral("Interrupted Take"));
        }
    }
}

TEST_F(InterruptedTake, AnEndTypedAfterMidnightFallsOnTheNextDay) {
    // Rolled at 23:58 and ended at 00:02, the end falls before the start and is taken as the next
    // day, 03/04/2025 with the month first; the 4 minutes give 240 seconds.
    const auto reopened = interruptAt(QTime(23, 58, 0));
    ASSERT_TRUE(reopened->endInterruptedTake(takeUUID, QStringLiteral("00:02:00")));
    const Record stored = clipOfTake(*reopened);
    EXPECT_EQ(stored.text(QStringLiteral("endDateTime")), QStringLiteral("03/04/2025 00:02:00"));
    EXPECT_DOUBLE_EQ(stored.real(QStringLiteral("recordedTime")), 240.0);
}

TEST_F(InterruptedTake, AStopwatchReadingTakenWhileItRolledIsKeptAsItsRecordedTime) {
    // With the stopwatch flag on, the 42.5 seconds on the watch are written while the take rolls.
    // The later typed end at 10:05:00, which by the clock would give 300 seconds, does not replace
    // them.
    setSetting(keys::UseStopWatchForTakeTimeFlag, QStringLiteral("1"));
    now = QDateTime(now.date(), QTime(10, 0, 0));
    window->rollCamera(1);
    window->startStopStopwatch();
    advance(42.5);
    window->startStopStopwatch();
    window.reset();
    const auto reopened = openWindow(today, QStringLiteral("SHOT"), takeUUID);
    ASSERT_TRUE(reopened->endInterruptedTake(takeUUID, QStringLiteral("10:05:00")));
    EXPECT_DOUBLE_EQ(clipOfTake(*reopened).real(QStringLiteral("recordedTime")), 42.5);
}

TEST_F(InterruptedTake, CutWithTheTimeUnknownEndsItWithoutALengthAndTheNextRollMakesTheNextTake) {
    const auto reopened = interruptAt(QTime(10, 0, 0));
    // Ending with the time unknown sets the end to the start, 10:00:00, so the recorded time is 0.
    // It also clears the interrupted flag in the day grid.
    ASSERT_TRUE(reopened->cutInterruptedTakeTimeUnknown(takeUUID));
    const Record stored = clipOfTake(*reopened);
    EXPECT_EQ(stored.text(QStringLiteral("endDateTime")), QStringLiteral("03/03/2025 10:00:00"));
    EXPECT_DOUBLE_EQ(stored.real(QStringLiteral("recordedTime")), 0.0);
    EXPECT_TRUE(reopened->interruptedTakes().isEmpty());
    EXPECT_FALSE(DayClips(production()).clipsFor(today, DayClips::Kind::Slates).first().interrupted);
    EXPECT_TRUE(posted.contains(QString::fromLatin1(notifications::ShotChangedInShotWindow)));

    // The next roll makes take 2 rather than reusing take 1. With nothing interrupted left, the
    // second call returns false.
    rollAndCut(*reopened, 12);
    EXPECT_EQ(reopened->takeNumberText(), QStringLiteral("2"));
    EXPECT_FALSE(reopened->cutInterruptedTakeTimeUnknown(takeUUID));  // nothing left to end
}

TEST_F(InterruptedTake, NothingIsEndedWhileATakeRolls) {
    auto reopened = interruptAt(QTime(10, 0, 0));
    // Rolling starts the next take. While it rolls, both ways of ending take 1 are refused and
    // take 1 stays interrupted.
    reopened->rollCamera(1);  // the next take
    EXPECT_FALSE(reopened->endInterruptedTake(takeUUID, QStringLiteral("10:04:30")));
    EXPECT_FALSE(reopened->cutInterruptedTakeTimeUnknown(takeUUID));
    EXPECT_EQ(reopened->interruptedTakes().size(), 1);
    // Cuts the second take so the window ends with no take rolling.
    reopened->rollCamera(1);
}

}  // namespace
}  // namespace kestrix::test
