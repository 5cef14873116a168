/*
 * Tests the report engine's page mechanics through RowsReport, a BaseReport whose paginate()
 * stacks a set number of equal-height rows with a RowPaginator and keeps each placed rectangle.
 * The tests check the header height for each mix of title-block parts, and check that rows stay
 * between bodyTop and bodyBottom on every page. They also check that the PDF paper size follows
 * the PaperSize setting, that stored print settings are read only in their own format, and that a
 * write into a missing folder is refused. PDFs go through the fixture's writePdf and are read back
 * with PdfText for page text and sizes.
 */
#include <gtest/gtest.h>

#include "PdfText.h"
#include "ReportFixture.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/RowPaginator.h"

namespace kestrix::test {

using namespace Qt::StringLiterals;

namespace {

// A report of numbered rows, for the page mechanics alone.
class RowsReport : public BaseReport {
public:
    // Header rows and a fixed printed time go to BaseReport; the row count and row height are used
    // only by paginate().
    RowsReport(Production* production, const ReportPageSetup& setup, int headerRows, int rows, double rowHeight)
        : BaseReport(production, setup, headerRows, QDateTime(QDate(2025, 3, 3), QTime(9, 0))), rows_(rows), rowHeight_(rowHeight) {
        setReportTitle(QStringLiteral("ROWS"));
    }
    using BaseReport::setIncludeRevision;
    using BaseReport::setSubHeading;
    // Rectangle of each row in the order paginate() placed it; the pagination test walks this list
    // to find where pages change.
    QList<QRectF> placed;

protected:
    // The paginator spans the printable width from the left margin, and place() returns the next
    // row's rectangle, moving to a new page when needed. The page count is read from the paginator
    // only after the last row, so it includes the page that row landed on.
    void paginate() override {
        RowPaginator paginator(*this, leftMargin(), printableWidth());
        for (int row = 0; row < rows_; ++row) {
            placed << paginator.place(rowHeight_);
            // Each row prints "row<n>" so that the PDF test can find the last row by its text.
            mutableCanvas().addText(placed.last(), QStringLiteral("row%1").arg(row), ReportFonts::system(10));
        }
        setPageCount(paginator.pageCount());
    }

private:
    int rows_;
    double rowHeight_;
};

class ReportEngine : public ReportFixture {};

// The expected values fit a 48-point base with 12 points per column-header row and 15 each for a
// subtitle, a sub heading and a revision line, e.g. 48 + 15 + 15 + 15 + 12 = 105.
TEST_F(ReportEngine, HeaderHeightFollowsTheTitleBlockAndColumnRows) {
    struct Case {
        QString subtitle;
        bool subHeading, revision;
        int headerRows;
        double expected;
    };
    const QList<Case> cases = {
        {u""_s, false, false, 0, 48},  {u""_s, false, false, 2, 72},       {u"Series Two"_s, false, false, 0, 63},
        {u""_s, true, false, 1, 75},   {u"Series Two"_s, true, true, 1, 105},
    };
    for (const Case& c : cases) {
        // The subtitle lives on the production record, so it is set before the report is made; an
        // empty string is the no-subtitle case.
        production().record().setValue(QStringLiteral("subtitle"), c.subtitle);
        RowsReport report(&production(), ReportPageSetup::forProduction(production()), c.headerRows, 0, 10);
        if (c.subHeading) report.setSubHeading(QStringLiteral("Day: Day 1"));
        report.setIncludeRevision(c.revision);
        // The streamed fields name the failing case in the message.
        EXPECT_EQ(report.totalHeaderHeight(), c.expected) << c.subtitle.toStdString() << c.subHeading << c.revision << c.headerRows;
    }
    // With no production and a default page setup, one header row gives 40.
    RowsReport withoutProduction(nullptr, ReportPageSetup{}, 1, 0, 10);
    EXPECT_EQ(withoutProduction.totalHeaderHeight(), 40);
}

// Rows start under the header on every page and a row that does not fit above
// the footer goes to the next page whole.
TEST_F(ReportEngine, RowsBreakBetweenPagesUnderTheHeaderAndAboveTheFooter) {
    // Ninety rows of 23 points under one header row need more than two pages.
    RowsReport report(&production(), ReportPageSetup::forProduction(production()), 1, 90, 23);
    report.build();
    ASSERT_GT(report.pageCount(), 2);
    int page = 0;
    for (const QRectF& row : report.placed) {
        // A row whose bottom passes the current page's body bottom must be the first row of the
        // next page, so the page index moves on before the bounds are checked.
        if (row.bottom() > report.bodyBottom(page)) ++page;
        EXPECT_GE(row.top(), report.bodyTop(page));
        EXPECT_LE(row.bottom(), report.bodyBottom(page));
    }
    // The page of the last row must be the last page, so no page is left empty at the end.
    EXPECT_EQ(page + 1, report.pageCount());
    const PdfText pdf = PdfText::read(writePdf(report));
    EXPECT_TRUE(pdf.pageText(report.pageCount() - 1).contains(QStringLiteral("row89")));
    // Page index 1 is the second page, whose footer carries "Page 2 of N".
    EXPECT_TRUE(pdf.pageText(1).contains(QStringLiteral("Page 2 of %1").arg(report.pageCount())));
}

TEST_F(ReportEngine, PaperIsTheSettingsPaperExactly) {
    // An empty setting gives the same A4 size as "A4"; sizes are in PDF points.
    const QList<std::pair<QString, QSizeF>> cases = {{u"LETTER"_s, {612, 792}}, {u"A4"_s, {595.44, 841.68}}, {u""_s, {595.44, 841.68}}};
    for (const auto& [setting, size] : cases) {
        setSetting(keys::PaperSize, setting);
        RowsReport report(&production(), ReportPageSetup::forProduction(production()), 0, 3, 10);
        report.build();
        const PdfText pdf = PdfText::read(writePdf(report));
        // Three 10-point rows fit on one page, so exactly one page size is read back.
        ASSERT_EQ(pdf.pageSizes.size(), 1);
        EXPECT_NEAR(pdf.pageSizes[0].width(), size.width(), 0.01) << setting.toStdString();
        EXPECT_NEAR(pdf.pageSizes[0].height(), size.height(), 0.01) << setting.toStdString();
    }
}

TEST_F(ReportEngine, StoredPrintSettingsAreReadOnlyInTheirOwnFormat) {
    // Paper written by printSettingsForPaper must read back exactly. Each input in the list below
    // must be refused: empty bytes, bytes that are not JSON, a width far out of range, a width
    // given as a string, and a JSON array.
    EXPECT_EQ(ReportPageSetup::paperFromPrintSettings(ReportPageSetup::printSettingsForPaper({612, 792})), QSizeF(612, 792));
    const QList<QByteArray> unreadable = {QByteArray(), QByteArray("bplist00\x01\x02garbage"),
                                          QByteArray(R"({"paperWidth": 1e9, "paperHeight": 792})"),
                                          QByteArray(R"({"paperWidth": "612"})"), QByteArray("[612, 792]")};
    for (const QByteArray& stored : unreadable) EXPECT_FALSE(ReportPageSetup::paperFromPrintSettings(stored)) << stored.data();
}

TEST_F(ReportEngine, AWriteIntoAMissingFolderFails) {
    RowsReport report(&production(), ReportPageSetup::forProduction(production()), 0, 3, 10);
    report.build();
    // write returns an error message on failure, so a true value here means the write was refused;
    // the missing folder must not be created by the attempt.
    EXPECT_TRUE(ReportPdfWriter::write(report, env.path(QStringLiteral("missing/folder/report.pdf"))));
    EXPECT_FALSE(QFile::exists(env.path(QStringLiteral("missing"))));
}

}  // namespace

}  // namespace kestrix::test
