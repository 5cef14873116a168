/*
 * Builds LTC audio with the libltc encoder. The encoder is set to the start timecode and its
 * drop-frame bit is forced from the rate. Each pass of the loop then encodes one frame, appends
 * its samples and advances the timecode. The encoder's unsigned 8-bit samples, centred on 128,
 * become floats.
 */
#include "ltc/LtcGenerator.h"

#include <ltc.h>
#include <memory>

namespace kestrix {

namespace {

// Nominal 25 maps to the 625/50 standard, nominal 30 to 525/60 and every other rate to film 24.
LTC_TV_STANDARD standardOf(const LtcRate& rate) {
    switch (rate.nominalFps) {
        case 25: return LTC_TV_625_50;
        case 30: return LTC_TV_525_60;
        default: return LTC_TV_FILM_24;
    }
}

// Lets the unique_ptr free the encoder on every return.
struct EncoderDeleter {
    void operator()(LTCEncoder* encoder) const { ltc_encoder_free(encoder); }
};

}  // namespace

std::vector<float> LtcGenerator::samples(const TimecodeFields& start, const LtcRate& rate, int frameCount,
                                         int sampleRate) {
    std::unique_ptr<LTCEncoder, EncoderDeleter> encoder(
        ltc_encoder_create(sampleRate, rate.framesPerSecond(), standardOf(rate), LTC_BGF_DONT_TOUCH));
    SMPTETimecode time{};
    time.hours = static_cast<unsigned char>(start.hours);
    time.mins = static_cast<unsigned char>(start.minutes);
    time.secs = static_cast<unsigned char>(start.seconds);
    time.frame = static_cast<unsigned char>(start.frames);
    ltc_encoder_set_timecode(encoder.get(), &time);
    // The encoder flags every 29.97 as drop frame; the rate decides here.
    LTCFrame frame;
    ltc_encoder_get_frame(encoder.get(), &frame);
    frame.dfbit = rate.dropFrame ? 1 : 0;
    ltc_encoder_set_frame(encoder.get(), &frame);

    std::vector<ltcsnd_sample_t> buffer(ltc_encoder_get_buffersize(encoder.get()));
    std::vector<float> out;
    // Reserves about one frame's samples plus one for each frame.
    out.reserve(size_t(frameCount * (sampleRate / rate.framesPerSecond() + 1)));
    for (int i = 0; i < frameCount; ++i) {
        ltc_encoder_encode_frame(encoder.get());
        const int count = ltc_encoder_copy_buffer(encoder.get(), buffer.data());
        // 128 becomes 0.0 and 255 becomes 1.0.
        for (int j = 0; j < count; ++j) out.push_back((int(buffer[size_t(j)]) - 128) / 127.0f);
        // Advancing after the copy makes frame i carry start plus i frames.
        ltc_encoder_inc_timecode(encoder.get());
    }
    return out;
}

}  // namespace kestrix
