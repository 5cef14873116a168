/*
 * Tests the camera-rolls list report: the order of rolls and takes, status marks, empty rolls,
 * notes that grow the band, page breaks, and PDF file names. rolls() casts the built report,
 * roll() looks up a stored roll by its number, and pagesOf() finds the pages of a text by dividing
 * canvas positions by the paper height, because the canvas stacks pages one below another.
 */
#include <gtest/gtest.h>

#include "../PdfText.h"
#include "../ReportFixture.h"
#include "reports/ReportFileName.h"
#include "reports/lists/ReportCameraRolls.h"

namespace kestrix::test {

using namespace Qt::StringLiterals;

namespace {

class CameraRolls : public ReportFixture {
protected:
    static const ReportCameraRolls& rolls(const std::unique_ptr<BaseReport>& report) {
        return dynamic_cast<const ReportCameraRolls&>(*report);
    }
    Record roll(const QString& number) {
        return production().store().select(u"tblCameraRoll"_s, u"rollNumber = ?"_s, {number}).first();
    }
    // The canvas texts equal to `text`, by page index.
    static QList<int> pagesOf(const BaseReport& report, const QString& text) {
        QList<int> pages;
        for (const ReportItem& item : report.canvas().items())
            if (item.kind == ReportItem::Text && item.text == text) pages << int(item.rect.top() / report.paperHeight());
        return pages;
    }
};

// Camera A gets the numeric rolls 10 and 2 and camera B gets B007. Roll 3 has no takes. The
// expected order A-2, A-3, A-10, B007 shows numeric rolls prefixed with the camera letter and
// sorted by value, so 10 comes after 3.
TEST_F(CameraRolls, EachRollListsItsTakesByCameraThenRollAndMarksTheirStatus) {
    auto window = newSetup({u"10"_s, u"B007"_s});
    take(*window, 65, u"Circle"_s);
    take(*window, 12, u"Hold"_s);
    take(*window, 30);
    window.reset();
    window = newSetup({u"2"_s});
    take(*window, 20);
    window.reset();
    Record empty = production().newRecord(u"tblCameraRoll"_s);
    empty.setValue(u"cameraTypeUUID"_s, roll(u"10"_s).text(u"cameraTypeUUID"_s));
    empty.setValue(u"rollNumber"_s, u"3"_s);
    production().insert(empty);

    const auto report = make(u"camera-rolls"_s);
    const QList<ReportCameraRolls::Roll>& listed = rolls(report).rolls();
    QStringList order;
    for (const auto& r : listed) order << r.rollText;
    EXPECT_EQ(order, (QStringList{u"A-2"_s, u"A-3"_s, u"A-10"_s, u"B007"_s}));
    EXPECT_TRUE(listed[1].lines.isEmpty());
    ASSERT_EQ(listed[2].lines.size(), 3);
    struct Expected {
        QString take;
        bool circled, boxed;
    };
    const QList<Expected> cases = {{u"1"_s, true, false}, {u"2"_s, false, true}, {u"3"_s, false, false}};
    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(listed[2].lines[i].take, cases[i].take);
        // A Circle status draws a circle and a Hold status draws a box.
        EXPECT_EQ(listed[2].lines[i].circled, cases[i].circled);
        EXPECT_EQ(listed[2].lines[i].boxed, cases[i].boxed);
        EXPECT_FALSE(listed[2].lines[i].slates.isEmpty());
    }
    EXPECT_EQ(listed[3].lines.size(), 3);

