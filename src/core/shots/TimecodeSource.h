#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

#include "measures/TimecodeReference.h"

namespace kestrix {

// Where the shot window reads the timecode of an instant: the application's
// timecode reference, or a stand-in (a generated production, a test).
struct TimecodeSource {
    std::function<QString(const QDateTime&)> currentTimecode;
    std::function<bool()> isSet;

    static TimecodeSource from(TimecodeReference& reference) {
        return {[&reference](const QDateTime& now) { return reference.currentTimecode(now); },
                [&reference] { return reference.timecodeType() != 0; }};
    }
    static TimecodeSource none() {
        return {[](const QDateTime&) { return QString(); }, [] { return false; }};
    }
};

}  // namespace kestrix
