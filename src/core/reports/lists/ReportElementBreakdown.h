#pragma once

#include "reports/lists/ListTableReport.h"

namespace kestrix {

// One character's breakdown: the public notes on the character, then the
// elements marked for it, department by department, scene by scene.
class ReportElementBreakdown : public ListTableReport {
public:
    ReportElementBreakdown(Production& production, const QString& characterUUID, const ReportPageSetup& setup,
                           const QDateTime& printedAt);
};

}  // namespace kestrix
