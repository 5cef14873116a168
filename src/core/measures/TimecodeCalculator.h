#pragma once

#include <QString>
#include <QtGlobal>

#include "measures/TimecodeFields.h"

namespace kestrix {

// Timecode arithmetic of the five frame-rate types. Every function is pure: the
// 24 drop-frame type advances the fields it is given from the reference.
class TimecodeCalculator {
public:
    // Time-of-day calculators of types 1 to 4. Hours are not wrapped at 24.
    static QString calc24FPS(double secondsSinceMidnight);
    static QString calc25FPS(double secondsSinceMidnight);
    static QString calc30FPS(double secondsSinceMidnight);
    // Frames 00 and 01 are skipped at second 00 of each minute that is not a
    // multiple of ten: that second is spread over frames 02 to 29.
    static QString calc30DropFrame(double secondsSinceMidnight);

    // The number of frames a 24 drop-frame reading advances after `elapsed`
    // seconds: elapsed × 23.976 rounded half up, and never less than one.
    static qint64 frameCount24DropFrame(double elapsed);
    // Advances `fields` by frameCount24DropFrame(elapsed) frames at 24 frames a
    // second, wrapping hours from 23 to 00.
    static void advance24DropFrame(TimecodeFields& fields, double elapsed);

    // "HH:MM:SS:FF", each field at least two digits.
    static QString timecodeText(const TimecodeFields& fields);
};

}  // namespace kestrix
