#pragma once

namespace kestrix::linetypes {

// Kinds of camera-line parts (CameraLinePart.lineType). The part selector's
// command codes use the same numbers, plus the commands below.
enum LineType : int {
    OnCamera = 1,
    OffCamera = 2,
    Dirty = 3,
    EndOfLine = 4,
    XAxis = 5,
    TakeStarts = 6,
    TakeEnds = 7,
    DontUseStart = 8,
    DontUseEnd = 9,
    EyeLineLeft = 11,
    EyeLineRight = 12,
    WildTrack = 13,
    LeftHand = 14,
    RightHand = 15,
    LeftTurn = 16,
    RightTurn = 17,
};

// Selector commands that are not part kinds.
enum Command : int {
    ClearAll = 0,
    ClearUpFrom = 50,
    Cancel = 99,
    Copy = 101,
    Paste = 102,
};

// Script parts of this kind are not lined.
inline constexpr int kUnlinedPartType = 6;

inline bool isSegment(int type) {
    return type == OnCamera || type == OffCamera || type == Dirty || type == WildTrack;
}
// A segment or an end mark: where the segment above stops.
inline bool stopsSegment(int type) {
    return isSegment(type) || type == EndOfLine;
}
inline bool isMark(int type) {
    return (type >= EndOfLine && type <= DontUseEnd) || (type >= EyeLineLeft && type <= RightTurn && type != WildTrack);
}
inline bool isLineType(int type) {
    return isSegment(type) || isMark(type);
}
inline bool isCommand(int code) {
    return isLineType(code) || code == ClearAll || code == ClearUpFrom || code == Cancel || code == Copy ||
           code == Paste;
}

}  // namespace kestrix::linetypes
