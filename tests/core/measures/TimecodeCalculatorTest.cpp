/*
 * Checks TimecodeCalculator's fixed-rate conversions from seconds since midnight, and the 24
 * drop-frame advance of a reference. calculate() sends each table case to the call for its type.
 * The second test compares advance24DropFrame with a plain frame-by-frame counter. It feeds that
 * counter the count from frameCount24DropFrame, so both must end on the same fields for every
 * start and elapsed time.
 */
#include <gtest/gtest.h>

#include "measures/TimecodeCalculator.h"
#include "measures/TimecodeType.h"

namespace kestrix {
namespace {

// Types 1 to 4 read `input` as seconds since midnight; type 5 advances
// `reference` by `input` elapsed seconds.
struct CalculatorCase {
    const char* what;
    int type;
    double input;
    TimecodeFields reference;
    const char* expected;
};

// Any type not listed, here Timecode24DropFrame, goes to the advance path. It works on a copy, so
// the table's reference fields stay unchanged.
QString calculate(const CalculatorCase& c) {
    switch (c.type) {
        case Timecode24FPS: return TimecodeCalculator::calc24FPS(c.input);
        case Timecode25FPS: return TimecodeCalculator::calc25FPS(c.input);
        case Timecode30FPS: return TimecodeCalculator::calc30FPS(c.input);
        case Timecode30DropFrame: return TimecodeCalculator::calc30DropFrame(c.input);
        default: {
            TimecodeFields fields = c.reference;
            TimecodeCalculator::advance24DropFrame(fields, c.input);
            return TimecodeCalculator::timecodeText(fields);
        }
    }
}

TEST(TimecodeCalculatorTest, CalculatesEachTypeIncludingItsEdges) {
    // Worked cases: at 24 fps, 3661.5 s is 1 h 1 m 1 s plus 0.5 × 24 = 12 frames; at 25 fps, 12.5
    // frames are truncated to 12. For 24 drop frame, 60 s × 23.976 = 1438.56 rounds to 1439
    // frames, which is 59 s and 23 frames. Also 3700 s from 23:00 gives 88711 frames, which is
    // 3696 s and 7 frames, and 24:01:36 wraps to 00:01:36:07. Elapsed times of 0 or 0.02 s still
    // advance one frame.
    const CalculatorCase cases[] = {
        {"24 fps truncates half a second to frame 12", Timecode24FPS, 3661.5, {}, "01:01:01:12"},
        {"25 fps truncates 12.5 frames", Timecode25FPS, 3661.5, {}, "01:01:01:12"},
        {"30 fps", Timecode30FPS, 3661.5, {}, "01:01:01:15"},
        {"hours are not wrapped at 24", Timecode24FPS, 90000.0, {}, "25:00:00:00"},
        {"drop frame spreads second 0 of minute 1 over 28 frames", Timecode30DropFrame, 60.5, {}, "00:01:00:16"},
        {"drop frame keeps every frame in a tenth minute", Timecode30DropFrame, 600.5, {}, "00:10:00:15"},
        {"drop frame keeps every frame after second 0", Timecode30DropFrame, 61.5, {}, "00:01:01:15"},
        {"drop frame never shows frame 00 at a dropped second", Timecode30DropFrame, 60.0, {}, "00:01:00:02"},
        {"24 drop frame wraps the day", Timecode24DropFrame, 0.01, {23, 59, 59, 23}, "00:00:00:00"},
        {"24 drop frame advances one frame for no elapsed time", Timecode24DropFrame, 0.0, {23, 59, 59, 23},
         "00:00:00:00"},
        {"24 drop frame rounds 23.976 frames to 24", Timecode24DropFrame, 1.0, {1, 0, 0, 0}, "01:00:01:00"},
        {"24 drop frame raises 0.48 frames to one", Timecode24DropFrame, 0.02, {1, 0, 0, 0}, "01:00:00:01"},
        {"24 drop frame loses a frame a minute", Timecode24DropFrame, 60.0, {0, 0, 0, 0}, "00:00:59:23"},
        {"24 drop frame set at frame 24 moves to the next second", Timecode24DropFrame, 0.01, {10, 0, 0, 24},
         "10:00:01:00"},
        {"24 drop frame set at hour 24 wraps on its next hour", Timecode24DropFrame, 0.01, {24, 59, 59, 23},
         "00:00:00:00"},
        {"24 drop frame over an hour past midnight", Timecode24DropFrame, 3700.0, {23, 0, 0, 0}, "00:01:36:07"},
    };
    for (const CalculatorCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(calculate(c), QLatin1String(c.expected));
    }
}

// The rule as written: one frame at a time, each field going back to 0 when it
// reaches its limit.
TimecodeFields advanceFrameByFrame(TimecodeFields fields, qint64 count) {
    for (qint64 i = 0; i < count; ++i) {
        if (++fields.frames < 24) continue;
        fields.frames = 0;
        if (++fields.seconds < 60) continue;
        fields.seconds = 0;
        if (++fields.minutes < 60) continue;
        fields.minutes = 0;
        // The >= makes a reference at hour 24 go to 0 on its next hour carry, rather than reaching
        // 25.
        if (++fields.hours >= 24) fields.hours = 0;
    }
    return fields;
}

TEST(TimecodeCalculatorTest, TwentyFourDropFrameAdvanceMatchesCountingFrameByFrame) {
    const TimecodeFields references[] = {{23, 59, 59, 23}, {10, 0, 0, 24}, {24, 59, 59, 23}, {12, 34, 56, 7}};
    // 90000 s is longer than a day, so the comparison also covers wrapping past midnight. That
    // case is counted one frame at a time, about 2.16 million steps.
    const double elapsedTimes[] = {0.0, 0.02, 1.0, 60.0, 3700.0, 90000.0};
    for (const TimecodeFields& reference : references) {
        for (double elapsed : elapsedTimes) {
            SCOPED_TRACE(TimecodeCalculator::timecodeText(reference).toStdString() + " + "
                         + std::to_string(elapsed));
            TimecodeFields advanced = reference;
            TimecodeCalculator::advance24DropFrame(advanced, elapsed);
            const TimecodeFields expected =
                advanceFrameByFrame(reference, TimecodeCalculator::frameCount24DropFrame(elapsed));
            EXPECT_EQ(TimecodeCalculator::timecodeText(advanced), TimecodeCalculator::timecodeText(expected));
        }
    }
}

}  // namespace
}  // namespace kestrix
