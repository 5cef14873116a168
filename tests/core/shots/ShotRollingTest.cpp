/*
 * Drives a shot window through rolling and cutting takes. The tests check take and clip numbering,
 * time and timecode stamps, first-shot times on the day, the stopwatch, failures and the notes
 * sheet. The ShotRolling fixture opens one window on scene 24 with cameras A and B, so most takes
 * produce two clip rows, and it records posted notification names. Every roll and cut goes through
 * rollCamera: the first press of a type rolls and the next press cuts, with the fixture's clock
 * moved between presses.
 */
#include <gtest/gtest.h>

#include "ShotFixture.h"
#include "measures/MeasureText.h"
#include "shots/AfterTakeNotes.h"
#include "ui/NotificationNames.h"

namespace kestrix::test {
namespace {

class ShotRolling : public ShotFixture {
protected:
    void SetUp() override {
        addScene(QStringLiteral("24"));
        today = addDay(1, QDate(2025, 3, 3));
        window = openWindow(today);
        ASSERT_TRUE(window->addSceneToShot(QStringLiteral("24")));  // camera A
        ASSERT_TRUE(window->addCameraLineCopyingTakes(false));      // camera B
        connect();
    }

    // Only names are kept, so tests can count notifications such as the first-shot ones.
    void connect() {
        QObject::connect(&env.notifications, &NotificationCenter::posted,
                         [this](const QString& name, const QVariant&) { posted << name; });
    }

    QString today;
    std::unique_ptr<ShotWindowController> window;
    QStringList posted;
};

TEST_F(ShotRolling, AFreshTakeIsRolledThenEachRollMakesTheNextTakeAndClipNumbersPerCamera) {
    rollAndCut(*window, 12);
    EXPECT_EQ(window->takeList().size(), 2);  // take 1 reused: one clip per camera
    // Each later roll starts a new take. Each camera numbers its own clips from 1, so A and B
    // share a clip number within a take.
    rollAndCut(*window, 12);
    rollAndCut(*window, 12);
    QStringList takes;
    for (const CompleteClip& row : window->takeList()) takes << row.displayTakeNumber(false) + row.cameraTitle;
    EXPECT_EQ(takes, (QStringList{QStringLiteral("1A"), QStringLiteral("1B"), QStringLiteral("2A"), QStringLiteral("2B"),
                                  QStringLiteral("3A"), QStringLiteral("3B")}));
    EXPECT_EQ(column(*window, "clipNumber"),
              (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2"),
                           QStringLiteral("3"), QStringLiteral("3")}));
    // After the third cut the window stays on take 3 until the next roll.
    EXPECT_EQ(window->takeNumberText(), QStringLiteral("3"));
}

TEST_F(ShotRolling, TheTimecodeIsReadOncePerPressAndEveryCameraGetsTheSameText) {
    // Half a second past 10:15:30 is 12.5 frames at 25 fps, shown as frame 12. The cut 7.25 s
    // later lands at 10:15:37.75, which is 18.75 frames, shown as 18.
    now = QDateTime(QDate(2025, 3, 3), QTime(10, 15, 30, 500));
    window->rollCamera(1);
    // One reading per press, however many cameras share it.
    EXPECT_EQ(timecodeReadings, 1);
    advance(7.25);
    window->rollCamera(1);
    EXPECT_EQ(timecodeReadings, 2);
    EXPECT_EQ(column(*window, "timecodeIn"), (QStringList{QStringLiteral("10:15:30:12"), QStringLiteral("10:15:30:12")}));
    EXPECT_EQ(column(*window, "timecodeOut"), (QStringList{QStringLiteral("10:15:37:18"), QStringLiteral("10:15:37:18")}));
    // Date-time stamps drop the fraction of a second, while the recorded time keeps it.
    EXPECT_EQ(column(*window, "startDateTime").first(), QStringLiteral("03/03/2025 10:15:30"));
    EXPECT_EQ(column(*window, "endDateTime").first(), QStringLiteral("03/03/2025 10:15:37"));
    EXPECT_DOUBLE_EQ(window->takeList().first().recordedTime(), 7.25);
}

TEST_F(ShotRolling, RollingWithoutTimecodeWarnsOncePerWindowAndStampsNoTimecode) {
    // Timecode is turned off before the window is reopened on its current take, so the warning
    // belongs to the new window.
    timecodeSet = false;
    window = openWindow(today, QStringLiteral("SHOT"), window->currentTake()->uuid());
    // Counts every dialog titled No Timecode shown so far.
    const auto warnings = [this] {
        int count = 0;
        for (const ScriptedUserInterface::Shown& shown : env.ui.shown()) count += shown.title == QStringLiteral("No Timecode");
        return count;
    };
    rollAndCut(*window, 12);
    rollAndCut(*window, 12);
    // Two takes take four presses and give one warning for this window.
    EXPECT_EQ(warnings(), 1);
    EXPECT_EQ(column(*window, "timecodeIn"), QStringList(4, QString()));
    // The second take rolled at 08:00:42, after 12 seconds of the first take and 30 seconds after
    // its cut, so the clock stamp is still written without timecode.
    EXPECT_EQ(column(*window, "startDateTime").last(), QStringLiteral("03/03/2025 08:00:42"));  // stamped all the same

    const auto another = openWindow(today);
    ASSERT_TRUE(another->addSceneToShot(QStringLiteral("24")));
    rollAndCut(*another, 12);
    // A new window warns again on its first roll.
    EXPECT_EQ(warnings(), 2);
}

TEST_F(ShotRolling, AContinuousRunKeepsTheTakeAndRepeatsTheClipNumbers) {
    rollAndCut(*window, 12);
    rollAndCut(*window, 12);
    // After a cut, the window allows a continuous roll.
    EXPECT_TRUE(window->continuousRollEnabled());
    // Roll type 3 starts run 2 of take 2 instead of a new take.
    rollAndCut(*window, 40, 3);
    QStringList rows;
    for (const CompleteClip& row : window->takeList())
        rows << QStringLiteral("%1%2 #%3").arg(row.displayTakeNumber(true), row.cameraTitle,
                                             row.clip.text(QStringLiteral("clipNumber")));
    // displayTakeNumber(true) adds the run after a dot. The run reuses take 2's clip numbers, so A
    // and B each show #2 twice.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("1.1A #1"), QStringLiteral("1.1B #1"), QStringLiteral("2.1A #2"),
                                 QStringLiteral("2.1B #2"), QStringLiteral("2.2A #2"), QStringLiteral("2.2B #2")}));
    EXPECT_EQ(window->runCount(), 2);
    // The run is marked in the take note, and the window title ends with the take and run.
    EXPECT_TRUE(window->takeNote().endsWith(QStringLiteral("\nRun 2\n")));
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("24 Take:2 Run:2"))) << window->windowTitle().toStdString();
    rollAndCut(*window, 12);  // a regular roll numbers on from the run
    // mid(6) keeps only the two rows of the new take.
    EXPECT_EQ(column(*window, "clipNumber").mid(6), (QStringList{QStringLiteral("3"), QStringLiteral("3")}));
}

