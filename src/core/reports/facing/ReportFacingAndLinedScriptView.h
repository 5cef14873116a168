#pragma once

#include <memory>
#include <vector>

#include "reports/engine/BaseReport.h"

namespace kestrix {

// A report whose pages are the pages of the given reports in order (script
// pages and facing pages), each with its own header and footer, so that one
// PDF writer writes them page after page.
class ReportFacingAndLinedScriptView : public BaseReport {
public:
    ReportFacingAndLinedScriptView(Production& production, std::vector<std::unique_ptr<BaseReport>> pages,
                                   const QString& title, const QDateTime& printedAt);

    const std::vector<std::unique_ptr<BaseReport>>& pages() const { return pages_; }
    // The report that printed page index p, and that report's own page index.
    std::pair<const BaseReport*, int> pageSource(int pageIndex) const;

protected:
    void paginate() override;
    void addHeaderForPage(int) override {}
    void addFooterForPage(int) override {}

private:
    std::vector<std::unique_ptr<BaseReport>> pages_;
};

}  // namespace kestrix
