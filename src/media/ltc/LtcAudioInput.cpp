/*
 * Captures audio from one input device and passes it to an LtcStreamDecoder, which each start()
 * makes anew at the chosen format's sample rate. start() opens a QAudioSource and connects its
 * device's readyRead to readAvailable(). readAvailable() passes each block to the decoder as
 * 16-bit or float samples. The first block fixes audioStart_, and readingReady is emitted once per
 * start when the decoder's run first yields a reading. stop() closes the source but keeps the
 * decoder, so reading() still answers afterwards.
 */
#include "ltc/LtcAudioInput.h"

#include <QAudioSource>
#include <vector>

#include "ltc/LtcStreamDecoder.h"

namespace kestrix {

namespace {

constexpr int kPreferredSampleRate = 48000;

// Tries mono 16-bit at 48 kHz, then the device's preferred format with 16-bit samples, and last
// the preferred format as it is, whose sample format start() then checks.
QAudioFormat formatFor(const QAudioDevice& device) {
    QAudioFormat format;
    format.setSampleRate(kPreferredSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isFormatSupported(format)) return format;
    format = device.preferredFormat();
    format.setSampleFormat(QAudioFormat::Int16);
    return device.isFormatSupported(format) ? format : device.preferredFormat();
}

}  // namespace

LtcAudioInput::LtcAudioInput(const QAudioDevice& device, Clock clock, QObject* parent)
    : QObject(parent), device_(device), clock_(std::move(clock)) {}

LtcAudioInput::~LtcAudioInput() { stop(); }

bool LtcAudioInput::start(QString* error) {
    // Stopping first lets start() restart a running input; audioStart_ and announced_ are reset
    // below for the new stream.
    stop();
    if (device_.isNull()) {
        if (error) *error = QStringLiteral("There is no audio input to read LTC from.");
        return false;
    }
    const QAudioFormat format = formatFor(device_);
    if (format.sampleFormat() != QAudioFormat::Int16 && format.sampleFormat() != QAudioFormat::Float) {
        if (error) *error = QStringLiteral("The audio input offers no sample format LTC can be read from.");
        return false;
    }
    // The channel count goes with every block, so the decoder can step over frames of a
    // multi-channel preferred format.
    channels_ = format.channelCount();
    decoder_ = std::make_unique<LtcStreamDecoder>(format.sampleRate());
    source_ = std::make_unique<QAudioSource>(device_, format);
    input_ = source_->start();
    if (!input_) {
        if (error) *error = QStringLiteral("The audio input %1 could not be opened.").arg(device_.description());
        source_.reset();
        return false;
    }
    audioStart_ = {};
    announced_ = false;
    connect(input_, &QIODevice::readyRead, this, &LtcAudioInput::readAvailable);
    return true;
}

void LtcAudioInput::stop() {
    if (source_) source_->stop();
    source_.reset();
    input_ = nullptr;
}

std::optional<LtcReading> LtcAudioInput::reading() const {
    // Without a decoder, which is the case before the first start(), there is no reading.
    return decoder_ ? decoder_->run().reading() : std::nullopt;
}

void LtcAudioInput::readAvailable() {
    if (!input_) return;
    const QByteArray bytes = input_->readAll();
    const QAudioFormat format = source_->format();
    // Whole frames in the block: 1920 bytes of 16-bit mono are 960 frames.
    const qsizetype frames = bytes.size() / format.bytesPerFrame();
    if (frames == 0) return;
    if (!audioStart_.isValid())
        audioStart_ = clock_().addMSecs(-qint64(format.durationForFrames(int(frames)) / 1000));
    if (format.sampleFormat() == QAudioFormat::Int16)
        decoder_->writeInt16(reinterpret_cast<const qint16*>(bytes.constData()), frames, channels_);
    else
        decoder_->write(reinterpret_cast<const float*>(bytes.constData()), frames, channels_);
    // announced_ keeps readingReady to one emission per start().
    if (!announced_ && decoder_->run().reading()) {
        announced_ = true;
        emit readingReady();
    }
}

}  // namespace kestrix
