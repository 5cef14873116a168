#pragma once

#include <QDateTime>
#include <QString>

#include "reports/engine/ReportCanvas.h"
#include "reports/engine/ReportPageSetup.h"

class QPainter;

namespace kestrix {

class Production;

// The common base of every printed report: one tall space in which the pages
// stand one below the other, each one sheet of paper high. A report computes
// and paginates once (build()); its canvas then draws any page on any device.
class BaseReport {
public:
    virtual ~BaseReport();

    // Lays out the body (paginate()), then every page's header and footer.
    void build();

    int pageCount() const { return pageCount_; }
    // Page n (1-based): origin (0, paper height × (n − 1)), one sheet in size.
    QRectF rectForPage(int n) const { return setup_.pageRect(n); }
    const ReportCanvas& canvas() const { return canvas_; }
    const ReportPageSetup& pageSetup() const { return setup_; }
    QString reportTitle() const { return reportTitle_; }
    QString subHeading() const { return subHeading_; }

    double leftMargin() const { return setup_.left; }
    double rightMargin() const { return setup_.right; }
    double topMargin() const { return setup_.top; }
    double bottomMargin() const { return setup_.bottom; }
    double printableWidth() const { return setup_.printableWidth(); }
    double paperHeight() const { return setup_.paper.height(); }
    double totalHeaderHeight() const;
    // Height of the footer (contact line and page number) kept free on every page.
    static constexpr double footerHeight() { return 35; }
    // The first and the last y of the body on page index p (0-based).
    double bodyTop(int pageIndex) const;
    double bodyBottom(int pageIndex) const;

protected:
    BaseReport(Production* production, const ReportPageSetup& setup, int columnHeaderRows, const QDateTime& printedAt);

    void setReportTitle(const QString& title) { reportTitle_ = title; }
    void setSubHeading(const QString& text) { subHeading_ = text; }
    // The title line over the report title; the production's title unless set.
    void setScreenplayTitle(const QString& text) { screenplayTitle_ = text; }
    void setIncludeRevision(bool include) { includeRevision_ = include; }
    void setColumnHeaderRows(int rows) { columnHeaderRows_ = rows; }
    void setPageCount(int count) { pageCount_ = std::max(1, count); }

    // Lays out the body on the canvas and sets the page count.
    virtual void paginate() = 0;
    virtual void addHeaderForPage(int pageIndex);
    virtual void addFooterForPage(int pageIndex);
    // The column header rows under the title block (empty by default).
    virtual void drawColumnHeadersForPage(int pageIndex);
    // Top of the column header rows on page index p.
    double columnHeaderTop(int pageIndex) const;

    ReportCanvas& mutableCanvas() { return canvas_; }
    Production* production() const { return production_; }
    QDateTime printedAt() const { return printedAt_; }

private:
    bool hasSubtitle() const;
    QString revisionLine() const;
    QString contactLine() const;
    double titleBlockHeight() const;

    Production* production_;
    ReportPageSetup setup_;
    int columnHeaderRows_;
    QDateTime printedAt_;
    QString reportTitle_;
    QString subHeading_;
    QString screenplayTitle_;
    bool includeRevision_ = false;
    int pageCount_ = 1;
    ReportCanvas canvas_;
};

}  // namespace kestrix
