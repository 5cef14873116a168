#include "measures/TimecodeCalculator.h"

#include <algorithm>

namespace kestrix {

namespace {

constexpr int kFramesPerSecond24DropFrame = 24;
constexpr double kFrameRate24DropFrame = 23.976;
// Beyond any real elapsed time; keeps the float-to-integer conversion defined.
constexpr float kLargestFrameCount = 1.0e12f;

// A time of day split into whole hours, minutes and seconds, with the rest of
// the second in single precision as the frame arithmetic uses it.
struct ClockReading {
    TimecodeFields fields;
    float fraction = 0.0f;
};

ClockReading readClock(double secondsSinceMidnight) {
    const qint64 whole = static_cast<qint64>(secondsSinceMidnight);  // toward zero
    const qint64 hours = whole / 3600;
    const qint64 rest = whole - hours * 3600;
    const qint64 minutes = rest / 60;
    const qint64 seconds = rest - minutes * 60;
    const double fraction = secondsSinceMidnight - hours * 3600.0 - minutes * 60.0 - seconds;
    ClockReading reading;
    reading.fields = {int(hours), int(minutes), int(seconds), 0};
    reading.fraction = static_cast<float>(fraction);
    return reading;
}

int truncatedFrames(float fraction, float rate) { return static_cast<int>(fraction * rate); }

QString nonDropTimecode(double secondsSinceMidnight, float rate) {
    ClockReading reading = readClock(secondsSinceMidnight);
    reading.fields.frames = truncatedFrames(reading.fraction, rate);
    return TimecodeCalculator::timecodeText(reading.fields);
}

bool isDroppedSecond(const TimecodeFields& fields) {
    return fields.seconds == 0 && fields.minutes % 10 != 0;
}

// Counts `value` up by `steps`, setting it back to 0 each time it reaches
// `limit`, and returns how many times it did so. A value already at or past
// the limit (frames 24 or hours 24 as the user may set them) goes back to 0 on
// its first step.
qint64 countUp(int& value, qint64 steps, int limit) {
    qint64 wraps = 0;
    if (steps > 0 && value >= limit) {
        value = 0;
        wraps = 1;
        --steps;
    }
    const qint64 total = value + steps;
    value = static_cast<int>(total % limit);
    return wraps + total / limit;
}

}  // namespace

QString TimecodeCalculator::calc24FPS(double secondsSinceMidnight) {
    return nonDropTimecode(secondsSinceMidnight, 24.0f);
}

QString TimecodeCalculator::calc25FPS(double secondsSinceMidnight) {
    return nonDropTimecode(secondsSinceMidnight, 25.0f);
}

QString TimecodeCalculator::calc30FPS(double secondsSinceMidnight) {
    return nonDropTimecode(secondsSinceMidnight, 30.0f);
}

QString TimecodeCalculator::calc30DropFrame(double secondsSinceMidnight) {
    ClockReading reading = readClock(secondsSinceMidnight);
    if (isDroppedSecond(reading.fields))
        reading.fields.frames = truncatedFrames(reading.fraction, 28.0f) + 2;
    else
        reading.fields.frames = truncatedFrames(reading.fraction, 30.0f);
    return timecodeText(reading.fields);
}

qint64 TimecodeCalculator::frameCount24DropFrame(double elapsed) {
    const float product = static_cast<float>(elapsed * kFrameRate24DropFrame);
    if (!(product >= 0.5f)) return 1;  // also a negative or undefined elapsed time
    const float bounded = std::min(product, kLargestFrameCount);
    qint64 count = static_cast<qint64>(bounded);
    if (bounded - static_cast<float>(count) >= 0.5f) ++count;
    return std::max<qint64>(count, 1);
}

void TimecodeCalculator::advance24DropFrame(TimecodeFields& fields, double elapsed) {
    const qint64 frames = frameCount24DropFrame(elapsed);
    const qint64 seconds = countUp(fields.frames, frames, kFramesPerSecond24DropFrame);
    const qint64 minutes = countUp(fields.seconds, seconds, 60);
    const qint64 hours = countUp(fields.minutes, minutes, 60);
    countUp(fields.hours, hours, 24);
}

QString TimecodeCalculator::timecodeText(const TimecodeFields& fields) {
    return QString::asprintf("%02ld:%02ld:%02ld:%02ld", long(fields.hours), long(fields.minutes),
                             long(fields.seconds), long(fields.frames));
}

}  // namespace kestrix
