#pragma once

namespace kestrix {

// Frame-rate types of the timecode reference, in the order the set-timecode
// window offers them. Stored as integers in the user defaults; 0 means that no
// timecode is set.
enum TimecodeType : int {
    TimecodeNotSet = 0,
    Timecode24FPS = 1,
    Timecode25FPS = 2,
    Timecode30FPS = 3,
    Timecode30DropFrame = 4,
    Timecode24DropFrame = 5,
};

}  // namespace kestrix
