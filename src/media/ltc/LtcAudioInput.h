#pragma once

#include <QAudioDevice>
#include <QDateTime>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "ltc/LtcReading.h"

class QAudioSource;
class QIODevice;

namespace kestrix {

class LtcStreamDecoder;

// Listens to an audio input for LTC. The first sample's instant comes from
// the clock when the first block arrives, less that block's length, so a
// reading's frame instant is when its first frame was heard.
class LtcAudioInput : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    LtcAudioInput(const QAudioDevice& device, Clock clock, QObject* parent = nullptr);
    ~LtcAudioInput() override;

    // False with `error` set when the input cannot be opened.
    bool start(QString* error);
    void stop();

    std::optional<LtcReading> reading() const;
    QDateTime audioStart() const { return audioStart_; }

signals:
    // Ten frames in a row followed each other: reading() has a value.
    void readingReady();

private:
    void readAvailable();

    QAudioDevice device_;
    Clock clock_;
    std::unique_ptr<QAudioSource> source_;
    QIODevice* input_ = nullptr;
    std::unique_ptr<LtcStreamDecoder> decoder_;
    QDateTime audioStart_;
    int channels_ = 1;
    bool announced_ = false;
};

}  // namespace kestrix
