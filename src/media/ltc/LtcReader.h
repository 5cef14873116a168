#pragma once

#include <QString>
#include <optional>

#include "ltc/LtcReading.h"

namespace kestrix {

// The reading of a file, or why there is none.
struct LtcReadResult {
    std::optional<LtcReading> reading;
    QString error;
};

// Reads LTC from a sound file (WAV or anything else libsndfile reads as PCM).
// Every channel is decoded; the first that holds steady LTC gives the reading.
class LtcReader {
public:
    static LtcReadResult readWav(const QString& path);
};

}  // namespace kestrix
