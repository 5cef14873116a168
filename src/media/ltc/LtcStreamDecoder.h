#pragma once

#include <QtGlobal>
#include <vector>

#include "ltc/LtcFrameRun.h"

struct LTCDecoder;

namespace kestrix {

// Decodes LTC from one channel of audio as it comes, in blocks of any size,
// and follows the frames it finds with an LtcFrameRun. Quiet signals are
// brought up to full scale first: the decoder reads 8-bit levels.
class LtcStreamDecoder {
public:
    explicit LtcStreamDecoder(int sampleRate);
    ~LtcStreamDecoder();
    LtcStreamDecoder(const LtcStreamDecoder&) = delete;
    LtcStreamDecoder& operator=(const LtcStreamDecoder&) = delete;

    // Samples from -1 to 1, following the previous block. `stride` steps over
    // the other channels of interleaved audio.
    void write(const float* samples, qsizetype count, int stride = 1);
    void writeInt16(const qint16* samples, qsizetype count, int stride = 1);

    const LtcFrameRun& run() const { return run_; }
    int sampleRate() const { return sampleRate_; }

private:
    void decodeScratch();
    void collectFrames();

    int sampleRate_;
    LTCDecoder* decoder_;
    LtcFrameRun run_;
    qint64 position_ = 0;
    std::vector<float> scratch_;
};

}  // namespace kestrix
