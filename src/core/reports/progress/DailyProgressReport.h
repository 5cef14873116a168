#pragma once

#include <QDateTime>
#include <memory>

#include "reports/engine/BaseReport.h"
#include "reports/progress/ProgressReportFigures.h"
#include "reports/progress/ProgressReportKind.h"

namespace kestrix {

class ProgressPageDesign;

// The printed progress report of one shoot day and one episode: the figures
// computed beforehand, laid out in one of three page designs (or as the
// cumulative or the wrap report) with their own page header.
class DailyProgressReport : public BaseReport {
public:
    struct Options {
        ProgressReportKind kind = ProgressReportKind::Daily;
        bool includeOtherUnits = false;
        int version = 0;  // 0 the first issue, 1 and more revised
        int style = 1;    // page design 1, 2 or 3
    };

    DailyProgressReport(Production& production, ProgressReportFigures figures, const Options& options,
                        const ReportPageSetup& setup, const QDateTime& printedAt);
    ~DailyProgressReport() override;

    const ProgressReportFigures& figures() const { return figures_; }
    const Options& options() const { return options_; }

    // "DAILY PROGRESS REPORT", with " (REVISED)" from version 1 on.
    static QString titleFor(ProgressReportKind kind, int version);
    // The production title, or "Title - Ep. 3" in a production of several episodes.
    QString screenPlayTitle() const;
    // "Day 3 - Main Unit", "Day 3 - All Units", or "Last Day - All Units" on the wrap report.
    QString shootDayLine() const;

protected:
    void paginate() override;
    void addHeaderForPage(int pageIndex) override;
    void addFooterForPage(int pageIndex) override;

private:
    void addReportDate(int pageIndex);
    void addScreenPlayTitle(int pageIndex);
    void addReportTitle(int pageIndex);
    void addShootDay(int pageIndex);
    void addReportPageNumber(int pageIndex);
    void addBlockItems(const QList<ReportItem>& items, const QPointF& origin);
    std::unique_ptr<ProgressPageDesign> design() const;
    QString subtitle() const;
    double pageTop(int pageIndex) const { return pageIndex * paperHeight() + topMargin(); }

    ProgressReportFigures figures_;
    Options options_;
};

}  // namespace kestrix