TEST_F(ShotRolling, TheFirstClipOfACameraNumbersOnFromTheHighestOfItsType) {
    setSetting(keys::NewShotKeepsCamerasFlag, QStringLiteral("0"));  // each new setup starts with camera A alone
    rollAndCut(*window, 12);
    rollAndCut(*window, 12);
    // Queues a Yes for the confirmation that setupNewShot asks for.
    env.ui.answerButton(QStringLiteral("Yes"));
    window->setupNewShot();
    ASSERT_EQ(window->cameras().size(), 1);
    // Camera A's next clip is set to 41, above the 2 it had reached.
    window->setNextClipNumber(window->cameras().first().uuid(), QStringLiteral("41"));
    rollAndCut(*window, 5);
    rollAndCut(*window, 5);
    EXPECT_EQ(column(*window, "clipNumber"), (QStringList{QStringLiteral("41"), QStringLiteral("42")}));
    env.ui.answerButton(QStringLiteral("Yes"));
    window->setupNewShot();
    window->addCameraLineCopyingTakes(false);
    rollAndCut(*window, 5);
    // A continues from its own 42 to 43. The added camera B, whose highest clip was 2, starts at
    // 3.
    EXPECT_EQ(column(*window, "clipNumber"), (QStringList{QStringLiteral("43"), QStringLiteral("3")}));
}

