/*
 * Encodes float samples as 16-bit mono WAV into a QSaveFile, which replaces the file at path only
 * when commit succeeds. Every earlier return leaves it uncommitted.
 */
#include "ltc/PcmWavWriter.h"

#include <QSaveFile>
#include <sndfile.h>

namespace kestrix {

bool PcmWavWriter::write(const QString& path, const std::vector<float>& samples, int sampleRate, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // The last argument stops libsndfile from closing the descriptor, which QSaveFile still owns.
    SNDFILE* sound = sf_open_fd(file.handle(), SFM_WRITE, &info, 0);
    if (!sound) {
        // With a null handle, sf_strerror reports the error of the last failed open.
        if (error) *error = QString::fromUtf8(sf_strerror(nullptr));
        return false;
    }
    const sf_count_t written = sf_writef_float(sound, samples.data(), sf_count_t(samples.size()));
    // The file is closed before commit so libsndfile has finished writing the file first.
    sf_close(sound);
    if (written != sf_count_t(samples.size())) {
        if (error) *error = QStringLiteral("Only part of the audio could be written.");
        return false;
    }
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace kestrix