    // The empty roll still prints its band; the circle and box are drawn.
    const PdfText pdf = PdfText::read(writePdf(*report));
    EXPECT_EQ(pdf.allText().count(u"Camera Roll:"_s), 4);
    EXPECT_TRUE(pdf.allText().contains(u"A-3"_s));
    int circles = 0, boxes = 0;
    for (const ReportItem& item : report->canvas().items()) {
        circles += item.kind == ReportItem::Circle;
        // A line width of 1.0 separates the status boxes from the processing boxes. One held take
        // on each camera gives 2 boxes, and one circled take on each camera gives 2 circles.
        boxes += item.kind == ReportItem::Box && item.lineWidth == 1.0;  // not the processing boxes
    }
    EXPECT_EQ(circles, 2);  // take 1 on A-10 and on B007
    EXPECT_EQ(boxes, 2);
}

// With no rolls the report still has one page with its title. Built for one roll's uuid, it lists
// only that roll and its single take.
TEST_F(CameraRolls, OneRollAloneOrNoRollsAtAll) {
    {
        const auto report = make(u"camera-rolls"_s);
        EXPECT_TRUE(rolls(report).rolls().isEmpty());
        EXPECT_EQ(report->pageCount(), 1);
        EXPECT_TRUE(PdfText::read(writePdf(*report)).allText().contains(u"CAMERA ROLLS"_s));
    }
    auto window = newSetup({u"A001"_s, u"B001"_s});
    take(*window, 10);
    window.reset();
    ReportCameraRolls one(production(), roll(u"B001"_s).uuid(), ReportPageSetup::forProduction(production()), {});
    one.build();
    ASSERT_EQ(one.rolls().size(), 1);
    EXPECT_EQ(one.rolls()[0].rollText, u"B001"_s);
    EXPECT_EQ(one.rolls()[0].lines.size(), 1);
}

// Forty copies of the note push the box past bandHeight, and the take line, whose text is its
// slates followed by ": ", must start below the box.
TEST_F(CameraRolls, LongProcessingNotesGrowTheBandAboveTheTakes) {
    auto window = newSetup({u"A001"_s});
    take(*window, 10);
    window.reset();
    Record r = roll(u"A001"_s);
    r.setValue(u"processingNotes"_s, u"Push one stop. "_s.repeated(40));
    production().save(r);

    const auto report = make(u"camera-rolls"_s);
    const ReportCameraRolls::TakeLine& line = rolls(report).rolls()[0].lines[0];
    double boxBottom = 0, lineTop = 0;
    for (const ReportItem& item : report->canvas().items()) {
        if (item.kind == ReportItem::Box) boxBottom = std::max(boxBottom, item.rect.bottom());
        if (item.kind == ReportItem::Text && item.text == line.slates + u": "_s) lineTop = item.rect.top();
    }
    EXPECT_GT(boxBottom - report->bodyTop(0), ReportCameraRolls::bandHeight());
    EXPECT_GE(lineTop, boxBottom);
}

// Sixty takes fill two pages, and the band text appears on both. Take lines are the non-bold texts
// that end in ": ", and each one must end above its own page's body bottom.
TEST_F(CameraRolls, ARollOverAPageBreakRepeatsItsBand) {
    auto window = newSetup({u"A001"_s});
    for (int i = 0; i < 60; ++i) take(*window, 5);
    window.reset();
    const auto report = make(u"camera-rolls"_s);
    ASSERT_EQ(report->pageCount(), 2);
    EXPECT_EQ(pagesOf(*report, u"Camera Roll:"_s), (QList<int>{0, 1}));
    EXPECT_EQ(rolls(report).rolls()[0].lines.size(), 60);
    // Every take once, none under the footer.
    int takeTexts = 0;
    for (const ReportItem& item : report->canvas().items()) {
        if (item.kind != ReportItem::Text || !item.text.endsWith(u": "_s) || item.font.bold()) continue;
        ++takeTexts;
        const int page = int(item.rect.top() / report->paperHeight());
        EXPECT_LE(item.rect.bottom(), report->bodyBottom(page));
    }
    EXPECT_EQ(takeTexts, 60);
}

// The file name is the production title followed by the menu title. For a scratch pad the pad's
// title follows, with the slash taken out ("Lab/Notes" becomes "LabNotes").
TEST_F(CameraRolls, ListReportsAreSavedUnderTheirMenuTitleAndSubject) {
    ReportRequest request;
    request.kind = u"camera-rolls"_s;
    EXPECT_EQ(ReportFileName::forRequest(production(), request), production().title() + u" Camera Rolls.pdf"_s);
    Record pad = production().newRecord(u"tblScratchPad"_s);
    pad.setValue(u"title"_s, u"Lab/Notes"_s);
    production().insert(pad);
    request.kind = u"scratch-pad"_s;
    request.scratchPadUUID = pad.uuid();
    EXPECT_EQ(ReportFileName::forRequest(production(), request), production().title() + u" Scratch Pad Notes LabNotes.pdf"_s);
}

}  // namespace

}  // namespace kestrix::test
