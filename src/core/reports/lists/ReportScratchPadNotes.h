#pragma once

#include "reports/lists/ListTableReport.h"

namespace kestrix {

// The notes of one scratch pad, wrapped.
class ReportScratchPadNotes : public ListTableReport {
public:
    ReportScratchPadNotes(Production& production, const QString& scratchPadUUID, const ReportPageSetup& setup,
                          const QDateTime& printedAt);
};

}  // namespace kestrix
