#pragma once

namespace kestrix {

// The progress reports of a shoot day.
enum class ProgressReportKind {
    Daily,       // the day's report after wrap
    Cumulative,  // the partial report printed during the day: today's figures only
    Wrap,        // the report of the last day of the shoot
};

}  // namespace kestrix
