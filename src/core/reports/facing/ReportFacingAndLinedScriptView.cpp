/*
 * Merges reports that are already built into one by copying their canvas items page after page,
 * and maps a combined page index back to its source report.
 */
#include "reports/facing/ReportFacingAndLinedScriptView.h"

namespace kestrix {

namespace {

ReportPageSetup setupOf(const std::vector<std::unique_ptr<BaseReport>>& pages) {
    // An empty list falls back to a default page setup; otherwise the first report's setup governs
    // the whole.
    return pages.empty() ? ReportPageSetup{} : pages.front()->pageSetup();
}

}  // namespace

ReportFacingAndLinedScriptView::ReportFacingAndLinedScriptView(Production& production,
                                                               std::vector<std::unique_ptr<BaseReport>> pages,
                                                               const QString& title, const QDateTime& printedAt)
    : BaseReport(&production, setupOf(pages), 0, printedAt), pages_(std::move(pages)) {
    setReportTitle(title);
}

void ReportFacingAndLinedScriptView::paginate() {
    int pagesBefore = 0;
    for (const auto& report : pages_) {
        // Each report's items shift down by the pages before it; after a 2-page and a 1-page
        // report, the third starts at 3 × paper height.
        const double dy = pagesBefore * paperHeight();
        for (const ReportItem& item : report->canvas().items()) mutableCanvas().addItem(item, dy);
        pagesBefore += report->pageCount();
    }
    setPageCount(pagesBefore);
}

std::pair<const BaseReport*, int> ReportFacingAndLinedScriptView::pageSource(int pageIndex) const {
    for (const auto& report : pages_) {
        // With reports of 2 and 3 pages, index 3 maps to the second report's index 1; an index
        // past the end gives null and -1.
        if (pageIndex < report->pageCount()) return {report.get(), pageIndex};
        pageIndex -= report->pageCount();
    }
    return {nullptr, -1};
}

}  // namespace kestrix