TEST_F(ShotRolling, APickUpRollMakesAPickUpTake) {
    rollAndCut(*window, 12);
    rollAndCut(*window, 12, 2);
    // Roll type 2 makes a pick-up take, shown with " PU" and typed as the production's default
    // pick-up take type.
    EXPECT_EQ(window->takeNumberText(), QStringLiteral("2 PU"));
    EXPECT_EQ(window->currentTake()->text(QStringLiteral("takeTypeUUID")),
              production().record().text(QStringLiteral("defaultPickUpTakeTypeUUID")));
}

TEST_F(ShotRolling, FirstShotTimesAreWrittenOnceEach) {
    struct Case {
        // Each case sets the day's lunch and dinner in-times; the roll after that writes only the
        // column named in the case.
        const char* lunchIn;
        const char* dinnerIn;
        const char* column;  // written by the first roll after the meal is in
    };
    const Case cases[] = {
        {"", "", "firstShotTime"},
        {"2025-03-03T12:30:00.000Z", "", "firstShotAfterLunchTime"},
        {"2025-03-03T12:30:00.000Z", "2025-03-03T18:30:00.000Z", "firstShotAfterDinnerTime"},
    };
    const QStringList columns{QStringLiteral("firstShotTime"), QStringLiteral("firstShotAfterLunchTime"),
                              QStringLiteral("firstShotAfterDinnerTime")};
    // The cases run in order on the same day, so a later case also checks that columns written by
    // earlier cases keep their values.
    for (const Case& c : cases) {
        Record stored = day(today);
        stored.setValue(QStringLiteral("timeInLunch"), QString::fromLatin1(c.lunchIn));
        stored.setValue(QStringLiteral("timeInDinner"), QString::fromLatin1(c.dinnerIn));
        production().save(stored);
        const Record before = day(today);
        posted.clear();
        // Two roll-and-cuts take 80 seconds (10 + 30 each), so the first roll was at now minus 80.
        rollAndCut(*window, 10);
        rollAndCut(*window, 10);  // a second roll changes nothing
        const Record after = day(today);
        const QString expected = QString::fromLatin1(c.column);
        for (const QString& column : columns) {
            if (column == expected) {
                // The stored value is transport-format text, parsed back to compare it with the
                // first roll's time.
                EXPECT_EQ(MeasureText::dateFromTransportTimeString(after.text(column)),
                          std::optional<QDateTime>(now.addSecs(-80)))
                    << c.column;
            } else {
                EXPECT_EQ(after.text(column), before.text(column)) << column.toStdString();
            }
        }
        // Each first-shot column has its own notification, which must be posted exactly once per
        // case.
        const QString notification = expected == QLatin1String("firstShotTime") ? QStringLiteral("FirstShotNotification")
                                     : expected == QLatin1String("firstShotAfterLunchTime")
                                         ? QStringLiteral("FirstShotAfterLunchNotification")
                                         : QStringLiteral("FirstShotAfterDinnerNotification");
        EXPECT_EQ(posted.count(notification), 1) << c.column;
    }
}

TEST_F(ShotRolling, AWildTrackNeverSetsTheFirstShot) {
    // A window on the Wild Track shot type.
    auto wildTrack = openWindow(today, QStringLiteral("Wild Track"));
    EXPECT_TRUE(wildTrack->isWildTrack());
    // Wild tracks offer no camera adding.
    EXPECT_FALSE(wildTrack->addCameraVisible());
    rollAndCut(*wildTrack, 30);
    EXPECT_EQ(day(today).text(QStringLiteral("firstShotTime")), QString());
    ASSERT_EQ(wildTrack->takeList().size(), 1);  // its sound line
    EXPECT_DOUBLE_EQ(wildTrack->takeList().first().recordedTime(), 30.0);
    // The slate WT1 and the description "New Wild Track" come from the shot type.
    EXPECT_EQ(wildTrack->slate(), QStringLiteral("WT1"));
    EXPECT_EQ(wildTrack->currentShot()->text(QStringLiteral("description")), QStringLiteral("New Wild Track"));
}

