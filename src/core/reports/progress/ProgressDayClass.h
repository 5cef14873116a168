#pragma once

namespace kestrix {

// Where a shoot day stands against the day a progress report is for.
enum class ProgressDayClass {
    Today,     // the report's day (with other units: any day of its report group)
    Previous,  // an earlier report group (without other units: of the same unit)
    Later,     // everything else: a later report group, another unit, an unknown day
};

}  // namespace kestrix
