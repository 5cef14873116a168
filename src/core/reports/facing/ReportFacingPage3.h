#pragma once

#include <QList>

#include "reports/engine/BaseReport.h"
#include "reports/facing/FacingPageRequest.h"
#include "reports/facing/FacingPageSelection.h"
#include "reports/layouts/ReportField.h"
#include "reports/layouts/ReportLayout.h"

namespace kestrix {

class RowPaginator;

// The facing page (or the day's detailed editor's log) with its rows drawn
// from a clip-row report layout instead of the fixed columns.
class ReportFacingPage3 : public BaseReport {
public:
    struct Row {
        QRectF rect;
        QList<ReportField> fields;  // laid out, positions relative to rect
    };

    ReportFacingPage3(Production& production, const FacingPageRequest& request, const ReportLayout& layout,
                      const ReportPageSetup& setup, FacingPageMarks& marks);

    bool anyFacingPageItems() const { return !facingPageItems_.isEmpty(); }
    const QList<ReportClip>& facingPageItems() const { return facingPageItems_; }
    const QList<Row>& rows() const { return rows_; }

protected:
    void paginate() override;
    void addHeaderForPage(int pageIndex) override;
    void drawColumnHeadersForPage(int pageIndex) override;

private:
    void placeRow(RowPaginator& paginator, const Row& formed, int itemIndex);
    void drawRow(const Row& row);
    static bool hasColumnHeaders(const ReportLayout& layout);

    FacingPageRequest request_;
    ReportLayout layout_;
    QList<ReportClip> facingPageItems_;
    QList<Record> scenesOnThisPage_;
    QList<Row> rows_;
};

}  // namespace kestrix
