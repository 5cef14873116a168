#pragma once

#include <QString>

namespace kestrix {

// The outcome of checking a typed reference timecode. When it is refused, the
// caller shows `message` in an alert titled "Timecode" and, when
// `resetFrames` is set, puts "00" back into the frames field.
struct TimecodeValidation {
    bool accepted = true;
    QString message;
    bool resetFrames = false;

    static TimecodeValidation accept() { return {}; }
    static TimecodeValidation refuse(const QString& message, bool resetFrames) {
        return {false, message, resetFrames};
    }
};

}  // namespace kestrix
