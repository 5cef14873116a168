/*
 * Formats a reading for display and places its first frame in wall-clock time.
 */
#include "ltc/LtcReading.h"

#include <cmath>

#include "measures/TimecodeCalculator.h"

namespace kestrix {

QString LtcReading::timecodeText() const { return TimecodeCalculator::timecodeText(first.fields); }

QString LtcReading::summary() const {
    const QString type = rate.timecodeType ? QStringLiteral("(type %1)").arg(rate.timecodeType)
                                           : QStringLiteral("(no timecode type: shown, not settable)");
    return QStringLiteral("%1 %2 %3").arg(timecodeText(), rate.displayName(), type);
}

QDateTime LtcReading::frameInstant(const QDateTime& audioStart) const {
    // Converts the sample offset to milliseconds, rounded to the nearest: sample 24000 at 48000 Hz
    // is 500 ms after audioStart.
    const qint64 milliseconds = std::llround(first.startSample * 1000.0 / sampleRate);
    return audioStart.addMSecs(milliseconds);
}

}  // namespace kestrix
