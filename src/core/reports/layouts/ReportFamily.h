#pragma once

namespace kestrix {

// The report family a layout is for: its position in the layout editor's
// report-type list, plus one. Stored as `reportStyleType`.
enum class ReportFamily { SceneRows = 1, ClipRows = 2 };

inline bool isReportFamily(int value) {
    return value == int(ReportFamily::SceneRows) || value == int(ReportFamily::ClipRows);
}

}  // namespace kestrix
