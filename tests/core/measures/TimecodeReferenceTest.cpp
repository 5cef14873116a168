/*
 * Checks TimecodeReference: validation of typed timecode fields and the order in which its
 * messages are chosen, conversion of fields to seconds since midnight, and storing a reference in
 * UserDefaults. The start's whole seconds go under TQBTimecodeStart and its milliseconds under a
 * separate key. The fixture builds UserDefaults on a file in a QTemporaryDir and builds reference_
 * on it. Later tests take currentTimecode at chosen instants, check that readings never move the
 * stored start or fields, and check the label's text and colour.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "measures/TimecodeKeys.h"
#include "measures/TimecodeReference.h"
#include "measures/TimecodeType.h"
#include "settings/UserDefaults.h"

namespace kestrix {
namespace {

// Each frame limit is one below the frame rate; 24 drop frame alone accepts frame 24 without a
// message.
const QString kFramesTo23 = QStringLiteral("Frames must be from 0 to 23.");
const QString kFramesTo24 = QStringLiteral("Frames must be from 0 to 24.");
const QString kFramesTo29 = QStringLiteral("Frames must be from 0 to 29.");
const QString kStartOfMinute = QStringLiteral(
    "If the timecode is at the start of a minute and it is not a tenth minute, the frames cannot be 00 or 01.");
const QString kHours = QStringLiteral("Hours must be from 0 to 24.");
const QString kMinutes = QStringLiteral("Minutes must be from 0 to 59.");
const QString kSeconds = QStringLiteral("Seconds must be from 0 to 59.");

// The QDateTime has no zone given, so it is local time.
QDateTime localTime(int hour, int minute, int second, int msec = 0, QDate day = QDate(2024, 5, 3)) {
    return QDateTime(day, QTime(hour, minute, second, msec));
}

class TimecodeReferenceTest : public ::testing::Test {
protected:
    QString settingsPath() const { return directory_.filePath(QStringLiteral("defaults.ini")); }

    QTemporaryDir directory_;
    // Members are built in declaration order: directory_ must exist before settingsPath() is used
    // here, and defaults_ before reference_.
    UserDefaults defaults_{settingsPath()};
    TimecodeReference reference_{defaults_};
};

struct ValidationCase {
    const char* what;
    int type, hours, minutes, seconds, frames;
    QString message;  // empty when accepted
    // Only frame errors set resetFrames in these tables; hour, minute and second errors leave it
    // false.
    bool resetFrames;
};

TEST(TimecodeValidationTest, RefusesOutOfRangeFieldsInOrder) {
    // Checks come in a fixed order. The frame range comes first, then the dropped-frame rule, then
    // hours, minutes and seconds, so only the first failure's message is returned. Drop-frame
    // types refuse frames 00 and 01 at second 0 of a minute that is not a tenth minute. Hour 24
    // passes, but 25 is refused.
    const ValidationCase cases[] = {
        {"frames 24 at 24 fps", Timecode24FPS, 0, 0, 0, 24, kFramesTo23, true},
        {"frames 24 at 24 drop frame", Timecode24DropFrame, 0, 0, 0, 24, {}, false},
        {"frames 25 at 25 fps", Timecode25FPS, 0, 0, 0, 25, kFramesTo24, true},
        {"frames 30 at 30 fps", Timecode30FPS, 0, 0, 0, 30, kFramesTo29, true},
        {"negative frames", Timecode30DropFrame, 0, 0, 0, -1, kFramesTo29, true},
        {"frame 01 of a dropped second", Timecode30DropFrame, 0, 1, 0, 1, kStartOfMinute, true},
        {"frame 00 of a dropped second at 24 drop frame", Timecode24DropFrame, 0, 1, 0, 0, kStartOfMinute, true},
        {"frame 01 of a tenth minute", Timecode30DropFrame, 0, 10, 0, 1, {}, false},
        {"frame 00 of a minute without drop frame", Timecode24FPS, 0, 1, 0, 0, {}, false},
        {"hours 24", Timecode24FPS, 24, 0, 0, 0, {}, false},
        {"hours 25", Timecode24FPS, 25, 0, 0, 0, kHours, false},
        {"minutes 60", Timecode24FPS, 0, 60, 0, 0, kMinutes, false},
        {"seconds 60", Timecode24FPS, 0, 0, 60, 0, kSeconds, false},
        {"frames before the clock fields", Timecode24FPS, 25, 60, 60, 24, kFramesTo23, true},
        {"dropped frames before hours", Timecode30DropFrame, 25, 1, 0, 0, kStartOfMinute, true},
        {"hours before minutes before seconds", Timecode24FPS, 25, 60, 60, 0, kHours, false},
        {"minutes before seconds", Timecode24FPS, 0, 60, 60, 0, kMinutes, false},
    };
    for (const ValidationCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TimecodeValidation result = TimecodeReference::validate(c.type, c.hours, c.minutes, c.seconds, c.frames);
        EXPECT_EQ(result.accepted, c.message.isEmpty());
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(result.resetFrames, c.resetFrames);
    }
}

// At 30 drop frame, minute 1 second 0 has 28 frames, so 14 frames are half a second; a tenth
// minute keeps all 30, so half a second is 15. At 24 drop frame, 11 frames at a dropped second are
// half a second, while 12 frames are half a second at second 1.
TEST(TimecodeValidationTest, TimeSinceMidnightCountsFramesByTheTypesDivisor) {
    const struct {
        int type;
        TimecodeFields fields;
        double expected;
    } cases[] = {
        {Timecode24FPS, {1, 0, 0, 12}, 3600.5},
        {Timecode25FPS, {0, 0, 0, 5}, 0.2},
        {Timecode30FPS, {0, 0, 1, 15}, 1.5},
        {Timecode30DropFrame, {0, 1, 0, 14}, 60.5},
        {Timecode30DropFrame, {0, 10, 0, 15}, 600.5},
        {Timecode24DropFrame, {0, 1, 0, 11}, 60.5},
        {Timecode24DropFrame, {0, 0, 1, 12}, 1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_DOUBLE_EQ(TimecodeReference::timeSinceMidnightFor(c.type, c.fields), c.expected);
    }
}

TEST_F(TimecodeReferenceTest, SetStoresTheReferenceAndClearRemovesIt) {
    ASSERT_TRUE(reference_.set(localTime(10, 0, 0, 400), Timecode30DropFrame, 1, 1, 0, 14).accepted);
    // sync() writes to the file, so a second UserDefaults on the same path can read what set()
    // stored.
    defaults_.sync();

    UserDefaults reopened(settingsPath());
    TimecodeReference stored(reopened);
    EXPECT_EQ(stored.timecodeType(), Timecode30DropFrame);
    // The 400 ms comes back even though the TQB string stores only whole seconds. The fraction is
    // read from the separate milliseconds key.
    EXPECT_EQ(stored.timecodeStart(), localTime(10, 0, 0, 400));
    EXPECT_EQ(reopened.string(TQBTimecodeStart), QStringLiteral("05/03/2024 10:00:00"));  // whole seconds, as ever
    EXPECT_EQ(stored.referenceFields(), (TimecodeFields{1, 1, 0, 14}));
    // Minute 1 second 0 is a dropped second, so 3660 s plus 14/28 of a second gives 3660.5.
    EXPECT_DOUBLE_EQ(stored.timeSinceMidnight(), 3660.5);

    // clear() removes both start keys and resets the type and fields, so currentTimecode has
    // nothing to read and returns an empty string.
    stored.clear();
    EXPECT_EQ(stored.timecodeType(), TimecodeNotSet);
    EXPECT_FALSE(stored.timecodeStart().has_value());
    EXPECT_FALSE(reopened.contains(TQBTimecodeStart));
    EXPECT_FALSE(reopened.contains(KestrixTimecodeStartMilliseconds));
    EXPECT_EQ(stored.referenceFields(), TimecodeFields{});
    EXPECT_EQ(stored.timeSinceMidnight(), 0.0);
    EXPECT_EQ(stored.currentTimecode(localTime(11, 0, 0)), QString());
}

TEST_F(TimecodeReferenceTest, RefusedSetStoresNothing) {
    // Frame 24 is out of range at 24 fps; the refused set leaves the type unset and writes neither
    // key.
    const TimecodeValidation result = reference_.set(localTime(10, 0, 0), Timecode24FPS, 0, 0, 0, 24);
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(reference_.timecodeType(), TimecodeNotSet);
    EXPECT_FALSE(defaults_.contains(TQBTimecodeStart));
    EXPECT_FALSE(defaults_.contains(TQBTimecodeFramesStart));
}

TEST_F(TimecodeReferenceTest, UnreadableStartReadsAsNotSet) {
    // A start stored in another date format cannot be read, so the reference has no start.
    defaults_.setValue(TQBTimecodeStart, QStringLiteral("2024-05-03 10:00"));
    EXPECT_FALSE(reference_.timecodeStart().has_value());
}

TEST_F(TimecodeReferenceTest, CurrentTimecodeAddsTheElapsedTimeToTheTimeOfDay) {
    reference_.set(localTime(10, 0, 0, 400), Timecode24FPS, 1, 0, 0, 0);
    // Start 10:00:00.400 to 10:01:01.900 is 61.5 s. Added to the reference's 3600 s since
    // midnight, that gives 3661.5 s, which is 01:01:01 and 12 frames at 24 fps.
    EXPECT_EQ(reference_.currentTimecode(localTime(10, 1, 1, 900)), QStringLiteral("01:01:01:12"));  // 61.5 s on
    EXPECT_EQ(reference_.referenceFields(), (TimecodeFields{1, 0, 0, 0}));  // never moved at types 1 to 4
}

TEST_F(TimecodeReferenceTest, StartKeepsItsFractionOfASecond) {
    // Set at 10:00:00.9: a whole-second start would put every later timecode
    // 0.9 s (21 frames at 24 fps) late.
    reference_.set(localTime(10, 0, 0, 900), Timecode24FPS, 10, 0, 0, 0);
    // One second after the 0.9 s start is exactly 10:00:01:00, and half a second more is 12
    // frames.
    EXPECT_EQ(reference_.currentTimecode(localTime(10, 0, 1, 900)), QStringLiteral("10:00:01:00"));
    EXPECT_EQ(reference_.currentTimecode(localTime(10, 0, 2, 400)), QStringLiteral("10:00:01:12"));
}

TEST_F(TimecodeReferenceTest, StartWithoutMillisecondsOrWithStaleOnesReadsAsWholeSeconds) {
    reference_.set(localTime(10, 0, 0, 900), Timecode24FPS, 10, 0, 0, 0);
    // Another program moved the whole-second start and left our fraction behind.
    defaults_.setValue(TQBTimecodeStart, QStringLiteral("05/03/2024 11:00:00"));
    // When the whole-second start no longer matches what set() wrote, the stored milliseconds are
    // ignored and the start reads as 11:00:00.000.
    EXPECT_EQ(reference_.timecodeStart(), localTime(11, 0, 0));
    defaults_.remove(KestrixTimecodeStartMilliseconds);
    // With the milliseconds key gone, the start also reads as whole seconds.
    EXPECT_EQ(reference_.timecodeStart(), localTime(11, 0, 0));
}

TEST_F(TimecodeReferenceTest, TwentyFourDropFrameReadingLeavesTheReferenceAlone) {
    reference_.set(localTime(10, 0, 0), Timecode24DropFrame, 23, 59, 59, 23);
    const QDateTime now = localTime(10, 0, 1);

    // 23:59:59:23 plus 24 frames wraps past midnight to 00:00:00:23.
    EXPECT_EQ(reference_.currentTimecode(now), QStringLiteral("00:00:00:23"));  // 23.976 rounds to 24 frames
    EXPECT_EQ(reference_.timecodeStart(), localTime(10, 0, 0));
    EXPECT_EQ(reference_.referenceFields(), (TimecodeFields{23, 59, 59, 23}));
    EXPECT_EQ(reference_.currentTimecode(now), QStringLiteral("00:00:00:23"));
    // A reading at the start instant still counts its one frame.
    EXPECT_EQ(reference_.currentTimecode(localTime(10, 0, 0)), QStringLiteral("00:00:00:00"));
}

// Readings must not drift: however often the timecode is read, the reading at
// an instant is the one a single reading would give.
TEST_F(TimecodeReferenceTest, ManyReadingsOverAnHourAgreeWithOneReadingAtTheEnd) {
    const struct {
        const char* rate;
        int type;
        QString atTheEnd;
    } cases[] = {
        {"24 fps", Timecode24FPS, QStringLiteral("11:00:00:00")},
        {"25 fps", Timecode25FPS, QStringLiteral("11:00:00:00")},
        {"30 fps", Timecode30FPS, QStringLiteral("11:00:00:00")},
        {"30 drop frame", Timecode30DropFrame, QStringLiteral("11:00:00:00")},
        // 3600 s × 23.976 = 86313.6, rounded to 86314 frames of 24 to the second.
        {"24 drop frame", Timecode24DropFrame, QStringLiteral("10:59:56:10")},
    };
    // 1000 readings, one every 3.6 s, are taken across one hour from a start with a 0.9 s
    // fraction.
    constexpr int kReadings = 1000;
    const QDateTime start = localTime(10, 0, 0, 900);
    const QDateTime end = start.addSecs(3600);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        reference_.set(start, c.type, 10, 0, 0, 0);
        QString last;
        // Each case calls set() again on the same reference, which replaces the previous type and
        // start.
        for (int i = 1; i <= kReadings; ++i) last = reference_.currentTimecode(start.addMSecs(3600LL * 1000 * i / kReadings));
        EXPECT_EQ(last, c.atTheEnd);

        // Each type gets its own settings file, so the fresh reference shares no stored state with
        // reference_.
        UserDefaults freshDefaults(directory_.filePath(QStringLiteral("fresh-%1.ini").arg(c.type)));
        TimecodeReference fresh(freshDefaults);
        fresh.set(start, c.type, 10, 0, 0, 0);
        // The last of the many readings must equal one reading at the end from a fresh reference.
        // Earlier readings therefore must not carry anything forward.
        EXPECT_EQ(fresh.currentTimecode(end), last);
        EXPECT_EQ(reference_.timecodeStart(), start);
        // At 24 drop frame, 86314 frames are 3596 s and 10 frames, which gives 10:59:56:10 from
        // 10:00:00:00.
        EXPECT_EQ(reference_.referenceFields(), (TimecodeFields{10, 0, 0, 0}));
    }
}

TEST_F(TimecodeReferenceTest, LabelShowsTheStartColouredByItsDay) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // With no reference set, the label reads "Not set" in white.
    EXPECT_EQ(reference_.timecodeLabel(localTime(9, 0, 0), english).text, QStringLiteral("Not set"));
    EXPECT_EQ(reference_.timecodeLabel(localTime(9, 0, 0), english).colour, TimecodeLabelColour::White);

    reference_.set(localTime(10, 15, 30), Timecode25FPS, 10, 15, 30, 0);
    const TimecodeLabel today = reference_.timecodeLabel(localTime(23, 0, 0), english);
    EXPECT_EQ(today.text, QStringLiteral("Started: 5/3/24 10:15:30"));
    // The label shows the start as a short date and time in the given locale. It is red while the
    // current time is on the start's day.
    EXPECT_EQ(today.colour, TimecodeLabelColour::Red);
    const TimecodeLabel nextDay = reference_.timecodeLabel(localTime(0, 30, 0, 0, QDate(2024, 5, 4)), english);
    EXPECT_EQ(nextDay.text, today.text);
    // On the next day the text stays the same but the colour turns yellow.
    EXPECT_EQ(nextDay.colour, TimecodeLabelColour::Yellow);
}

}  // namespace
}  // namespace kestrix
