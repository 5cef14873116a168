#pragma once

#include "reports/engine/BaseReport.h"
#include "reports/lists/ListTable.h"

namespace kestrix {

// The sound rolls of a shoot day: per roll its heading ("Sound Roll: S1",
// "Sound Roll: S1 CONT" on a page it runs on to), then its clips as recorded.
class ReportSoundRolls : public BaseReport {
public:
    ReportSoundRolls(Production& production, const QString& stripBoardDayUUID, const ReportPageSetup& setup,
                     const QDateTime& printedAt);

    const ListTable& table() const { return table_; }

protected:
    void paginate() override;

private:
    ListTable table_;
};

}  // namespace kestrix
