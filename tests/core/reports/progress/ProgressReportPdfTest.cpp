/*
 * Writes progress reports from a generated demo production to PDF and reads the files back to
 * check what prints and where. SetUpTestSuite builds the production once into the shared
 * TestEnvironment, and SetUp opens it before each test. Tests may add notes or days to the open
 * document before asking ProgressReportFactory for a report. The checks combine the written PDF's
 * words and page sizes with the report's own page model: canvas items, paperHeight, bodyTop and
 * footer height.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "TestEnvironment.h"
#include "model/Production.h"
#include "reports/PdfText.h"
#include "reports/engine/ReportPdfWriter.h"
#include "reports/engine/TextMeasure.h"
#include "reports/progress/ProgressReportFactory.h"
#include "shootdays/ShootDaySchedule.h"
#include "shots/demo/DemoProductionBuilder.h"

namespace kestrix::test {
namespace {

// A generated production of a few weeks' shooting; its third date has a
// second unit out.
class ProgressReportPdfTest : public ::testing::Test {
protected:
    // Runs once for the suite; the environment it creates outlives every test and is deleted in
    // TearDownTestSuite.
    static void SetUpTestSuite() {
        environment = new TestEnvironment;
        DemoOptions options;
        options.days = 6;
        Document document(environment->app);
        DemoProductionBuilder(environment->app)
            .build(document, environment->path(QStringLiteral("Demo.kestrixss")), QStringLiteral("Low Water"), {},
                   options);
    }
    static void TearDownTestSuite() {
        delete environment;
        environment = nullptr;
    }

    void SetUp() override {
        document = environment->open(QStringLiteral("Demo.kestrixss"));
        ASSERT_TRUE(document);
    }

    Production& production() { return *document->currentProduction(); }

    // The counting days, in report-group order.
    QList<Record> days() { return ShootDaySchedule(production()).accountingDaysInUse(); }

    void addNote(const QString& dayUUID, const QString& text) {
        Record note = production().newRecord(QStringLiteral("tblStripBoardDayNote"));
        note.setValue(QStringLiteral("stripBoardDayUUID"), dayUUID);
        note.setValue(QStringLiteral("noteType"), 1);
        note.setValue(QStringLiteral("noteText"), text);
        production().insert(note);
    }

    // A write error is reported as a non-fatal failure carrying its message, and the file is read
    // back regardless.
    PdfText written(const BaseReport& report, const QString& name) {
        const QString path = environment->path(name);
        const auto error = ReportPdfWriter::write(report, path);
        EXPECT_FALSE(error.has_value()) << error.value_or(QString()).toStdString();
        return PdfText::read(path);
    }

    // Matches a whole word on one page, where pageText().contains would also match inside longer
    // text.
    static bool hasWord(const PdfText& pdf, int page, const QString& text) {
        for (const PdfWord& word : pdf.words)
            if (word.page == page && word.text == text) return true;
        return false;
    }

    static inline TestEnvironment* environment = nullptr;
    std::unique_ptr<Document> document;
    // One fixed print time is passed to every report made in these tests.
    const QDateTime printedAt{QDate(2025, 4, 1), QTime(19, 5)};
};

TEST_F(ProgressReportPdfTest, TitleCarriesTheKindAndRevision) {
    struct Case {
        ProgressReportKind kind;
        int version;
        const char* title;
    };
    const QList<Case> cases{
        {ProgressReportKind::Daily, 0, "DAILY PROGRESS REPORT"},
        {ProgressReportKind::Daily, 1, "DAILY PROGRESS REPORT (REVISED)"},
        {ProgressReportKind::Cumulative, 2, "CUMULATIVE PROGRESS REPORT (REVISED)"},
        {ProgressReportKind::Wrap, 0, "WRAP PROGRESS REPORT"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailyProgressReport::titleFor(c.kind, c.version), QString::fromLatin1(c.title));
}

// Every page design and kind prints its title and figures inside the page,
// the body between header and footer; a note longer than a page runs on.
TEST_F(ProgressReportPdfTest, EveryDesignPrintsItsFiguresInsideThePage) {
    const QString day = days().at(2).uuid();  // Day 3 of the main unit, a second unit out too
    // The counting day after day 3 is also in report group 3, so with otherUnits the report has
    // another unit to include.
    ASSERT_EQ(days().at(3).integer(QStringLiteral("reportGroup")), 3);
    QString longNote;
    // 140 lines are more than one page of body, so the note must run on to later pages.
    for (int line = 1; line <= 140; ++line) longNote += QStringLiteral("Line %1 of the long note.\n").arg(line);
    addNote(day, QStringLiteral("Generator failed at noon; lost forty minutes."));
    addNote(day, longNote);

    struct Case {
        const char* name;
        ProgressReportKind kind;
        int style;
        int version;
        bool otherUnits;
        QStringList words;
    };
    const QList<Case> cases{
        {"style 1", ProgressReportKind::Daily, 1, 1, false, {QStringLiteral("(REVISED)"), QStringLiteral("Ratio")}},
        {"style 2", ProgressReportKind::Daily, 2, 0, true, {QStringLiteral("Units"), QStringLiteral("Previously")}},
        {"style 3", ProgressReportKind::Daily, 3, 0, false, {QStringLiteral("Overtime"), QStringLiteral("Previously")}},
        {"cumulative", ProgressReportKind::Cumulative, 1, 0, false, {QStringLiteral("CUMULATIVE")}},
        {"wrap", ProgressReportKind::Wrap, 1, 0, true, {QStringLiteral("WRAP"), QStringLiteral("Last")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto report =
            ProgressReportFactory::make(production(), day, c.kind, c.otherUnits, c.version, c.style, {}, printedAt);
        const ProgressReportFigures& figures = report->figures();
        ASSERT_GT(figures.todaySetups, 0);
        const PdfText pdf = written(*report, QStringLiteral("%1.pdf").arg(QString::fromLatin1(c.name)));
        // The PDF's page count must equal the report's, which ties the page-model checks below to
        // the written file.
        ASSERT_EQ(pdf.pageSizes.size(), report->pageCount());
        const QString first = pdf.pageText(0);
        EXPECT_TRUE(first.contains(DailyProgressReport::titleFor(c.kind, c.version))) << first.left(300).toStdString();
        EXPECT_TRUE(first.contains(QStringLiteral("Low Water")));
        for (const QString& word : c.words) EXPECT_TRUE(hasWord(pdf, 0, word)) << word.toStdString();
        // Only daily and cumulative reports must span at least two pages and show the long note's
        // last line.
        if (c.kind != ProgressReportKind::Wrap) {
            EXPECT_GE(pdf.pageSizes.size(), 2);
            EXPECT_TRUE(pdf.pageText(report->pageCount() - 1).contains(QStringLiteral("Line 140 of the long note.")));
        }
        if (c.kind == ProgressReportKind::Daily && c.style == 1) {
            EXPECT_TRUE(hasWord(pdf, 0, figures.ratioText()));
        }

        // footerTop is measured from the top of a single page. For example, a paper height of 792,
        // a bottom margin of 36 and a footer height of 20 give 736.
        const double footerTop = report->paperHeight() - report->bottomMargin() - BaseReport::footerHeight();
        for (const PdfWord& word : pdf.words) {
            EXPECT_TRUE(QRectF(QPointF(0, 0), pdf.pageSizes[word.page]).contains(word.box))
                << word.page << " " << word.text.toStdString();
            // A word whose box reaches below footerTop must lie wholly in the footer band; half a
            // point allows for rounding.
            if (word.box.bottom() > footerTop + 0.5) {
                EXPECT_GE(word.box.top(), footerTop - 0.5) << word.page << " " << word.text.toStdString();
            }
        }
        // The page model: every body text lies between its page's header and footer.
        for (const ReportItem& item : report->canvas().items()) {
            if (item.kind != ReportItem::Text) continue;
            // Canvas items sit on one strip with pages stacked paperHeight apart. With a paper
            // height of 792, an item whose top is 800 falls on page 1.
            const int page = int(item.rect.top() / report->paperHeight());
            // bodyTop(page) is used without an offset, while the footer bound adds page *
            // paperHeight. A text passes if it fits the body, header or footer band.
            const bool body = item.rect.top() >= report->bodyTop(page) - 0.5 &&
                              item.rect.bottom() <= footerTop + page * report->paperHeight();
            const bool header = item.rect.bottom() <= report->bodyTop(page);
            const bool footer = item.rect.top() >= footerTop + page * report->paperHeight() - 0.5;
            EXPECT_TRUE(body || header || footer) << item.text.toStdString();
            // Unwrapped body text must measure no wider than its rect, within half a point.
            if (body && !item.wrap) {
                EXPECT_LE(TextMeasure::width(item.text, item.font), item.rect.width() + 0.5) << item.text.toStdString();
            }
        }
    }
}

// A day added after the last report group and having no shots must still give a one-page report in
// each style, with the title, the day's title and its note.
TEST_F(ProgressReportPdfTest, DayWithoutClipsPrintsItsHeaderAndNotes) {
    Record last = days().last();
    Record empty = production().newRecord(QStringLiteral("tblStripBoardDay"));
    empty.setValue(QStringLiteral("stripBoardUUID"), last.text(QStringLiteral("stripBoardUUID")));
    empty.setValue(QStringLiteral("title"), QStringLiteral("Day 99"));
    empty.setValue(QStringLiteral("accountingDayNumber"), 99);
    // One past the last report group, so the new day forms a group of its own after every existing
    // day.
    empty.setValue(QStringLiteral("reportGroup"), last.integer(QStringLiteral("reportGroup")) + 1);
    empty.setValue(QStringLiteral("shootDate"), QStringLiteral("2025-06-02"));
    production().insert(empty);
    addNote(empty.uuid(), QStringLiteral("Rained off; crew stood down."));
    for (const int style : {1, 2, 3}) {
        const auto report = ProgressReportFactory::make(production(), empty.uuid(), ProgressReportKind::Daily, false, 0,
                                                        style, {}, printedAt);
        EXPECT_EQ(report->figures().todaySetups, 0);
        const PdfText pdf = written(*report, QStringLiteral("empty-%1.pdf").arg(style));
        ASSERT_EQ(pdf.pageSizes.size(), 1);
        EXPECT_TRUE(pdf.allText().contains(QStringLiteral("DAILY PROGRESS REPORT")));
        EXPECT_TRUE(pdf.allText().contains(QStringLiteral("Day 99")));
        EXPECT_TRUE(pdf.allText().contains(QStringLiteral("Rained off; crew stood down."))) << style;
    }
}

}  // namespace
}  // namespace kestrix::test
