/*
 * Checks how facing-page reports place clip rows and layout rows across pages. Rows lie on one
 * tall coordinate in which page n runs from n times paperHeight to the next multiple, so a row's
 * page is its top divided by paperHeight. Tests store options through the facing-pages setting and
 * build the report with makeFacing or ReportFactory. They then check row positions against body
 * bottoms and check the written PDF text. The last test drives LayoutRowSlicer directly with
 * hand-built fields.
 */
#include <gtest/gtest.h>

#include "../PdfText.h"
#include "FacingFixture.h"
#include "reports/facing/FacingPageOptions.h"
#include "reports/facing/ReportFacingPage.h"
#include "reports/facing/ReportFacingPage3.h"
#include "reports/layouts/LayoutRowSlicer.h"
#include "reports/layouts/ReportLayoutStore.h"

namespace kestrix::test {

using namespace Qt::StringLiterals;

namespace {

class FacingPagination : public FacingFixture {
protected:
    // A lined setup of scene 12 with `takes` takes whose comments run to
    // `commentLines` lines each.
    void linedSetup(int takes, int commentLines) {
        auto window = setupOf(QStringLiteral("12"));
        for (int i = 0; i < takes; ++i) take(*window, 20);
        line(*window, 0, 0, 1);
        QStringList comment;
        for (int i = 0; i < commentLines; ++i) comment << u"Comment line %1"_s.arg(i + 1);
        // Every take gets the same comment, so each row's height grows with commentLines.
        for (const CompleteClip& row : window->takeList()) {
            Record clip = row.clip;
            clip.setValue(u"technicalComments"_s, comment.join(QLatin1Char('\n')));
            production().save(clip);
        }
    }

    // Starts from default options on each call, so any state not listed is off and the previous
    // case's setting is fully replaced.
    void setOptions(const QList<int>& on) {
        FacingPageOptions options;
        for (const int state : on) options.setOn(state, true);
        production().setSettingValue(options.toSetting(), FacingPageOptions::facingPagesKey());
    }

