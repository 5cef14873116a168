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

// Our own key: the start instant with its milliseconds ("MM/dd/yyyy HH:mm:ss.zzz").
// TQBTimecodeStart keeps whole seconds for other readers of the defaults; this
// text counts only while it names the same second, so a start written since by
// a program that knows only TQBTimecodeStart is never given a stale fraction.
inline constexpr QLatin1String KestrixTimecodeStartMilliseconds{"KestrixTimecodeStartMilliseconds"};

}  // namespace kestrix
