#pragma once

#include <QString>

namespace kestrix {

// Colour of the production window's timecode label: red for a reference set
// today, yellow for one set on another day, white when none is set.
enum class TimecodeLabelColour { Red, Yellow, White };

struct TimecodeLabel {
    QString text;
    TimecodeLabelColour colour = TimecodeLabelColour::White;
};

}  // namespace kestrix
