/*
 * Reads a sound file through libsndfile in interleaved blocks and feeds each channel to its own
 * LtcStreamDecoder. Each decoder's frame run is then asked for a steady reading. The first channel
 * in channel order that gives one wins. When none does, the total frames seen across channels
 * chooses between the "no LTC" message and the "not steady" message.
 */
#include "ltc/LtcReader.h"

#include <QFile>
#include <QFileInfo>
#include <memory>
#include <sndfile.h>
#include <vector>

#include "ltc/LtcStreamDecoder.h"

namespace kestrix {

namespace {

constexpr sf_count_t kBlockFrames = 8192;
// Caps the number of decoders and the size of the block buffer, which holds kBlockFrames ×
// channels floats.
constexpr int kMostChannels = 64;

// Accepts integer and floating-point sample encodings, which sf_readf_float returns as floats; any
// other encoding is refused.
bool isPcm(int format) {
    switch (format & SF_FORMAT_SUBMASK) {
        case SF_FORMAT_PCM_S8:
        case SF_FORMAT_PCM_U8:
        case SF_FORMAT_PCM_16:
        case SF_FORMAT_PCM_24:
        case SF_FORMAT_PCM_32:
        case SF_FORMAT_FLOAT:
        case SF_FORMAT_DOUBLE: return true;
        default: return false;
    }
}

// Lets the unique_ptr close the file on every return below.
struct SoundFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

LtcReadResult failure(const QString& message) { return {std::nullopt, message}; }

}  // namespace

LtcReadResult LtcReader::readWav(const QString& path) {
    const QFileInfo info(path);
    // Folders, pipes and devices are refused before anything opens them.
    if (!info.exists()) return failure(QStringLiteral("The file %1 does not exist.").arg(path));
    if (!info.isFile()) return failure(QStringLiteral("%1 is not a regular file.").arg(path));
    SF_INFO format{};
    std::unique_ptr<SNDFILE, SoundFileCloser> sound(sf_open(QFile::encodeName(path).constData(), SFM_READ, &format));
    if (!sound || !isPcm(format.format) || format.samplerate <= 0 || format.channels < 1
        || format.channels > kMostChannels)
        return failure(QStringLiteral("%1 is not a PCM WAV file.").arg(info.fileName()));

    std::vector<std::unique_ptr<LtcStreamDecoder>> decoders;
    for (int channel = 0; channel < format.channels; ++channel)
        decoders.push_back(std::make_unique<LtcStreamDecoder>(format.samplerate));
    // Counts are in frames of one sample per channel, so channel c of frame i sits at block[i *
    // channels + c]. Each decoder reads from its channel's offset with the channel count as
    // stride.
    std::vector<float> block(size_t(kBlockFrames * format.channels));
    sf_count_t read = 0;
    while ((read = sf_readf_float(sound.get(), block.data(), kBlockFrames)) > 0)
        for (int channel = 0; channel < format.channels; ++channel)
            decoders[size_t(channel)]->write(block.data() + channel, read, format.channels);

    int framesSeen = 0;
    for (const auto& decoder : decoders) {
        if (std::optional<LtcReading> reading = decoder->run().reading()) return {reading, {}};
        // Summed only over channels without a reading, which is every channel once the loop ends.
        framesSeen += decoder->run().framesSeen();
    }
    if (framesSeen == 0) return failure(QStringLiteral("No LTC was found in %1.").arg(info.fileName()));
    return failure(QStringLiteral("The LTC in %1 is not steady: no %2 frames in a row follow each other at one rate.")
                       .arg(info.fileName())
                       .arg(LtcFrameRun::kSteadyFrames));
}

}  // namespace kestrix
