/*
 * Groups decoded LTC frames into a run of consecutive timecodes. Once the run reaches
 * kSteadyFrames, it turns it into an LtcReading with a measured rate. add() lengthens the run when
 * follows() accepts the frame after the last one. Otherwise a run that is not yet steady restarts
 * at that frame, while a steady run ends and ignores everything later. follows() checks the
 * drop-frame flag, even sample spacing, a 22–32 fps range and a timecode exactly one frame on,
 * counting across midnight.
 */
#include "ltc/LtcFrameRun.h"

#include <array>
#include <cmath>

namespace kestrix {

namespace {

// Spacing may wander this much between frames of one run (the decoder finds
// frame edges to a sample or two).
constexpr double kSpacingTolerance = 0.03;
constexpr double kLowestFps = 22.0;
constexpr double kHighestFps = 32.0;

// Frames since midnight. At 30 fps drop-frame, two numbers are skipped in each minute not
// divisible by ten. For example, 00:11:00;02 is (660*30)+2 = 19802, less 2*(11-1) = 20, giving
// 19782.
qint64 frameNumber(const TimecodeFields& fields, int fps, bool dropFrame) {
    const qint64 minutes = fields.hours * 60LL + fields.minutes;
    qint64 number = (minutes * 60 + fields.seconds) * fps + fields.frames;
    if (dropFrame && fps == 30) number -= 2 * (minutes - minutes / 10);
    return number;
}

// For drop-frame, 24*3600*30 = 2592000 less 2*(1440-144) = 2592 skipped numbers gives 2589408.
qint64 framesPerDay(int fps, bool dropFrame) {
    const qint64 full = 24LL * 3600 * fps;
    return dropFrame && fps == 30 ? full - 2 * (24 * 60 - 24 * 6) : full;
}

bool isDroppedNumber(const TimecodeFields& fields) {
    return fields.seconds == 0 && fields.frames < 2 && fields.minutes % 10 != 0;
}

}  // namespace

LtcFrameRun::LtcFrameRun(int sampleRate) : sampleRate_(sampleRate) {}

void LtcFrameRun::add(const LtcFrame& frame) {
    // Counted before the ended_ check, so frames after a steady run has ended still count.
    ++framesSeen_;
    if (ended_) return;
    if (length_ > 0 && follows(frame)) {
        last_ = frame;
        ++length_;
        return;
    }
    if (isSteady()) {
        ended_ = true;
        return;
    }
    startWith(frame);
}

void LtcFrameRun::startWith(const LtcFrame& frame) {
    first_ = frame;
    last_ = frame;
    length_ = 1;
}

double LtcFrameRun::averageSpacing() const {
    // Mean samples between frame starts: ten frames whose starts span 17280 samples give 17280/9 =
    // 1920.
    return length_ < 2 ? 0.0 : double(last_.startSample - first_.startSample) / (length_ - 1);
}

int LtcFrameRun::nominalFps(double spacing) const {
    // At 48000 Hz a spacing of 1920 gives 25 fps and 29.97 rounds to 30; on a tie the earlier
    // candidate stays.
    const double fps = sampleRate_ / spacing;
    int nearest = 24;
    for (int candidate : std::array{24, 25, 30})
        if (std::abs(fps - candidate) < std::abs(fps - nearest)) nearest = candidate;
    return nearest;
}

bool LtcFrameRun::follows(const LtcFrame& next) const {
    if (next.dropFrameFlag != last_.dropFrameFlag) return false;
    const double spacing = double(next.startSample - last_.startSample);
    if (spacing <= 0) return false;
    // With one frame in the run there is no average yet, so the first gap is its own reference and
    // only the fps range limits it.
    const double expected = length_ >= 2 ? averageSpacing() : spacing;
    if (std::abs(spacing - expected) > kSpacingTolerance * expected) return false;
    const double fps = sampleRate_ / spacing;
    if (fps < kLowestFps || fps > kHighestFps) return false;
    const int fps0 = nominalFps(expected);
    const bool dropFrame = next.dropFrameFlag && fps0 == 30;
    if (next.fields.frames >= fps0 || last_.fields.frames >= fps0) return false;
    if (dropFrame && isDroppedNumber(next.fields)) return false;
    const qint64 day = framesPerDay(fps0, dropFrame);
    // Adding a day before the modulo keeps the step positive across midnight. At 25 fps,
    // 23:59:59:24 to 00:00:00:00 gives (0 - 2159999 + 2160000) % 2160000 = 1.
    const qint64 step = (frameNumber(next.fields, fps0, dropFrame) - frameNumber(last_.fields, fps0, dropFrame) + day) % day;
    return step == 1;
}

std::optional<LtcReading> LtcFrameRun::reading() const {
    if (!isSteady()) return std::nullopt;
    const double spacing = averageSpacing();
    const double fps = sampleRate_ / spacing;
    // The rate comes from the measured fps, the nominal fps and the first frame's flag; when no
    // rate fits, there is no reading.
    const std::optional<LtcRate> rate = LtcRate::measured(fps, nominalFps(spacing), first_.dropFrameFlag);
    if (!rate) return std::nullopt;
    return LtcReading{first_, *rate, length_, sampleRate_, fps};
}

}  // namespace kestrix
