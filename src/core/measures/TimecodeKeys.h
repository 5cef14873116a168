#pragma once

#include <QLatin1String>

namespace kestrix {

// User-defaults keys of the application-wide timecode reference.
inline constexpr QLatin1String TQBTimecodeType{"TQBTimecodeType"};
inline constexpr QLatin1String TQBTimecodeStart{"TQBTimecodeStart"};
inline constexpr QLatin1String TQBTimecodeHoursStart{"TQBTimecodeHoursStart"};
inline constexpr QLatin1String TQBTimecodeMinutesStart{"TQBTimecodeMinutesStart"};
inline constexpr QLatin1String TQBTimecodeSecondsStart{"TQBTimecodeSecondsStart"};
inline constexpr QLatin1String TQBTimecodeFramesStart{"TQBTimecodeFramesStart"};
inline constexpr QLatin1String TQBTimeSinceMidnight{"TQBTimeSinceMidnight"};

}  // namespace kestrix
