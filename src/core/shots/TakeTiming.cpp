/*
 * Works out how long a clip recorded from its stored start text, an optional exact roll instant
 * and the cut instant. It can use the stopwatch reading instead. It also formats and parses the
 * stored start text in local time.
 */
#include "shots/TakeTiming.h"

#include "shots/ShotKinds.h"

namespace kestrix {

TakeTiming::Measure TakeTiming::measure(const QString& clipStart, const std::optional<QDateTime>& rollInstant,
                                        const QDateTime& cutInstant, bool useStopwatch, double stopwatchElapsed) {
    Measure result;
    const std::optional<QDateTime> stored = clipDateTime(clipStart);
    // The exact roll instant only stands in for the stored start it produced.
    const bool exact = rollInstant && stored && clipDateTimeText(*rollInstant) == clipStart;
    const std::optional<QDateTime> start = exact ? rollInstant : stored;
    result.startMissing = !start;
    // With no start, clockSeconds stays 0, but negative() still reports it through startMissing.
    if (start) result.clockSeconds = double(start->msecsTo(cutInstant)) / 1000.0;
    // A stopwatch reading of exactly 0 is treated as unset, and the clock value is used.
    result.recordedTime = useStopwatch && stopwatchElapsed != 0.0 ? stopwatchElapsed : result.clockSeconds;
    return result;
}

QString TakeTiming::negativeSecondsMessage(const Measure& measure) {
    QString message = QStringLiteral("Seconds are negative");
    if (measure.startMissing) message += QStringLiteral(", startDateTime = nil");
    return message;
}

QString TakeTiming::clipDateTimeText(const QDateTime& instant) {
    return instant.toLocalTime().toString(shotkinds::kClipDateTimeFormat);
}

std::optional<QDateTime> TakeTiming::clipDateTime(const QString& text) {
    // A blank or unparseable text gives no instant.
    if (text.trimmed().isEmpty()) return std::nullopt;
    QDateTime instant = QDateTime::fromString(text.trimmed(), shotkinds::kClipDateTimeFormat);
    if (!instant.isValid()) return std::nullopt;
    return instant;
}

}  // namespace kestrix