TEST_F(ShotRolling, RecordedTimeByClockOrByStopwatch) {
    struct Case {
        // Each case gives the flag, the stopwatch seconds and the expected recorded time. With the
        // flag off, the clock's 25 s is kept even when the watch read 21.5; only flag "1" with a
        // reading uses the watch.
        const char* flag;
        double stopwatchSeconds;  // 0: the stopwatch is not used
        double expected;
    };
    const Case cases[] = {{"0", 0, 25.0}, {"1", 0, 25.0}, {"1", 21.5, 21.5}, {"0", 21.5, 25.0}};
    for (const Case& c : cases) {
        setSetting(keys::UseStopWatchForTakeTimeFlag, QString::fromLatin1(c.flag));
        // Resetting the watch keeps one case's reading out of the next.
        window->resetStopwatch();
        window->rollCamera(1);
        if (c.stopwatchSeconds > 0) {
            window->startStopStopwatch();
            advance(c.stopwatchSeconds);
            window->startStopStopwatch();
            if (QLatin1String(c.flag) == QLatin1String("1")) {  // written at once when the watch stops
                EXPECT_DOUBLE_EQ(clip(window->takeList().last().clip.uuid()).real(QStringLiteral("recordedTime")),
                                 c.stopwatchSeconds);
            }
            // The clock still runs 25 s in total between roll and cut, so only the source of the
            // time differs.
            advance(25 - c.stopwatchSeconds);
        } else {
            advance(25);
        }
        window->rollCamera(1);
        advance(30);
        // currentTakeRows gives the take-list indices of the take just cut, so each camera's row
        // is checked.
        for (int row : window->currentTakeRows())
            EXPECT_DOUBLE_EQ(window->takeList()[row].recordedTime(), c.expected) << c.flag << " " << c.stopwatchSeconds;
    }
}

TEST_F(ShotRolling, ACutBeforeTheRollIsReportedAndTheTakeIsKept) {
    window->rollCamera(1);
    advance(-90);  // the computer's clock was set back
    // The cut comes 90 seconds before the roll.
    window->rollCamera(1);
    const auto* shown = env.ui.last();
    ASSERT_NE(shown, nullptr);
    // The cut is still stored, and a Seconds Negative dialog is shown.
    EXPECT_EQ(shown->title, QStringLiteral("Seconds Negative"));
    EXPECT_EQ(shown->message, QStringLiteral("Seconds are negative"));
    EXPECT_DOUBLE_EQ(window->takeList().first().recordedTime(), -90.0);  // stored as measured
    advance(300);
    rollAndCut(*window, 10);
    EXPECT_EQ(window->takeNumberText(), QStringLiteral("2"));  // take 1 is not rolled over
    // Take 1 keeps its 08:00:00 start.
    EXPECT_EQ(column(*window, "startDateTime").first(), QStringLiteral("03/03/2025 08:00:00"));
}

TEST_F(ShotRolling, ARollIsOnDiskBeforeTheCutAndSurvivesACrash) {
    now = QDateTime(QDate(2025, 3, 3), QTime(9, 41, 7));
    window->rollCamera(1);
    // The rolled take and both of its clip UUIDs are noted before everything is dropped.
    const QString takeUUID = window->currentTake()->uuid();
    QStringList clipUUIDs;
    for (const CompleteClip& row : window->takeList()) clipUUIDs << row.clip.uuid();
    // The power goes: nothing is cut, closed or saved.
    window.reset();
    document.reset();

    // Reopening the file shows what the roll wrote straight away.
    document = env.open(QStringLiteral("Shots.kestrixss"));
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(clipUUIDs.size(), 2);
    for (const QString& uuid : clipUUIDs) {
        const Record stored = clip(uuid);
        EXPECT_EQ(stored.text(QStringLiteral("startDateTime")), QStringLiteral("03/03/2025 09:41:07"));
        // A whole second gives frame 00.
        EXPECT_EQ(stored.text(QStringLiteral("timecodeIn")), QStringLiteral("09:41:07:00"));
        EXPECT_EQ(stored.text(QStringLiteral("clipNumber")), QStringLiteral("1"));
        EXPECT_EQ(stored.text(QStringLiteral("endDateTime")), QString());
    }
    // The same roll wrote the day's first shot.
    EXPECT_FALSE(day(today).text(QStringLiteral("firstShotTime")).isEmpty());

    // Reopened on the interrupted take, the next roll starts take 2 and
    // leaves the stamps of take 1 alone.
    window = openWindow(today, QStringLiteral("SHOT"), takeUUID);
    advance(120);
    rollAndCut(*window, 10);
    EXPECT_EQ(window->takeNumberText(), QStringLiteral("2"));
    for (const QString& uuid : clipUUIDs)
        EXPECT_EQ(clip(uuid).text(QStringLiteral("startDateTime")), QStringLiteral("03/03/2025 09:41:07"));
}

