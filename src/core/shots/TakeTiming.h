#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace kestrix {

// How long a clip recorded: the clock between its roll and its cut, or the
// stopwatch's reading when the production times takes with the stopwatch.
class TakeTiming {
public:
    struct Measure {
        double clockSeconds = 0.0;
        double recordedTime = 0.0;
        bool startMissing = false;
        bool negative() const { return startMissing || clockSeconds < 0.0; }
    };

    // `rollInstant` is the exact moment of the roll when this window stamped
    // it; otherwise the clip's stored start (whole seconds) is used.
    static Measure measure(const QString& clipStart, const std::optional<QDateTime>& rollInstant,
                           const QDateTime& cutInstant, bool useStopwatch, double stopwatchElapsed);

    // The text of the "Seconds Negative" alert.
    static QString negativeSecondsMessage(const Measure& measure);

    static QString clipDateTimeText(const QDateTime& instant);
    static std::optional<QDateTime> clipDateTime(const QString& text);
};

}  // namespace kestrix
