#pragma once

#include "reports/engine/BaseReport.h"
#include "reports/lists/ListTable.h"

namespace kestrix {

// A list report that is one table flowed down its pages.
class ListTableReport : public BaseReport {
public:
    const ListTable& table() const { return table_; }

protected:
    ListTableReport(Production& production, QList<ListTable::Column> columns, const ReportPageSetup& setup,
                    const QDateTime& printedAt);

    void paginate() override;
    ListTable& mutableTable() { return table_; }
    // "%1 - %2" with the episode's number in front in a production of several
    // episodes, else the text alone.
    QString withEpisode(const QString& episodeNumber, const QString& text) const;

private:
    ListTable table_;
    bool episodic_ = false;
};

}  // namespace kestrix
