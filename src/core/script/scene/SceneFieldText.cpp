/*
 * Parses the scene window's typed lengths, running times, weekdays and dates into the numbers or
 * strings that are stored, and answers nullopt for malformed input. The public readers trim their
 * input and share one whole-number reader capped at six digits, which keeps every product within
 * int's range.
 */
#include "script/scene/SceneFieldText.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

namespace kestrix {

namespace {

std::optional<int> wholeNumber(const QString& text) {
    // Anchored and limited to six digits, so a sign or an inner blank is refused, and even 999999
    // minutes times 60 stays within int.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,6}$"));
    if (!digits.match(text).hasMatch()) return std::nullopt;
    return text.toInt();
}

const QStringList& dayNames() {
    static const QStringList names{QStringLiteral("Sunday"),   QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                                   QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                                   QStringLiteral("Saturday")};
    return names;
}

}  // namespace

std::optional<int> SceneFieldText::eighthsFromPages(const QString& text) {
    // Optional whole pages followed by blanks, then either whole pages alone or a single digit
    // over 8; "1 3/8" captures 1 and 3 and gives 1 x 8 + 3 = 11 eighths, and "2" gives 16.
    static const QRegularExpression pages(QStringLiteral("^(?:(\\d{1,5})\\s+)?(?:(\\d{1,5})|(\\d)\\s*/\\s*8)$"));
    const QRegularExpressionMatch match = pages.match(text.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    if (!match.captured(2).isEmpty()) {
        if (!match.captured(1).isEmpty()) return std::nullopt;  // "1 2" is no length
        return match.captured(2).toInt() * 8;
    }
    const int eighths = match.captured(3).toInt();
    // The single digit lets "9/8" through the pattern, so eighths of 8 or more are refused here.
    if (eighths >= 8) return std::nullopt;
    return match.captured(1).toInt() * 8 + eighths;
}

std::optional<int> SceneFieldText::eighthsFromEighths(const QString& text) {
    return wholeNumber(text.trimmed());
}

std::optional<int> SceneFieldText::secondsFromMinutesAndSeconds(const QString& minutes, const QString& seconds) {
    const QString m = minutes.trimmed(), s = seconds.trimmed();
    const std::optional<int> wholeMinutes = m.isEmpty() ? 0 : wholeNumber(m);
    const std::optional<int> wholeSeconds = s.isEmpty() ? 0 : wholeNumber(s);
    // Minutes "2" with seconds "75" reach 60 and are refused; "2" with "" gives 120.
    if (!wholeMinutes || !wholeSeconds || *wholeSeconds >= 60) return std::nullopt;
    return *wholeMinutes * 60 + *wholeSeconds;
}

std::optional<int> SceneFieldText::secondsFromMinSec(const QString& text) {
    const QStringList pieces = text.trimmed().split(QLatin1Char(':'));
    if (pieces.size() > 2) return std::nullopt;
    // Seconds must be exactly two characters, so "3:05" gives 185 while "3:5" is refused; ":30"
    // reads as 0 minutes and gives 30.
    if (pieces.size() == 2 && pieces[1].trimmed().size() != 2) return std::nullopt;
    return secondsFromMinutesAndSeconds(pieces[0], pieces.size() == 2 ? pieces[1] : QString());
}

std::optional<int> SceneFieldText::dayOfWeek(const QString& text) {
    const QString typed = text.trimmed();
    if (typed.isEmpty()) return 0;
    // A number outside 1..7, including 0, is refused rather than read as an empty text.
    if (const std::optional<int> number = wholeNumber(typed)) {
        if (*number >= 1 && *number <= 7) return number;
        return std::nullopt;
    }
    // The index plus one makes Sunday 1; "tue" matches Tuesday's first three letters and gives 3.
    for (int day = 0; day < dayNames().size(); ++day) {
        const QString& name = dayNames()[day];
        if (typed.compare(name, Qt::CaseInsensitive) == 0 || typed.compare(name.left(3), Qt::CaseInsensitive) == 0)
            return day + 1;
    }
    return std::nullopt;
}

QString SceneFieldText::dayOfWeekName(qint64 day) {
    return day >= 1 && day <= 7 ? dayNames()[day - 1] : QString();
}

std::optional<QString> SceneFieldText::scriptDate(const QString& text) {
    const QString typed = text.trimmed();
    if (typed.isEmpty()) return QString();
    // Formats are tried in this order and the first valid date wins; QDate rejects impossible
    // days, and the result is always written zero-padded.
    for (const QString& format : {QStringLiteral("MM/dd/yyyy"), QStringLiteral("M/d/yyyy"), QStringLiteral("yyyy-MM-dd")}) {
        const QDate date = QDate::fromString(typed, format);
        if (date.isValid()) return date.toString(QStringLiteral("MM/dd/yyyy"));
    }
    return std::nullopt;
}

}  // namespace kestrix
