#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace kestrix {

// One LTC frame rate: what it is called, its nominal frames a second, whether
// it runs 1000/1001 slow, whether its timecode drops frame numbers, and the
// timecode type it sets (0 for a rate that can be shown but not set).
struct LtcRate {
    QString name;       // "23.976", "24", "25", "29.97", "29.97df", "30"
    int nominalFps = 0;  // 24, 25 or 30: the frame numbers' range
    bool pulledDown = false;
    bool dropFrame = false;
    int timecodeType = 0;

    double framesPerSecond() const { return pulledDown ? nominalFps * 1000.0 / 1001.0 : nominalFps; }
    // "25 fps", "29.97 fps drop frame".
    QString displayName() const;

    static const std::vector<LtcRate>& all();
    static std::optional<LtcRate> named(const QString& name);
    // The rate of measured frames a second, nominal frames a second (from the
    // frame numbers) and the drop-frame flag; none when it fits no rate.
    static std::optional<LtcRate> measured(double framesPerSecond, int nominalFps, bool dropFrameFlag);
};

}  // namespace kestrix
