/*
 * Draws the facing page or detailed log with rows laid out from a clip-row report layout instead
 * of fixed columns. The constructor builds a temporary fixed-column ReportFacingPage only to reuse
 * its clip selection, scenes, title and sub-heading. paginate() fills a copy of the layout's field
 * view for each clip. It breaks pages per slate with the same options as the fixed form, then
 * places and draws each row at once. Rows taller than a page body are sliced by LayoutRowSlicer
 * and continue on the following pages.
 */
#include "reports/facing/ReportFacingPage3.h"

#include <algorithm>

#include "model/Production.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/RowPaginator.h"
#include "reports/engine/TextMeasure.h"
#include "reports/facing/FacingPageHeading.h"
#include "reports/facing/ReportFacingPage.h"
#include "reports/layouts/CompleteClipReportUtilities.h"
#include "reports/layouts/LayoutRowPainter.h"
#include "reports/layouts/LayoutRowSlicer.h"
#include "reports/layouts/ReportFieldKinds.h"
#include "reports/layouts/ReportRowLayout.h"

namespace kestrix {

// Room for column headers is requested only when some layout field has both a bare value and
// header text.
ReportFacingPage3::ReportFacingPage3(Production& production, const FacingPageRequest& request,
                                     const ReportLayout& layout, const ReportPageSetup& setup, FacingPageMarks& marks)
    : BaseReport(&production, setup, hasColumnHeaders(layout) ? 1 : 0, request.printedAt),
      request_(request),
      layout_(layout) {
    // The same selection and header as the fixed-column form.
    ReportFacingPage fixed(production, request, setup, marks);
    // Items, scenes and heading text are copied out because the temporary page is destroyed when
    // the constructor returns.
    facingPageItems_ = fixed.facingPageItems();
    scenesOnThisPage_ = fixed.scenesOnThisPage();
    setReportTitle(fixed.reportTitle());
    setSubHeading(fixed.subHeading());
}

bool ReportFacingPage3::hasColumnHeaders(const ReportLayout& layout) {
    return std::any_of(layout.fields.begin(), layout.fields.end(), [](const ReportLayoutField& field) {
        const ReportFieldKind& kind = ReportFieldKinds::kind(ReportFamily::ClipRows, field.fieldType);
        return kind.bareValue && !kind.columnHeader.isEmpty();
    });
}

void ReportFacingPage3::paginate() {
    const auto options = CompleteClipReportUtilities::Options::of(*production());
    // The empty view is built once and copied for each row. fillInReportView fills the fields for
    // item i and returns the row's height.
    const QList<ReportField> emptyRow = CompleteClipReportUtilities::buildView(layout_, printableWidth());
    QList<Row> formed;
    for (int i = 0; i < facingPageItems_.size(); ++i) {
        Row row{{}, emptyRow};
        const double height = CompleteClipReportUtilities::fillInReportView(row.fields, facingPageItems_, i, options);
        row.rect = QRectF(0, 0, printableWidth(), height);
        formed << row;
    }
    RowPaginator paginator(*this, leftMargin(), printableWidth());
    const bool keepTogether = request_.options.isOn(FacingPageOptions::KeepSlatesTogether);
    const bool onePerPage = request_.options.isOn(FacingPageOptions::OneSlatePerPage);
    for (int first = 0; first < formed.size();) {
        int end = first + 1;
        while (end < formed.size() && facingPageItems_.at(end).shotUUID() == facingPageItems_.at(first).shotUUID())
            ++end;
        double block = 0;
        // Each row counts for at most one body height, since a taller row is sliced anyway. A
        // slate holding one huge row can therefore still qualify for a keep-together break.
        for (int i = first; i < end; ++i) block += std::min(formed.at(i).rect.height(), paginator.bodyHeight());
        const bool pageHasRows = paginator.nextY() > bodyTop(paginator.currentPageIndex());
        // The one-per-page break and the keep-together test share one condition. A page with no
        // rows yet never breaks.
        if (pageHasRows && (onePerPage || (keepTogether && !paginator.fits(block) && paginator.fitsOnEmptyPage(block))))
            paginator.startNewPage();
        for (int i = first; i < end; ++i) placeRow(paginator, formed.at(i), i);
        first = end;
    }
    setPageCount(paginator.pageCount());
}

// A row taller than a page body runs on over the next pages in slices.
void ReportFacingPage3::placeRow(RowPaginator& paginator, const Row& formed, int itemIndex) {
    QList<LayoutRowSlicer::Slice> slices{{formed.rect.height(), formed.fields}};
    // A row that fits an empty page stays whole; otherwise it is sliced to body-height pieces.
    if (!paginator.fitsOnEmptyPage(formed.rect.height()))
        slices = LayoutRowSlicer::slice(formed.fields, paginator.bodyHeight());
    for (int i = 0; i < slices.size(); ++i) {
        const Row row{paginator.place(slices.at(i).height), slices.at(i).fields};
        // Only the first slice sets the item's reportRect.
        if (i == 0) facingPageItems_[itemIndex].reportRect = row.rect;
        // Rows are drawn as they are placed, unlike the fixed form, which draws only after all
        // placement.
        drawRow(row);
        rows_ << row;
    }
}

void ReportFacingPage3::drawRow(const Row& row) {
    // The flag is true when the row starts below the body top of its own page, with the page taken
    // as its top over the paper height.
    LayoutRowPainter::draw(mutableCanvas(), row.rect, row.fields,
                           row.rect.top() > bodyTop(int(row.rect.top() / paperHeight())));
}

void ReportFacingPage3::addHeaderForPage(int pageIndex) {
    BaseReport::addHeaderForPage(pageIndex);
    if (!request_.detailedEditorLog)
        FacingPageHeading::add(*this, mutableCanvas(), pageIndex, request_.scriptPage, scenesOnThisPage_);
}

void ReportFacingPage3::drawColumnHeadersForPage(int pageIndex) {
    const QFont font = ReportFonts::system(8, true);
    const double top = columnHeaderTop(pageIndex);
    // A fresh view of the same layout gives the header frames that match the row fields. Fields
    // without a bare value or header text get no header.
    for (const ReportField& field : CompleteClipReportUtilities::buildView(layout_, printableWidth())) {
        const ReportFieldKind& kind = ReportFieldKinds::kind(ReportFamily::ClipRows, field.fieldType());
        if (!kind.bareValue || kind.columnHeader.isEmpty()) continue;
        const QRectF rect(leftMargin() + field.frame().left() + ReportRowLayout::kTextInset, top,
                          field.frame().width() - 2 * ReportRowLayout::kTextInset, 12);
        mutableCanvas().addText(rect, kind.columnHeader, TextMeasure::fitted(kind.columnHeader, font, rect.width(), 6),
                                qtAlignment(field.textAlignment));
    }
}

}  // namespace kestrix
