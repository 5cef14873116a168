#pragma once

#include <QString>

namespace kestrix {

class Production;
struct ReportRequest;

// File names of printed reports: the production title, the report's caption
// and the day label ("Day 4", or "Day 4 - Second Unit" for another unit),
// with characters that are not allowed in file names removed.
class ReportFileName {
public:
    static QString forRequest(Production& production, const ReportRequest& request);
    // "Day 4" for the main unit, "Day 4 - Second Unit" for another.
    static QString dayLabel(Production& production, const QString& stripBoardDayUUID);
    static QString caption(const ReportRequest& request);
    static QString sanitized(const QString& part);
};

}  // namespace kestrix