    // The 0-based page of each printed row, by clip index.
    static QList<int> pagesOfRows(const ReportFacingPage& report) {
        QList<int> pages;
        // int() truncates, e.g. a top of 1.4 page heights gives page 1.
        for (const auto& row : report.rows()) pages << int(row.rect.top() / report.paperHeight());
        return pages;
    }
};

TEST_F(FacingPagination, AKeptSlateMovesWholeAndOneTallerThanAPageIsSplit) {
    // Called twice, this gives two setups of three takes each, so there are six rows in clip
    // order.
    linedSetup(3, 14);  // fills most of page one
    linedSetup(3, 6);   // does not fit below it

    struct Case {
        const char* name;
        QList<int> options;
        QList<int> pages;
    };
    // With plain flow only the second setup's first take still fits on page 0. Keeping slates
    // together, or one slate per page, moves all three of its takes to page 1.
    const QList<Case> cases = {
        {"rows flow", {}, {0, 0, 0, 0, 1, 1}},
        {"slate kept together", {FacingPageOptions::KeepSlatesTogether}, {0, 0, 0, 1, 1, 1}},
        {"one slate per page", {FacingPageOptions::OneSlatePerPage}, {0, 0, 0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setOptions(c.options);
        const auto report = makeFacing(u"12"_s);
        ASSERT_TRUE(report);
        EXPECT_EQ(pagesOfRows(dynamic_cast<const ReportFacingPage&>(*report)), c.pages);
    }
}

TEST_F(FacingPagination, ASlateTallerThanAPageIsSplitWithoutLosingARow) {
    linedSetup(4, 60);  // each take alone is taller than a page body
    setOptions({FacingPageOptions::KeepSlatesTogether});
    const auto report = makeFacing(u"12"_s);
    ASSERT_TRUE(report);
    const auto& facing = dynamic_cast<const ReportFacingPage&>(*report);
    QSet<int> printed;
    for (const auto& row : facing.rows()) {
        printed.insert(row.clipIndex);
        const int page = int(row.rect.top() / facing.paperHeight());
        // The 0.01 allows for floating-point rounding when a row ends exactly at the body bottom.
        EXPECT_LE(row.rect.bottom(), facing.bodyBottom(page) + 0.01);
    }
    // Four distinct clip indices mean no take was dropped, even though each one is split over
    // several pages.
    EXPECT_EQ(printed.size(), 4);
    EXPECT_GT(facing.pageCount(), 4);
    const PdfText pdf = PdfText::read(writePdf(*report));
    EXPECT_TRUE(pdf.allText().contains(u"Comment line 60"_s));
    // pageText(1) is the second sheet, whose header numbers the page within the report's total.
    EXPECT_TRUE(pdf.pageText(1).contains(u"Page: 12 (2 of %1)"_s.arg(facing.pageCount())));
}

TEST_F(FacingPagination, TheFacingPagePrintsItsHeaderColumnsAndCameraLine) {
    auto window = setupOf(QStringLiteral("12"));
    take(*window, 65);
    setCameraValue(*window, 0, "lens", u"50mm"_s);
    setCameraValue(*window, 0, "vFXNotes", u"green screen"_s);
    line(*window, 0, 1, 2);
    window.reset();
    FacingPageOptions options;
    options.setTitle(u"LINED PAGES"_s);
    for (const int state : {FacingPageOptions::ShowSceneNumbers, FacingPageOptions::CameraInformation,
                            FacingPageOptions::Lens, FacingPageOptions::VfxNotes})
        options.setOn(state, true);
    production().setSettingValue(options.toSetting(), FacingPageOptions::facingPagesKey());

    const PdfText pdf = PdfText::read(writePdf(*makeFacing(u"12"_s)));
    const QString text = pdf.allText();
    // The take of 65 is expected to print as 1:05, and the camera line joins lens and notes as
    // "Lens: ..., Notes: ...".
    for (const QString& expected :
         {u"LINED PAGES"_s, u"Page: 12 (1 of 1)"_s, u"Scene: 12"_s, u"SLATE TAKE DESCRIPTION"_s, u"COMMENTS"_s,
          u"Scene(s): 12"_s, u"Lens: 50mm, Notes: green screen"_s, u"1:05"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
}

TEST_F(FacingPagination, TheDetailedEditorsLogCoversTheDayAndItsVfxShots) {
    auto plain = setupOf(QStringLiteral("12"));
    take(*plain, 20);
    plain.reset();
    auto vfx = setupOf(QStringLiteral("13"));
    take(*vfx, 20);
    // Only scene 13 is flagged as a VFX shot, so the VFX-only log keeps one of the two rows.
    setCameraValue(*vfx, 0, "vFXFlag", 1);
    vfx.reset();

    struct Case {
        bool vfxOnly;
        QString title;
        int rows;
    };
    for (const Case& c : {Case{false, u"DETAILED EDITOR'S LOG"_s, 2}, Case{true, u"VFX SHOTS"_s, 1}}) {
        ReportRequest request;
        request.kind = u"detailed-editor-log"_s;
        request.stripBoardDayUUID = dayUUID;
        request.vfxOnly = c.vfxOnly;
        const auto report = ReportFactory::make(production(), request).report;
        ASSERT_TRUE(report);
        EXPECT_EQ(report->reportTitle(), c.title);
        EXPECT_EQ(dynamic_cast<const ReportFacingPage&>(*report).rows().size(), c.rows);
    }
}


TEST_F(FacingPagination, ALayoutRowTallerThanAPageRunsOnWithoutLosingALine) {
    linedSetup(2, 150);
    // Goes over every clip in the table, not only this setup's takes.
    for (Record clip : production().store().select(u"tblClip"_s)) {  // the layout prints the select comments
        clip.setValue(u"selectComments"_s, clip.text(u"technicalComments"_s));
        production().save(clip);
    }
    const QList<ReportLayout> layouts = ReportLayoutStore(production()).layouts(ReportFamily::ClipRows);
    ASSERT_FALSE(layouts.isEmpty());
    ReportRequest request;
    request.kind = u"facing-pages"_s;
    request.stripBoardDayUUID = dayUUID;
    request.scriptPage = u"12"_s;
    // The first stored ClipRows layout is used, and with it the factory is expected to return a
    // ReportFacingPage3 rather than a ReportFacingPage.
    request.layoutUUID = layouts.first().uuid;
    request.printedAt = QDateTime(QDate(2025, 3, 3), QTime(19, 0));
    const auto report = ReportFactory::make(production(), request).report;
    ASSERT_TRUE(report);
    const auto* facing = dynamic_cast<const ReportFacingPage3*>(report.get());
    ASSERT_TRUE(facing);
    for (const auto& row : facing->rows()) {
        const int page = int(row.rect.top() / facing->paperHeight());
        EXPECT_LE(row.rect.bottom(), facing->bodyBottom(page) + 0.01);
    }
    EXPECT_GE(facing->pageCount(), 3);
    const QString text = PdfText::read(writePdf(*report)).allText();
    // Both takes' comments whole: every three-digit line once per take.
    for (int line = 100; line <= 150; ++line) EXPECT_EQ(text.count(u"Comment line %1"_s.arg(line)), 2) << line;
}

TEST(LayoutRowSlicing, EveryLineLandsInExactlyOneSliceThatFits) {
    // Field 1 holds 80 lines at 12 each, 960 high, far taller than the 300 slice height, so it has
    // to be cut across slices.
    ReportField tall(ReportFamily::ClipRows, 1);
    tall.wraps = true;
    QStringList lines;
    for (int i = 1; i <= 80; ++i) lines << u"line %1"_s.arg(i);
    tall.valueText = lines.join(QLatin1Char('\n'));
    tall.setFrame(QRectF(0, 0, 200, 80 * 12));
    // The circled field sits beside the top of the tall one and must appear in exactly one slice,
    // not be copied into each.
    ReportField circled(ReportFamily::ClipRows, 2);
    circled.valueText = u"3"_s;
    circled.drawCircle = true;
    circled.setFrame(QRectF(210, 0, 40, 12));
    // The low field starts at 500, beyond the first slice, so it has to be carried into a later
    // one.
    ReportField low(ReportFamily::ClipRows, 3);
    low.valueText = u"below"_s;
    low.setFrame(QRectF(210, 500, 40, 12));

    const QList<LayoutRowSlicer::Slice> slices = LayoutRowSlicer::slice({tall, circled, low}, 300);
    // At 300 per slice, 960 of text needs more than three slices, so three is only a floor.
    ASSERT_GE(slices.size(), 3);
    QStringList printed;
    int circles = 0;
    bool lowSeen = false;
    for (const auto& slice : slices) {
        EXPECT_LE(slice.height, 300);
        for (const ReportField& field : slice.fields) {
            // Frames are checked against the slice height, so the slicer has to move each field
            // into its slice's own coordinates.
            EXPECT_LE(field.frame().bottom(), 300.01);
            if (field.fieldType() == 1) printed << field.displayText().split(QLatin1Char('\n'));
            circles += field.drawCircle ? 1 : 0;
            lowSeen = lowSeen || field.displayText() == u"below"_s;
        }
    }
    // Comparing the joined lines with the original list checks their order and that no line is
    // lost or repeated at a cut.
    EXPECT_EQ(printed, lines);
    EXPECT_EQ(circles, 1);
    EXPECT_TRUE(lowSeen);
}

}  // namespace

}  // namespace kestrix::test
