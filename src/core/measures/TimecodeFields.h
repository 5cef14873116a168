#pragma once

namespace kestrix {

// The four fields of a timecode: hours, minutes, seconds and frames.
struct TimecodeFields {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int frames = 0;

    friend bool operator==(const TimecodeFields&, const TimecodeFields&) = default;
};

}  // namespace kestrix
