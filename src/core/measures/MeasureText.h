#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

namespace kestrix {

// Text forms of durations, page lengths and clock times: for display, and the
// transport texts in which clock times and dates are stored.
class MeasureText {
public:
    // "m:ss" of whole seconds. Minutes are not carried into hours, so an hour
    // and two minutes reads "62:05". Negative durations get a leading "-".
    static QString stringWithMinSec(int seconds);
    // "m:ss.hh", hundredths rounded to the nearest; minutes unbounded as above.
    static QString stringWithMinSecHundredths(double seconds);
    // Whole pages and eighths: "0", "3/8", "1", "2 3/8"; "-3/8" below zero.
    static QString stringWithPages(int eighths);

    // A clock time as stored: the instant in UTC, ISO 8601 with milliseconds
    // ("2024-05-03T17:30:15.250Z"); "" for an invalid instant.
    static QString timeStringForTransportingFromDate(const QDateTime& instant);
    // The instant of a stored clock time; empty when the text is no such time.
    static std::optional<QDateTime> dateFromTransportTimeString(const QString& text);
    // A calendar day as stored: "yyyy-MM-dd"; "" for an invalid day.
    static QString dateStringForTransportingFromDate(const QDate& day);
    static std::optional<QDate> dateFromTransportDateString(const QString& text);

    // The time of day of a stored clock time, in the locale's short format;
    // "" when the text is no stored clock time.
    static QString localizedTimeFromString(const QString& storedText, const QLocale& locale = QLocale());

    // A time typed by the user, as an instant on `day` in local time. Accepts
    // "18:30", "18:30:15", "6:30pm", "6:30 PM", "6.30 p.m.", "1830", "630",
    // "6pm" and "18", in any case and with blanks around; empty when the text
    // is no valid time of day.
    static std::optional<QDateTime> timeFromStringMultipleFormats(const QString& typed, const QDate& day);
};

}  // namespace kestrix
