/*
 * Tests the LTC reader by writing generated or hand-built sound to WAV files in a temporary folder
 * and reading them back. It also tests the jam that sets the timecode reference from a reading.
 * The helpers make LTC at a named rate, silence, and joined runs of samples. Each test checks what
 * LtcReader::readWav returns: either the reading, with its first timecode, rate, drop-frame flag
 * and frame count, or the error text. LtcJamTest adds user defaults stored in the same folder and
 * a reference built on them.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <random>

#include "ltc/LtcGenerator.h"
#include "ltc/LtcJam.h"
#include "ltc/LtcReader.h"
#include "ltc/PcmWavWriter.h"
#include "measures/TimecodeReference.h"
#include "settings/UserDefaults.h"

namespace kestrix {
namespace {

constexpr int kRate = LtcGenerator::kDefaultSampleRate;

// Dereferences without a check, so every name the tests pass must be one that LtcRate::named
// knows.
LtcRate rateNamed(const char* name) { return *LtcRate::named(QString::fromLatin1(name)); }

// The frame count is truncated: 3 s at 25 fps gives 75 frames, and at 23.976 it gives 71.
std::vector<float> ltc(const char* rate, TimecodeFields start, double seconds) {
    const LtcRate r = rateNamed(rate);
    return LtcGenerator::samples(start, r, int(seconds * r.framesPerSecond()));
}

std::vector<float> silence(double seconds) { return std::vector<float>(size_t(seconds * kRate), 0.0f); }

// Takes the first run by value, so the caller's vector is never changed.
std::vector<float> joined(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class LtcReaderTest : public ::testing::Test {
protected:
    // A failed write is reported, but the path is still returned, so the read that follows fails
    // with its own error.
    QString wav(const std::vector<float>& samples, const QString& name = QStringLiteral("ltc.wav")) {
        const QString path = dir_.filePath(name);
        QString error;
        EXPECT_TRUE(PcmWavWriter::write(path, samples, kRate, &error)) << error.toStdString();
        return path;
    }

    // Each test gets its own temporary folder, removed when the test ends.
    QTemporaryDir dir_;
};

struct RateCase {
    const char* rate;
    TimecodeFields start;
    const char* timecode;
    bool dropFrame;
    int type;  // 0: shown, not settable
};

TEST_F(LtcReaderTest, ReadsEveryRateWithItsTypeAndDropFrameFlag) {
    const RateCase cases[] = {
        {"23.976", {1, 2, 3, 4}, "01:02:03:04", false, 5},
        {"24", {10, 0, 0, 0}, "10:00:00:00", false, 1},
        {"25", {10, 0, 0, 0}, "10:00:00:00", false, 2},
        {"29.97", {23, 59, 58, 0}, "23:59:58:00", false, 0},
        {"29.97df", {12, 30, 10, 15}, "12:30:10:15", true, 4},
        {"30", {0, 0, 0, 29}, "00:00:00:29", false, 3},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.rate);
        const LtcReadResult result = LtcReader::readWav(wav(ltc(c.rate, c.start, 3)));
        ASSERT_TRUE(result.reading) << result.error.toStdString();
        EXPECT_EQ(result.reading->timecodeText().toStdString(), c.timecode);
        EXPECT_EQ(result.reading->rate.name.toStdString(), c.rate);
        EXPECT_EQ(result.reading->rate.dropFrame, c.dropFrame);
        EXPECT_EQ(result.reading->rate.timecodeType, c.type);
        // Three seconds give at least 71 frames at these rates, so more than 60 means nearly all
        // of them formed one run.
        EXPECT_GT(result.reading->frames, 60);
    }
}

TEST_F(LtcReaderTest, DropFrameRunsAcrossAMinuteWithoutBreaking) {
    // Starting at second 59, frame 20, the three seconds cross into minute 1, where drop-frame
    // counting skips labels. The plain 29.97 run is checked the same way.
    for (const char* rate : {"29.97df", "29.97"}) {
        SCOPED_TRACE(rate);
        const LtcReadResult result = LtcReader::readWav(wav(ltc(rate, {0, 0, 59, 20}, 3)));
        ASSERT_TRUE(result.reading) << result.error.toStdString();
        EXPECT_EQ(result.reading->timecodeText(), QStringLiteral("00:00:59:20"));
        // Every frame but the decoder's first belongs to the one run.
        EXPECT_GE(result.reading->frames, 85);
    }
}

struct SignalCase {
    const char* what;
    std::vector<float> samples;
    const char* timecode;  // empty when no reading is expected
    const char* error;
};

TEST_F(LtcReaderTest, ReadsOrRefusesEachSignal) {
    // Negated samples: the reading must not depend on the signal's polarity.
    std::vector<float> inverted = ltc("25", {10, 0, 0, 0}, 2);
    for (float& s : inverted) s = -s;
    std::vector<float> quiet = ltc("25", {10, 0, 0, 0}, 2);
    for (float& s : quiet) s *= 0.0316f;  // -30 dB
    const LtcRate r25 = rateNamed("25");
    // Five frames, then the generator jumps an hour: the steady run is after the jump.
    const std::vector<float> jump = joined(LtcGenerator::samples({10, 0, 0, 0}, r25, 5),
                                           LtcGenerator::samples({11, 0, 0, 0}, r25, 50));
    // Frames in shuffled order: every one decodes, none follows the other.
    std::vector<std::vector<float>> frames;
    // Frame numbers run 0 to 24 and then repeat, so the 40 frames hold duplicates. The fixed seed
    // gives the same shuffled order on every run.
    for (int i = 0; i < 40; ++i) frames.push_back(LtcGenerator::samples({10, 0, 0, i % 25}, r25, 1));
    std::shuffle(frames.begin(), frames.end(), std::mt19937(7));
    std::vector<float> shuffled;
    for (const auto& frame : frames) shuffled = joined(shuffled, frame);

    const SignalCase cases[] = {
        {"inverted", inverted, "10:00:00:01", ""},
        {"-30 dB", quiet, "10:00:00:01", ""},
        {"jump", jump, "11:00:00:01", ""},
        {"silence", silence(2), "", "No LTC was found in ltc.wav."},
        {"shuffled frames", shuffled, "", "The LTC in ltc.wav is not steady"},
    };
    for (const SignalCase& c : cases) {
        SCOPED_TRACE(c.what);
        const LtcReadResult result = LtcReader::readWav(wav(c.samples));
        // A non-empty expected timecode means a reading is expected.
        if (*c.timecode) {
            ASSERT_TRUE(result.reading) << result.error.toStdString();
            // The decoder needs one frame to lock, so the run starts at most a frame late.
            const QString text = result.reading->timecodeText();
            // chopped(2) drops the frame digits, so an expected 10:00:00:01 also accepts
            // 10:00:00:00.
            EXPECT_TRUE(text == QString::fromLatin1(c.timecode) || text == QString::fromLatin1(c.timecode).chopped(2) + QStringLiteral("00"))
                << text.toStdString();
        } else {
            EXPECT_FALSE(result.reading);
            // The error text goes on past the checked prefix, so only its start is compared.
            EXPECT_TRUE(result.error.startsWith(QString::fromLatin1(c.error))) << result.error.toStdString();
        }
    }
}

// A µ-law WAV: a real sound file, but not PCM.
QByteArray muLawWav() {
    // Builds the RIFF header, an 18-byte fmt chunk and a 100-byte data chunk by hand, written
    // little-endian by the lambdas below.
    QByteArray data;
    auto u32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) data.append(char((v >> (8 * i)) & 0xff)); };
    auto u16 = [&](quint16 v) { data.append(char(v & 0xff)).append(char(v >> 8)); };
    data.append("RIFF");
    u32(4 + 26 + 8 + 8 + 100);
    data.append("WAVEfmt ");
    u32(18);
    u16(7);  // µ-law
    // Mono, 8000 samples a second at one byte each, so the byte rate is also 8000 and the block
    // align is 1.
    u16(1);
    u32(8000);
    u32(8000);
    u16(1);
    u16(8);
    u16(0);
    data.append("data");
    u32(100);
    data.append(QByteArray(100, char(0xff)));
    return data;
}

TEST_F(LtcReaderTest, RefusesWhatIsNotARegularPcmFile) {
    const QString text = dir_.filePath(QStringLiteral("notes.wav"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a sound");
    f.close();
    const QString ulaw = dir_.filePath(QStringLiteral("ulaw.wav"));
    QFile u(ulaw);
    ASSERT_TRUE(u.open(QIODevice::WriteOnly));
    u.write(muLawWav());
    u.close();
    const QString folder = dir_.filePath(QStringLiteral("folder.wav"));
    // A folder with a .wav name must be refused as not a regular file rather than read.
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::pair<QString, const char*> cases[] = {
        {text, "notes.wav is not a PCM WAV file."},
        {ulaw, "ulaw.wav is not a PCM WAV file."},
        {folder, "is not a regular file."},
        {dir_.filePath(QStringLiteral("absent.wav")), "does not exist."},
    };
    for (const auto& [path, message] : cases) {
        const LtcReadResult result = LtcReader::readWav(path);
        EXPECT_FALSE(result.reading);
        // The messages begin with the path or the file name, so only their end is compared.
        EXPECT_TRUE(result.error.endsWith(QString::fromLatin1(message))) << result.error.toStdString();
    }
}

class LtcJamTest : public LtcReaderTest {
protected:
    // Declared before reference_, which is built from it. Members are built in declaration order,
    // so this order must stay. The file lives in the base class's folder, which is made first.
    UserDefaults defaults_{dir_.filePath(QStringLiteral("defaults.ini"))};
    TimecodeReference reference_{defaults_};
    // A fixed wall-clock time for the first sample of each WAV these tests jam from.
    const QDateTime audioStart_{QDate(2026, 3, 2), QTime(9, 15, 0, 0)};
};

// Half a second of silence, then LTC from 10:00:00:00 at 25 fps: a reading at
// 1.9 s past the first frame is frame 22 of the next second, not frame 0.
TEST_F(LtcJamTest, JamsToTheMillisecondTheFirstFrameBegan) {
    const LtcReadResult result = LtcReader::readWav(wav(joined(silence(0.5), ltc("25", {10, 0, 0, 0}, 3))));
    ASSERT_TRUE(result.reading) << result.error.toStdString();
    const QDateTime frameStart = result.reading->frameInstant(audioStart_);
    const int framesLate = result.reading->first.fields.frames;
    // At 25 fps a frame lasts 40 ms. If the first decoded frame is 10:00:00:01, it began 500 + 40
    // = 540 ms into the file, give or take 2 ms.
    EXPECT_NEAR(audioStart_.msecsTo(frameStart), 500 + framesLate * 40, 2);
    ASSERT_TRUE(LtcJam::jam(reference_, *result.reading, audioStart_).accepted);
    // 1.9 s after 10:00:00:00 is one second and 22.5 frames, so the frame at that moment is 22.
    EXPECT_EQ(reference_.currentTimecode(audioStart_.addMSecs(500 + 1900)), QStringLiteral("10:00:01:22"));
}

TEST_F(LtcJamTest, NonDropFrame2997IsShownButNotSet) {
    // Sets type 2 at 01:00:00:00; both must survive the refused jam.
    reference_.set(audioStart_, 2, 1, 0, 0, 0);
    const LtcReadResult result = LtcReader::readWav(wav(ltc("29.97", {10, 0, 0, 0}, 2)));
    ASSERT_TRUE(result.reading);
    // A reading at plain 29.97, whose type is 0, is refused, and the reference keeps its type and
    // fields.
    const TimecodeValidation validation = LtcJam::jam(reference_, *result.reading, audioStart_.addSecs(60));
    EXPECT_FALSE(validation.accepted);
    EXPECT_EQ(reference_.timecodeType(), 2);
    EXPECT_EQ(reference_.referenceFields(), (TimecodeFields{1, 0, 0, 0}));
}

}  // namespace
}  // namespace kestrix