TEST_F(ShotRolling, TheWindowRefusesToCloseWhileATakeRolls) {
    window->rollCamera(1);
    // While a take rolls, the take button reads CUT, and the other roll types and the setup
    // controls are disabled.
    EXPECT_TRUE(window->takeRolling());
    EXPECT_EQ(window->rollButtonTitle(RollType::Take), QStringLiteral("CUT"));
    EXPECT_FALSE(window->rollButtonEnabled(RollType::PickUp));
    EXPECT_FALSE(window->setupControlsEnabled());
    // Asking to close is refused, with a dialog explaining that a take is rolling.
    EXPECT_FALSE(window->windowShouldClose());
    EXPECT_TRUE(env.ui.last()->message.startsWith(QStringLiteral("A take is currently rolling.")));
    // Adding a camera and starting a new setup are refused as well.
    EXPECT_FALSE(window->cameraAdd());
    EXPECT_FALSE(window->setupNewShot());
    window->rollCamera(2);  // any roll button cuts
    EXPECT_FALSE(window->takeRolling());
    EXPECT_TRUE(window->windowShouldClose());
}

TEST_F(ShotRolling, AFailedRollIsReportedAndStoresNothing) {
    // An SQLite trigger aborts every update of tblClip, so the start stamps the roll writes to the
    // existing clip rows fail.
    production().database().execute(QStringLiteral(
        "CREATE TRIGGER refuseClips BEFORE UPDATE ON tblClip BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"));
    window->rollCamera(1);
    // The failed roll shows an Error dialog naming the step and the database error, and leaves the
    // window not rolling.
    EXPECT_FALSE(window->takeRolling());
    ASSERT_NE(env.ui.last(), nullptr);
    EXPECT_EQ(env.ui.last()->title, QStringLiteral("Error"));
    EXPECT_TRUE(env.ui.last()->message.startsWith(
        QStringLiteral("Shot Window, rollCamera:start rolling\n\nname:DatabaseError\nreason:")))
        << env.ui.last()->message.toStdString();
    // Nothing is written: no first shot, and both rows still have no start.
    EXPECT_EQ(day(today).text(QStringLiteral("firstShotTime")), QString());
    EXPECT_EQ(column(*window, "startDateTime"), (QStringList{QString(), QString()}));
    production().database().execute(QStringLiteral("DROP TRIGGER refuseClips"));
    rollAndCut(*window, 10);
    // With the trigger gone, the roll uses take 1, since the failed roll left nothing behind.
    EXPECT_EQ(window->takeNumberText(), QStringLiteral("1"));
}

TEST_F(ShotRolling, InsertTimecodeAndTimestampIntoTheTakeNotes) {
    now = QDateTime(QDate(2025, 3, 3), QTime(14, 2, 9));
    window->setTakeNote(QStringLiteral("Boom in shot"));
    // Timestamp and timecode are each appended after a comma with a trailing space, and written to
    // the take's record.
    window->insertTimestamp();
    window->insertTimecode();
    const QString expected = QStringLiteral("Boom in shot,14:02:09 ,14:02:09:00 ");
    EXPECT_EQ(window->takeNote(), expected);
    EXPECT_EQ(production().get(QStringLiteral("tblTake"), window->currentTake()->uuid())->text(QStringLiteral("takeNote")),
              expected);
    window->clearCurrentNote();
    // On an empty note, no comma comes first.
    window->insertTimestamp();
    EXPECT_EQ(window->takeNote(), QStringLiteral("14:02:09 "));
    EXPECT_EQ(window->takeNotesTitle(), QStringLiteral("Notes for 24 Take 1"));
}

