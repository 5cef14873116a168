#pragma once

#include "reports/lists/ListTableReport.h"

namespace kestrix {

// The scenes a character is in that are not yet shot (not credited), one a line.
class ReportCharacterOwedScenes : public ListTableReport {
public:
    ReportCharacterOwedScenes(Production& production, const QString& characterUUID, const ReportPageSetup& setup,
                              const QDateTime& printedAt);
};

}  // namespace kestrix
