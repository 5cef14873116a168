#pragma once

#include <QString>
#include <vector>

namespace kestrix {

// Writes mono 16-bit PCM WAV files whole: the file appears complete or not at all.
class PcmWavWriter {
public:
    // False with `error` set when the file cannot be written.
    static bool write(const QString& path, const std::vector<float>& samples, int sampleRate, QString* error);
};

}  // namespace kestrix
