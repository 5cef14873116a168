#pragma once

#include "reports/engine/BaseReport.h"
#include "reports/lists/ListTable.h"

namespace kestrix {

class Record;

// The episode's scenes with their pages, estimated and credited running time
// and the day each was shot, act by act with each act's totals, then the
// episode's totals. Omitted scenes are listed but count for nothing.
class ReportTiming : public BaseReport {
public:
    ReportTiming(Production& production, const QString& episodeUUID, const ReportPageSetup& setup, const QDateTime& printedAt);

    const ListTable& table() const { return table_; }

protected:
    void paginate() override;

private:
    struct Totals {
        int eighths = 0;
        int estimatedSeconds = 0;
        double creditedSeconds = 0;
    };

    QList<ListCell> sceneRow(const Record& scene) const;
    QList<ListCell> totalsRow(const QString& caption, const Totals& totals) const;
    QString dayShot(const Record& scene) const;
    QString omittedText(const Record& scene) const;
    QString dayTitle(const QString& stripBoardDayUUID) const;

    ListTable table_;
};

}  // namespace kestrix
