/*
 * Sets a TimecodeReference from a steady LTC reading, tying the timecode of the run's first frame
 * to the instant that frame was heard, reckoned from the audio start.
 */
#include "ltc/LtcJam.h"

#include "measures/TimecodeReference.h"

namespace kestrix {

TimecodeValidation LtcJam::jam(TimecodeReference& reference, const LtcReading& reading, const QDateTime& audioStart) {
    // A rate with no timecode type is refused with its display name, and the reference is left
    // unset.
    if (!reading.rate.timecodeType)
        return TimecodeValidation::refuse(
            QStringLiteral("%1 timecode can be shown but not set: choose a drop-frame generator or another rate.")
                .arg(reading.rate.displayName()),
            false);
    const TimecodeFields& fields = reading.first.fields;
    return reference.set(reading.frameInstant(audioStart), reading.rate.timecodeType, fields.hours, fields.minutes,
                         fields.seconds, fields.frames);
}

}  // namespace kestrix