TEST_F(ShotRolling, AfterEveryCutTheNotesSheetOpensOnTheTakesClips) {
    std::shared_ptr<AfterTakeNotes> sheet;
    // The handler receives the notes sheet after each cut.
    window->setAfterTakeNotesHandler([&](std::shared_ptr<AfterTakeNotes> notes) { sheet = notes; });
    window->setTakeNote(QStringLiteral("Great energy"));
    rollAndCut(*window, 10);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->rows().size(), 2);
    EXPECT_EQ(sheet->rows()[1].cameraTitle, QStringLiteral("B"));
    // Status, MOS and the copied take note apply to every row, while tail sticks apply only to the
    // row given, 1 for camera B. done writes them all to the clips.
    sheet->setStatus(QStringLiteral("Circle"));
    sheet->setMOS(true);
    sheet->copyTakeNotes();
    sheet->setRowTailSticks(1, true);
    sheet->done();
    EXPECT_EQ(column(*window, "clipStatus"), (QStringList{QStringLiteral("Circle"), QStringLiteral("Circle")}));
    EXPECT_EQ(column(*window, "selectComments"), (QStringList{QStringLiteral("Great energy"), QStringLiteral("Great energy")}));
    EXPECT_EQ(column(*window, "mOSFlag"), (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_EQ(column(*window, "tailSlate"), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(sheet->status(), QStringLiteral("Circle"));
}

TEST_F(ShotRolling, ANewCameraCanCopyTheRecordedTakes) {
    for (int take = 0; take < 3; ++take) rollAndCut(*window, 10);
    // Queues YES for the question whether the new camera should copy the recorded takes.
    env.ui.answerButton(QStringLiteral("YES"));
    ASSERT_TRUE(window->cameraAdd());
    // Camera C's rows must match A's clip numbers, timecodes and recorded times, one row per take.
    QStringList cameraC;
    for (const CompleteClip& row : window->takeList())
        if (row.cameraTitle == QLatin1String("C"))
            cameraC << QStringLiteral("%1 %2 %3").arg(row.clip.text(QStringLiteral("clipNumber")),
                                                    row.clip.text(QStringLiteral("timecodeIn")),
                                                    QString::number(row.recordedTime()));
    QStringList cameraA;
    for (const CompleteClip& row : window->takeList())
        if (row.cameraTitle == QLatin1String("A"))
            cameraA << QStringLiteral("%1 %2 %3").arg(row.clip.text(QStringLiteral("clipNumber")),
                                                    row.clip.text(QStringLiteral("timecodeIn")),
                                                    QString::number(row.recordedTime()));
    EXPECT_EQ(cameraC, cameraA);
    EXPECT_EQ(cameraC.size(), 3);
    EXPECT_TRUE(posted.contains(QStringLiteral("KestrixCamerasChangedInShotWindowNotification")));
    // Deleting it asks first; the last camera cannot be deleted.
    env.ui.answerButton(QStringLiteral("YES"));
    // Deletes C, then B; deleting A, now the only camera, is refused.
    EXPECT_TRUE(window->deleteCameraFromShot(window->cameras().last().uuid()));
    env.ui.answerButton(QStringLiteral("YES"));
    EXPECT_TRUE(window->deleteCameraFromShot(window->cameras().last().uuid()));
    EXPECT_FALSE(window->deleteCameraFromShot(window->cameras().first().uuid()));
    EXPECT_EQ(window->cameras().size(), 1);
    // After both deletions, three rows remain, one per take for A.
    EXPECT_EQ(window->takeList().size(), 3);
}

TEST_F(ShotRolling, PreviousNextAndNewTakes) {
    rollAndCut(*window, 10);
    rollAndCut(*window, 10);
    // From take 2 the window goes back to take 1; there is no take before it.
    EXPECT_TRUE(window->takePrevious());
    EXPECT_EQ(window->takeNumberText(), QStringLiteral("1"));
    EXPECT_FALSE(window->takePrevious());
    EXPECT_TRUE(window->takeNext());
    // takeNew makes take 3, which allows no continuous roll before it has been rolled.
    EXPECT_TRUE(window->takeNew());
    EXPECT_EQ(window->takeNumberText(), QStringLiteral("3"));
    EXPECT_FALSE(window->continuousRollEnabled());
    // Take 3 already has a row per camera, six rows in all.
    EXPECT_EQ(window->takeList().size(), 6);
    rollAndCut(*window, 10);  // rolls the new, empty take 3
    EXPECT_EQ(window->takeList().size(), 6);
    // The title is the production title followed by the scene and take.
    EXPECT_EQ(window->windowTitle(), production().title() + QStringLiteral(" - 24 Take:3"));
}

}  // namespace
}  // namespace kestrix::test
