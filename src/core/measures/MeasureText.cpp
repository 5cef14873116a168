/*
 * Formats durations and page counts as text, converts clock times and dates to and from their
 * stored transport texts, and parses times typed by the user. A typed time goes through
 * readTypedTime, which tries the separated pattern before the run-together one. hourOfDay and the
 * minute and second checks follow, and only then is an instant built on the given day. Stored
 * clock times are written in UTC and read back through the same ISO form.
 */
#include "measures/MeasureText.h"

#include <QRegularExpression>
#include <QTime>
#include <cmath>
#include <cstdlib>

namespace kestrix {

namespace {

constexpr int kEighthsPerPage = 8;

QString sign(bool negative) { return negative ? QStringLiteral("-") : QString(); }

QString transportDateFormat() { return QStringLiteral("yyyy-MM-dd"); }

// Hours, minutes and seconds as typed, with "a" or "p" when an am/pm suffix
// was given.
struct TypedTime {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    // Lower-case "a" or "p", or empty without a suffix; hourOfDay branches on it.
    QString meridiem;
};

// "18", "18:30", "6.30", "18:30:15", each with an optional am/pm suffix.
const QRegularExpression& separatedTimePattern() {
    // Absent minute and second groups capture empty text, which toInt reads as 0, so "18" gives
    // 18:00:00.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{1,2})(?:[:.](\d{2})(?:[:.](\d{2}))?)?\s*(?:([ap])\.?(?:m\.?)?)?$)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// "630", "1830", with an optional am/pm suffix: the last two digits are minutes.
const QRegularExpression& runTogetherTimePattern() {
    // Tried only after the separated pattern fails, and it needs at least three digits: "630"
    // gives 6:30 and "1830" gives 18:30.
    static const QRegularExpression pattern(QStringLiteral(R"(^(\d{1,2})(\d{2})\s*(?:([ap])\.?(?:m\.?)?)?$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

std::optional<TypedTime> readTypedTime(const QString& text) {
    QRegularExpressionMatch match = separatedTimePattern().match(text);
    if (match.hasMatch())
        return TypedTime{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                         match.captured(4).toLower()};
    match = runTogetherTimePattern().match(text);
    if (match.hasMatch())
        return TypedTime{match.captured(1).toInt(), match.captured(2).toInt(), 0, match.captured(3).toLower()};
    return std::nullopt;
}

// The hour of the day 0 to 23, or -1 when the typed hour is out of range:
// 1 to 12 with am/pm, 0 to 23 without.
int hourOfDay(const TypedTime& typed) {
    if (typed.meridiem.isEmpty()) return typed.hours <= 23 ? typed.hours : -1;
    if (typed.hours < 1 || typed.hours > 12) return -1;
    // The modulo maps 12am to hour 0 and 12pm to 12 (12 % 12 = 0, plus 12 for "p").
    const int hour = typed.hours % 12;
    return typed.meridiem == QLatin1String("p") ? hour + 12 : hour;
}

}  // namespace

QString MeasureText::stringWithMinSec(int seconds) {
    // Widening to long long before llabs keeps the smallest int from overflowing; -65 gives
    // "-1:05".
    const long long magnitude = std::llabs(static_cast<long long>(seconds));
    return sign(seconds < 0) + QString::asprintf("%lld:%02lld", magnitude / 60, magnitude % 60);
}

QString MeasureText::stringWithMinSecHundredths(double seconds) {
    // A non-finite input is shown as "0:00.00".
    if (!std::isfinite(seconds)) seconds = 0.0;
    // Rounding the whole value to hundredths first lets it carry into the seconds: 59.996 becomes
    // 6000 hundredths and reads "1:00.00".
    const long long hundredths = std::llround(std::fabs(seconds) * 100.0);
    const long long wholeSeconds = hundredths / 100;
    // The sign is dropped when the value rounds to zero, so -0.001 reads "0:00.00" and not
    // "-0:00.00".
    return sign(hundredths > 0 && seconds < 0)
           + QString::asprintf("%lld:%02lld.%02lld", wholeSeconds / 60, wholeSeconds % 60, hundredths % 100);
}

QString MeasureText::stringWithPages(int eighths) {
    const long long magnitude = std::llabs(static_cast<long long>(eighths));
    const long long pages = magnitude / kEighthsPerPage;
    const long long rest = magnitude % kEighthsPerPage;
    QString text;
    // Whole pages are written when there are any or when nothing remains, so 0 reads "0"; 19
    // eighths gives 2 pages and 3 left over, "2 3/8".
    if (pages > 0 || rest == 0) text = QString::number(pages);
    if (rest > 0) {
        if (!text.isEmpty()) text += QLatin1Char(' ');
        text += QStringLiteral("%1/%2").arg(rest).arg(kEighthsPerPage);
    }
    return sign(eighths < 0) + text;
}

QString MeasureText::timeStringForTransportingFromDate(const QDateTime& instant) {
    if (!instant.isValid()) return {};
    // Converted to UTC first, so every stored time is in UTC whatever the local zone.
    return instant.toUTC().toString(Qt::ISODateWithMs);
}

std::optional<QDateTime> MeasureText::dateFromTransportTimeString(const QString& text) {
    // Surrounding blanks are ignored; localizedTimeFromString converts the result to local time
    // itself.
    const QDateTime instant = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!instant.isValid()) return std::nullopt;
    return instant;
}

QString MeasureText::dateStringForTransportingFromDate(const QDate& day) {
    if (!day.isValid()) return {};
    return day.toString(transportDateFormat());
}

std::optional<QDate> MeasureText::dateFromTransportDateString(const QString& text) {
    // After trimming, only the exact "yyyy-MM-dd" form is accepted, and an impossible day such as
    // month 13 fails isValid.
    const QDate day = QDate::fromString(text.trimmed(), transportDateFormat());
    if (!day.isValid()) return std::nullopt;
    return day;
}

QString MeasureText::localizedTimeFromString(const QString& storedText, const QLocale& locale) {
    const std::optional<QDateTime> instant = dateFromTransportTimeString(storedText);
    if (!instant) return {};
    return locale.toString(instant->toLocalTime().time(), QLocale::ShortFormat);
}

std::optional<QDateTime> MeasureText::timeFromStringMultipleFormats(const QString& typed, const QDate& day) {
    const std::optional<TypedTime> time = readTypedTime(typed.trimmed());
    // An invalid day rejects even a well-formed time.
    if (!time || !day.isValid()) return std::nullopt;
    const int hour = hourOfDay(*time);
    // A text can match a pattern and still be rejected here: "6:75pm" gives minutes 75 and so
    // returns empty.
    if (hour < 0 || time->minutes > 59 || time->seconds > 59) return std::nullopt;
    // Built in the default local time on the given day.
    return QDateTime(day, QTime(hour, time->minutes, time->seconds));
}

}  // namespace kestrix
