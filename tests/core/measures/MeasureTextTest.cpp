/*
 * Checks MeasureText's text conversions: durations as minutes and seconds, page counts given in
 * eighths, transport strings for instants and days that must read back to the same value, a stored
 * time shown in a locale, and times typed in many forms placed on a given day. Each test runs a
 * table of inputs through one static call. It compares the result with the expected text, or
 * checks has_value() where the input should be refused.
 */
#include <gtest/gtest.h>

#include <QTimeZone>

#include "measures/MeasureText.h"

namespace kestrix {
namespace {

TEST(MeasureTextTest, DurationTexts) {
    const struct {
        int seconds;
        const char* expected;
    } wholeSeconds[] = {{0, "0:00"}, {125, "2:05"}, {3725, "62:05"}, {-125, "-2:05"}};
    for (const auto& c : wholeSeconds) EXPECT_EQ(MeasureText::stringWithMinSec(c.seconds), QLatin1String(c.expected));

    const struct {
        double seconds;
        const char* expected;
    } hundredths[] = {{0.5, "0:00.50"}, {125.25, "2:05.25"}, {59.999, "1:00.00"}, {-1.5, "-0:01.50"}};
    for (const auto& c : hundredths)
        EXPECT_EQ(MeasureText::stringWithMinSecHundredths(c.seconds), QLatin1String(c.expected));
}

TEST(MeasureTextTest, PageTextsShowWholePagesAndEighths) {
    const struct {
        int eighths;
        const char* expected;
    } cases[] = {{0, "0"}, {3, "3/8"}, {4, "4/8"}, {8, "1"}, {19, "2 3/8"}, {-3, "-3/8"}, {-19, "-2 3/8"}};
    for (const auto& c : cases) EXPECT_EQ(MeasureText::stringWithPages(c.eighths), QLatin1String(c.expected));
}

TEST(MeasureTextTest, StoredClockTimeReadsBackAsTheSameInstant) {
    const QDateTime utc(QDate(2024, 5, 3), QTime(17, 30, 15, 250), Qt::UTC);
    // A UTC instant is written with milliseconds and a trailing Z.
    EXPECT_EQ(MeasureText::timeStringForTransportingFromDate(utc), QStringLiteral("2024-05-03T17:30:15.250Z"));

    // The second instant has no zone, so it is local time; the third is at a fixed +5 h offset.
    // The round trip must give back an equal QDateTime for each of them.
    const QDateTime instants[] = {utc, QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999)),
                                  QDateTime(QDate(2024, 5, 3), QTime(6, 5, 0), QTimeZone(5 * 3600))};
    for (const QDateTime& instant : instants) {
        const QString text = MeasureText::timeStringForTransportingFromDate(instant);
        EXPECT_EQ(MeasureText::dateFromTransportTimeString(text), instant) << text.toStdString();
    }
    // An invalid QDateTime gives an empty string rather than text.
    EXPECT_EQ(MeasureText::timeStringForTransportingFromDate(QDateTime()), QString());
    // A time of day without a date is not a transport string, so nothing comes back.
    EXPECT_FALSE(MeasureText::dateFromTransportTimeString(QStringLiteral("18:30")).has_value());
}

TEST(MeasureTextTest, StoredDateReadsBackAsTheSameDay) {
    const QDate day(2024, 5, 3);
    EXPECT_EQ(MeasureText::dateStringForTransportingFromDate(day), QStringLiteral("2024-05-03"));
    EXPECT_EQ(MeasureText::dateFromTransportDateString(QStringLiteral("2024-05-03")), day);
    // Only the year-month-day form is read, so a slash-separated date is refused.
    EXPECT_FALSE(MeasureText::dateFromTransportDateString(QStringLiteral("05/03/2024")).has_value());
}

TEST(MeasureTextTest, LocalizedTimeShowsTheStoredTimeOfDay) {
    const QString stored = MeasureText::timeStringForTransportingFromDate(QDateTime(QDate(2024, 5, 3), QTime(18, 30)));
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    // The stored local 18:30 reads back as 18:30 in the British 24-hour format.
    EXPECT_EQ(MeasureText::localizedTimeFromString(stored, british), QStringLiteral("18:30"));
    EXPECT_EQ(MeasureText::localizedTimeFromString(QStringLiteral("soon"), british), QString());
}

TEST(MeasureTextTest, TypedTimesInSeveralFormats) {
    const QDate day(2024, 5, 3);
    const struct {
        const char* typed;
        QTime expected;
    } accepted[] = {
        {"18:30", QTime(18, 30)},      {"6:30pm", QTime(18, 30)},    {"6:30 PM", QTime(18, 30)},
        {"6.30 PM", QTime(18, 30)},    {"6:30 p.m.", QTime(18, 30)}, {"1830", QTime(18, 30)},
        {"630", QTime(6, 30)},         {"6pm", QTime(18, 0)},        {"18:30:15", QTime(18, 30, 15)},
        {"  7:05 Am ", QTime(7, 5)},   {"12am", QTime(0, 0)},        {"12:15 pm", QTime(12, 15)},
        {"0:00", QTime(0, 0)},         {"18", QTime(18, 0)},
    };
    // Accepted forms include 24-hour and 12-hour times, dot separators, dotted or mixed-case
    // am/pm, surrounding spaces, and bare digits. "630" is 6:30, "1830" is 18:30, and a lone "18"
    // is an hour. "12am" is midnight and "12:15 pm" is just after noon.
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(MeasureText::timeFromStringMultipleFormats(QLatin1String(c.typed), day), QDateTime(day, c.expected));
    }

    // Refused inputs: 24:00 and any hour above it, minute or second 60 (including "1860" read as
    // 18:60), a 12-hour hour outside 1 to 12 ("13pm", "0am"), one-digit minutes, and text that is
    // empty or only spaces.
    const char* refused[] = {"25:00", "24:00", "12:60", "18:30:60", "abc", "", "   ", "13pm", "0am", "1860", "6:3"};
    for (const char* typed : refused) {
        SCOPED_TRACE(typed);
        EXPECT_FALSE(MeasureText::timeFromStringMultipleFormats(QLatin1String(typed), day).has_value());
    }
}

}  // namespace
}  // namespace kestrix
