#pragma once

#include <QList>

#include "reports/ReportFactory.h"

namespace kestrix {

// The roll, timing and breakdown list reports: their kinds, and making one
// from a request.
class ListReportFactory {
public:
    static QList<ReportKind> kinds();
    static bool makes(const QString& kindName);
    static ReportFactory::Result make(Production& production, const ReportRequest& request);
};

}  // namespace kestrix
