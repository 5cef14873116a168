#pragma once

#include <QDateTime>

#include "ltc/LtcReading.h"
#include "measures/TimecodeValidation.h"

namespace kestrix {

class TimecodeReference;

// Sets the timecode reference from LTC: the first frame of the reading's
// steady run began at a known instant, to the millisecond.
class LtcJam {
public:
    // `audioStart`: the instant the audio's first sample was taken. A rate
    // without a timecode type is refused and the reference is kept.
    static TimecodeValidation jam(TimecodeReference& reference, const LtcReading& reading, const QDateTime& audioStart);
};

}  // namespace kestrix
