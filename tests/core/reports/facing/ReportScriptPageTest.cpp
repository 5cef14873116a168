#include <gtest/gtest.h>

#include "../PdfText.h"
#include "FacingFixture.h"
#include "reports/facing/ReportFacingAndLinedScriptView.h"
#include "reports/facing/ReportFacingPage.h"
#include "reports/facing/ReportScriptPage.h"

namespace kestrix::test {

using namespace Qt::StringLiterals;

namespace {

class ScriptPages : public FacingFixture {
protected:
    std::unique_ptr<BaseReport> makeKind(const QString& kind, const QString& page = {}) {
        return makeFacing(page, kind);
    }
    static QStringList kindsOfPages(const BaseReport& report) {
        QStringList kinds;
        const auto& view = dynamic_cast<const ReportFacingAndLinedScriptView&>(report);
        for (int page = 0; page < view.pageCount(); ++page) {
            const BaseReport* source = view.pageSource(page).first;
            kinds << (dynamic_cast<const ReportScriptPage*>(source) ? u"script"_s : u"facing"_s);
        }
        return kinds;
    }
};

TEST_F(ScriptPages, EachFormPrintsItsPagesInPageOrder) {
    auto window = setupOf(QStringLiteral("12"));
    take(*window, 20);
    line(*window, 0, 0, 3);  // page 12 to 14
    window.reset();

    struct Case {
        QString kind;
        QStringList pages;
    };
    const QList<Case> cases = {
        {u"facing-lined"_s, {u"script"_s, u"facing"_s, u"script"_s, u"script"_s}},
        {u"lined-script"_s, {u"script"_s, u"script"_s, u"script"_s}},
        {u"script"_s, {u"script"_s, u"script"_s, u"script"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        const auto report = makeKind(c.kind);
        ASSERT_TRUE(report);
        EXPECT_EQ(kindsOfPages(*report), c.pages);
        const PdfText pdf = PdfText::read(writePdf(*report));
        EXPECT_EQ(pdf.pageSizes.size(), c.pages.size());
        EXPECT_TRUE(pdf.pageText(0).contains(production().title() + u" - 12"_s));
        EXPECT_TRUE(pdf.pageText(0).contains(u"Text of part 2 on page 12."_s));
    }
}

TEST_F(ScriptPages, TheLinedPageCarriesTheSlateOverItsLineAndThePlainOneDoesNot) {
    auto window = setupOf(QStringLiteral("12"));
    take(*window, 20);
    line(*window, 0, 1, 3);
    const QString slate = window->currentShot()->text(u"slates"_s);
    window.reset();

    struct Case {
        QString kind;
        QString page;
        QStringList slates;
    };
    const QList<Case> cases = {
        {u"lined-script"_s, u"12"_s, {slate}},
        {u"lined-script"_s, u"13"_s, {slate}},  // the line runs on over the page
        {u"script"_s, u"12"_s, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.kind + u" "_s + c.page).toStdString());
        const auto report = makeKind(c.kind, c.page);
        ASSERT_TRUE(report);
        const auto& view = dynamic_cast<const ReportFacingAndLinedScriptView&>(*report);
        const auto* page = dynamic_cast<const ReportScriptPage*>(view.pageSource(0).first);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->linedSlates(), c.slates);
    }
}

TEST_F(ScriptPages, APartTallerThanAPageIsSplitAcrossSheets) {
    QStringList words;
    for (int i = 0; i < 900; ++i) words << u"word%1"_s.arg(i);
    Record part = *production().get(u"tblScriptPart"_s, parts.at(1));
    part.setValue(u"scriptText"_s, words.join(QLatin1Char(' ')));
    production().save(part);

    const auto report = makeKind(u"script"_s, u"12"_s);
    ASSERT_TRUE(report);
    const auto& view = dynamic_cast<const ReportFacingAndLinedScriptView&>(*report);
    const auto* page = dynamic_cast<const ReportScriptPage*>(view.pageSource(0).first);
    ASSERT_TRUE(page);
    EXPECT_GE(page->pageCount(), 2);
    int printedLines = 0;
    for (const auto& block : page->blocks()) {
        const int sheet = int(block.rect.top() / page->paperHeight());
        EXPECT_LE(block.rect.bottom(), page->bodyBottom(sheet) + 0.01);
        if (block.scriptPartUUID == part.uuid()) printedLines += block.lines.size();
    }
    EXPECT_EQ(printedLines, page->blocks().last().partLines);
    const PdfText pdf = PdfText::read(writePdf(*report));
    EXPECT_TRUE(pdf.allText().contains(u"word899"_s));
}

}  // namespace

}  // namespace kestrix::test
