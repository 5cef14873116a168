/*
 * Wraps a libltc decoder for one channel. Each write copies that channel's samples out of the
 * interleaved input and scales the block's level. The block then goes to libltc with its position
 * in the stream, and every finished forward frame is drained into the run.
 */
#include "ltc/LtcStreamDecoder.h"

#include <algorithm>
#include <cmath>
#include <ltc.h>

namespace kestrix {

namespace {

constexpr int kQueueSize = 64;
constexpr float kTargetPeak = 0.9f;
// Blocks quieter than -60 dBFS are silence, not a signal to amplify.
constexpr float kSilencePeak = 0.001f;

}  // namespace

LtcStreamDecoder::LtcStreamDecoder(int sampleRate)
    : sampleRate_(sampleRate), decoder_(ltc_decoder_create(sampleRate / 25, kQueueSize)), run_(sampleRate) {}

LtcStreamDecoder::~LtcStreamDecoder() { ltc_decoder_free(decoder_); }

void LtcStreamDecoder::write(const float* samples, qsizetype count, int stride) {
    scratch_.resize(size_t(count));
    for (qsizetype i = 0; i < count; ++i) scratch_[size_t(i)] = samples[i * stride];
    decodeScratch();
}

void LtcStreamDecoder::writeInt16(const qint16* samples, qsizetype count, int stride) {
    scratch_.resize(size_t(count));
    // Dividing by 32768 maps the int16 range onto -1 up to just under 1.
    for (qsizetype i = 0; i < count; ++i) scratch_[size_t(i)] = samples[i * stride] / 32768.0f;
    decodeScratch();
}

// Gain only scales the levels; the crossings the decoder times stay in place.
void LtcStreamDecoder::decodeScratch() {
    float peak = 0.0f;
    for (float sample : scratch_) peak = std::max(peak, std::abs(sample));
    // Each block is scaled on its own: a peak of 0.3 gets gain 3 and peaks at 0.9. A block under
    // the silence peak becomes all zeros.
    const float gain = peak < kSilencePeak ? 0.0f : kTargetPeak / peak;
    for (float& sample : scratch_) sample *= gain;
    // position_ counts the samples written so far, so frame start and end offsets are positions in
    // the whole stream, not in this block.
    ltc_decoder_write_float(decoder_, scratch_.data(), scratch_.size(), position_);
    position_ += qint64(scratch_.size());
    collectFrames();
}

void LtcStreamDecoder::collectFrames() {
    LTCFrameExt frame;
    while (ltc_decoder_read(decoder_, &frame)) {
        SMPTETimecode time;
        ltc_frame_to_time(&time, &frame.ltc, 0);
        LtcFrame decoded;
        decoded.fields = {time.hours, time.mins, time.secs, time.frame};
        decoded.dropFrameFlag = frame.ltc.dfbit != 0;
        decoded.startSample = frame.off_start;
        decoded.endSample = frame.off_end;
        // Frames read backwards are decoded but never reach the run.
        if (!frame.reverse) run_.add(decoded);
    }
}

}  // namespace kestrix
