#pragma once

#include "reports/lists/ListTableReport.h"

namespace kestrix {

// One department's breakdown: scene by scene, the department's elements and
// its public notes on the scene.
class ReportDepartmentBreakdown : public ListTableReport {
public:
    ReportDepartmentBreakdown(Production& production, const QString& departmentUUID, const ReportPageSetup& setup,
                              const QDateTime& printedAt);
};

}  // namespace kestrix
