#pragma once

#include <QColor>

#include "measures/TimecodeLabel.h"

namespace kestrix {

// The named colours that show state: credited scenes, the timecode label,
// excluded scenes. They are chosen to read well both as text on the dark
// timecode badge and as a light cell background.
inline QColor kestriXRed() {
    return QColor(0xe5, 0x48, 0x4d);
}
inline QColor kestriXYellow() {
    return QColor(0xf2, 0xc1, 0x2e);
}
inline QColor kestriXGreen() {
    return QColor(0x46, 0xa7, 0x58);
}
inline QColor kestriXOrange() {
    return QColor(0xf0, 0x8c, 0x2e);
}

// The background of badges that carry a state colour as text.
inline QColor kestriXBadgeBackground() {
    return QColor(0x25, 0x28, 0x2e);
}

inline QColor colourOf(TimecodeLabelColour colour) {
    switch (colour) {
        case TimecodeLabelColour::Red:
            return kestriXRed();
        case TimecodeLabelColour::Yellow:
            return kestriXYellow();
        case TimecodeLabelColour::White:
            break;
    }
    return QColor(Qt::white);
}

}  // namespace kestrix
