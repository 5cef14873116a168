#pragma once

#include <QDateTime>
#include <QString>

#include "ltc/LtcFrame.h"
#include "ltc/LtcRate.h"

namespace kestrix {

// What a steady run of LTC frames says: the timecode of its first frame, the
// sample that frame began at, the rate, and how many frames followed each other.
struct LtcReading {
    LtcFrame first;
    LtcRate rate;
    int frames = 0;
    int sampleRate = 0;
    double measuredFramesPerSecond = 0.0;

    // "HH:MM:SS:FF" of the first frame.
    QString timecodeText() const;
    // "10:00:00:00 25 fps (type 2)"; a rate that cannot be set says so.
    QString summary() const;
    // The instant the first frame began, for audio that began at `audioStart`.
    QDateTime frameInstant(const QDateTime& audioStart) const;
};

}  // namespace kestrix
