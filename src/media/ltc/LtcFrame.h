#pragma once

#include <QtGlobal>

#include "measures/TimecodeFields.h"

namespace kestrix {

// One decoded LTC frame: its timecode, the drop-frame flag it carries and the
// sample at which it began in the audio it was read from.
struct LtcFrame {
    TimecodeFields fields;
    bool dropFrameFlag = false;
    qint64 startSample = 0;
    qint64 endSample = 0;
};

}  // namespace kestrix
