/*
 * Checks Stopwatch's readout formatting and its start, stop, reset and restart cycle.
 * StopwatchRunTest gives the watch a clock lambda that returns now_. at() moves now_ to a set
 * offset from start_, so each reading is fixed and needs no real waiting.
 */
#include <gtest/gtest.h>

#include "measures/Stopwatch.h"

namespace kestrix {
namespace {

TEST(StopwatchTest, ReadoutTruncatesWhileRunningAndRoundsWhenStopped) {
    const struct {
        double elapsed;
        bool rounded;
        const char* expected;
    } cases[] = {
        {59.5, true, "59.50"},
        {60.0, true, "1:00.00"},
        {723.25, true, "12:03.25"},
        {723.25, false, "12:03.25"},
        {3725.5, false, "62:05.50"},
        {0.296, false, "0.29"},
        {0.296, true, "0.30"},
        {1.999, false, "1.99"},
        {1.999, true, "2.00"},       // 99.9 hundredths round into the next second
        {59.996, true, "1:00.00"},   // ... and into the next minute
        {0.0, false, "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elapsed);
        EXPECT_EQ(Stopwatch::readout(c.elapsed, c.rounded), QLatin1String(c.expected));
    }
}

class StopwatchRunTest : public ::testing::Test {
protected:
    // Offsets are rounded to whole milliseconds, so 59.5 gives 59500 ms after start_.
    void at(double seconds) { now_ = start_.addMSecs(qRound64(seconds * 1000.0)); }

    const QDateTime start_{QDate(2024, 5, 3), QTime(9, 0, 0)};
    QDateTime now_ = start_;
    // The lambda reads now_ through this each time it is called, so moves made by at() show in
    // later readings. start_ and now_ are declared first, so they are initialized before the watch
    // is built.
    Stopwatch watch_{[this] { return now_; }};
};

TEST_F(StopwatchRunTest, StartsStopsAndResumesWhereItStopped) {
    // An unstarted watch shows the whole-seconds form 0:00, not the hundredths form.
    EXPECT_EQ(watch_.readoutText(), QStringLiteral("0:00"));
    watch_.startStop();
    EXPECT_TRUE(watch_.isRunning());
    EXPECT_EQ(watch_.startStopTitle(), QStringLiteral("Stop"));
    EXPECT_EQ(watch_.resetRestartTitle(), QStringLiteral("Restart"));
    at(59.5);
    // While running, tick() returns the readout for the current time.
    EXPECT_EQ(watch_.tick(), QStringLiteral("59.50"));

    at(60.0);
    watch_.startStop();
    EXPECT_FALSE(watch_.isRunning());
    EXPECT_EQ(watch_.readoutText(), QStringLiteral("1:00.00"));
    EXPECT_DOUBLE_EQ(watch_.elapsed(), 60.0);
    EXPECT_EQ(watch_.startStopTitle(), QStringLiteral("Start"));
    EXPECT_EQ(watch_.resetRestartTitle(), QStringLiteral("Reset"));

    at(100.0);
    // The watch was stopped at 60 s and resumes at 100 s. At 763.25 it has run 60 + 663.25 =
    // 723.25 s, so the 40 s stopped gap is not counted.
    watch_.startStop();
    at(763.25);
    EXPECT_EQ(watch_.tick(), QStringLiteral("12:03.25"));
}

TEST_F(StopwatchRunTest, ResetClearsAStoppedWatchAndRestartGoesOnFromZero) {
    watch_.startStop();
    at(10.0);
    watch_.startStop();
    // Resetting a stopped watch clears the elapsed time and leaves it stopped.
    watch_.resetRestart();
    EXPECT_EQ(watch_.readoutText(), QStringLiteral("0:00"));
    EXPECT_EQ(watch_.elapsed(), 0.0);
    EXPECT_FALSE(watch_.isRunning());

    at(20.0);
    watch_.startStop();  // after a reset the watch starts from zero
    at(25.0);
    // Restarting a running watch sets elapsed time to zero at 25 s and keeps it running, so at
    // 26.5 it reads 1.50.
    watch_.resetRestart();
    EXPECT_TRUE(watch_.isRunning());
    EXPECT_EQ(watch_.readoutText(), QStringLiteral("0:00"));
    at(26.5);
    EXPECT_EQ(watch_.tick(), QStringLiteral("1.50"));
}

}  // namespace
}  // namespace kestrix
