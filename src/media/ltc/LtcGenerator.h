#pragma once

#include <vector>

#include "ltc/LtcRate.h"
#include "measures/TimecodeFields.h"

namespace kestrix {

// LTC audio of a run of frames, as a timecode generator on set would send it.
class LtcGenerator {
public:
    static constexpr int kDefaultSampleRate = 48000;

    // `frameCount` frames from `start` at `rate`, samples from -1 to 1.
    static std::vector<float> samples(const TimecodeFields& start, const LtcRate& rate, int frameCount,
                                      int sampleRate = kDefaultSampleRate);
};

}  // namespace kestrix
