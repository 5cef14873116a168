#pragma once

#include "reports/engine/BaseReport.h"
#include "reports/lists/ListTable.h"

namespace kestrix {

// The wild tracks recorded on a shoot day, in the order recorded.
class ReportWildTracks : public BaseReport {
public:
    ReportWildTracks(Production& production, const QString& stripBoardDayUUID, const ReportPageSetup& setup,
                     const QDateTime& printedAt);

    const ListTable& table() const { return table_; }

protected:
    void paginate() override;

private:
    ListTable table_;
};

}  // namespace kestrix
