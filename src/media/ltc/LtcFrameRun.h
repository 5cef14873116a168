#pragma once

#include <optional>

#include "ltc/LtcFrame.h"
#include "ltc/LtcReading.h"

namespace kestrix {

// Follows decoded frames until enough of them follow each other: each the
// next timecode (dropped frame numbers counted), evenly spaced, with the same
// drop-frame flag. A frame that breaks the run starts a new one; once a run is
// steady it is kept, and later frames only lengthen it while they follow.
class LtcFrameRun {
public:
    static constexpr int kSteadyFrames = 10;

    explicit LtcFrameRun(int sampleRate);

    void add(const LtcFrame& frame);
    bool isSteady() const { return length_ >= kSteadyFrames; }
    // Every frame added, steady or not.
    int framesSeen() const { return framesSeen_; }
    // The steady run's reading; none before it is steady or when it fits no rate.
    std::optional<LtcReading> reading() const;

private:
    bool follows(const LtcFrame& next) const;
    double averageSpacing() const;
    int nominalFps(double spacing) const;
    void startWith(const LtcFrame& frame);

    int sampleRate_;
    LtcFrame first_;
    LtcFrame last_;
    int length_ = 0;
    int framesSeen_ = 0;
    bool ended_ = false;
};

}  // namespace kestrix
