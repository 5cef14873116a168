/*
 * Checks the script-page forms of the facing report and how notes are drawn on lined script pages.
 * Reports are built through makeFacing with a kind, then cast to ReportFacingAndLinedScriptView.
 * Its pageSource tells, for each page, whether a ReportScriptPage or a facing page draws it. Tests
 * then inspect that page's blocks, slates or canvas items, and the written PDF. ScriptPageNotes
 * adds dialogue changes and action notes to part 2 and toggles the production settings that show
 * them, and the last test checks ScriptPageNote::placeIn on its own.
 */
#include <gtest/gtest.h>

#include "../PdfText.h"
#include "FacingFixture.h"
#include "reports/facing/ReportFacingAndLinedScriptView.h"
#include "reports/facing/ReportFacingPage.h"
#include "reports/facing/ReportScriptPage.h"
#include "reports/facing/ScriptPageNote.h"

namespace kestrix::test {

using namespace Qt::StringLiterals;

namespace {

class ScriptPages : public FacingFixture {
protected:
    // Without a page the report holds a run of pages, e.g. three for the line from 12 to 14 in the
    // first test.
    std::unique_ptr<BaseReport> makeKind(const QString& kind, const QString& page = {}) {
        return makeFacing(page, kind);
    }
    static QStringList kindsOfPages(const BaseReport& report) {
        QStringList kinds;
        const auto& view = dynamic_cast<const ReportFacingAndLinedScriptView&>(report);
        for (int page = 0; page < view.pageCount(); ++page) {
            const BaseReport* source = view.pageSource(page).first;
            // Any source that is not a ReportScriptPage is counted as a facing page.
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
    // Only facing-lined adds a facing page, placed after page 12 where the line starts. The other
    // two forms print the three script pages alone.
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
        // The first page's header joins the production title and the page number, and part 2's
        // text appears on page 12.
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
    // Both pages the line covers carry the slate in the lined form, while the plain script form
    // carries none.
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
    // 900 words in part 2 make it taller than one sheet.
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
        // Blocks use the same tall coordinate as facing rows, so top over paperHeight gives the
        // sheet.
        const int sheet = int(block.rect.top() / page->paperHeight());
        EXPECT_LE(block.rect.bottom(), page->bodyBottom(sheet) + 0.01);
        if (block.scriptPartUUID == part.uuid()) printedLines += block.lines.size();
    }
    // The part's lines summed over its blocks must equal the full line count held by the last
    // block, so no line is lost or repeated at a sheet break.
    EXPECT_EQ(printedLines, page->blocks().last().partLines);
    const PdfText pdf = PdfText::read(writePdf(*report));
    EXPECT_TRUE(pdf.allText().contains(u"word899"_s));
}


// Part 2's text is "Text of part 2 on page 12."; "part 2" stands at 8.
class ScriptPageNotes : public ScriptPages {
protected:
    void note(const char* table, int kind, const QString& text, int location, int length, bool included = true,
              const QString& selected = {}) {
        // Action notes use noteText and take no change type, so `kind` is stored only for dialogue
        // changes.
        const bool action = QString::fromLatin1(table) == u"tblActionNote"_s;
        Record record = production().newRecord(QString::fromLatin1(table));
        record.setValue(u"scriptPartUUID"_s, parts.at(1));
        record.setValue(u"shotUUID"_s, shotUUID);
        if (!action) record.setValue(u"dialogChangeType"_s, kind);
        record.setValue(action ? u"noteText"_s : u"changeText"_s, text);
        record.setValue(u"includeOnLinedScriptFlag"_s, included ? 1 : 0);
        record.setValue(u"rangeLocation"_s, location);
        record.setValue(u"rangeLength"_s, length);
        record.setValue(u"selectedText"_s, selected);
        production().insert(record);
    }
    void show(bool actions, bool dialogue) {
        production().setSettingValue(actions ? u"1"_s : u"0"_s, u"KESTRIXShowActionNotesOnLinedScriptFlag"_s);
        production().setSettingValue(dialogue ? u"1"_s : u"0"_s, u"KESTRIXShowDialogueChangesOnLinedScriptFlag"_s);
    }
    // The returned page lives inside `holder`, which must stay alive while the pointer is used.
    const ReportScriptPage* page12(std::unique_ptr<BaseReport>& holder) {
        holder = makeKind(u"lined-script"_s, u"12"_s);
        const auto& view = dynamic_cast<const ReportFacingAndLinedScriptView&>(*holder);
        return dynamic_cast<const ReportScriptPage*>(view.pageSource(0).first);
    }
    static QList<ReportItem> inColor(const ReportScriptPage& page, const QColor& color, ReportItem::Kind kind) {
        QList<ReportItem> found;
        // Items are matched by kind and exact colour, which is how the test tells strikes from
        // underlines.
        for (const ReportItem& item : page.canvas().items())
            if (item.kind == kind && item.color == color) found << item;
        return found;
    }

    QString shotUUID;
};

TEST_F(ScriptPageNotes, EachKindIsMarkedOverItsWordsWithItsTextInTheMargin) {
    auto window = setupOf(QStringLiteral("12"));
    take(*window, 20);
    shotUUID = window->currentShot()->uuid();
    window.reset();
    note("tblDialogChange", 2, u"bit two"_s, 8, 6);  // alternate: "part 2" struck
    note("tblActionNote", 4, u"Door slams early"_s, 0, 4);
    // This note is not included on the lined script, so neither a mark nor its margin text should
    // appear.
    note("tblDialogChange", 1, u"hidden words"_s, 0, 4, false);
    show(true, true);

    std::unique_ptr<BaseReport> holder;
    const ReportScriptPage* page = page12(holder);
    ASSERT_TRUE(page);
    const QList<ReportItem> strikes = inColor(*page, QColor(190, 0, 0), ReportItem::Line);
    ASSERT_EQ(strikes.size(), 1);
    // The strike spans six characters, so its width divided by 6 gives one character's width for
    // the checks that follow.
    const double characterWidth = strikes.first().rect.width() / 6;
    const QList<ReportItem> underlines = inColor(*page, QColor(0, 60, 190), ReportItem::Line);
    ASSERT_EQ(underlines.size(), 1);
    EXPECT_NEAR(underlines.first().rect.width(), 4 * characterWidth, 0.01);
    // Both marks lie on the same line and the underline starts at 0, so the strike begins 8
    // characters to its right.
    EXPECT_NEAR(strikes.first().rect.left() - underlines.first().rect.left(), 8 * characterWidth, 0.01);
    EXPECT_LT(strikes.first().rect.top(), underlines.first().rect.top());  // through, not under, the words

    const QString text = PdfText::read(writePdf(*holder)).pageText(0);
    // A kind 2 change prints in the margin with an "ALT" prefix before its text.
    EXPECT_TRUE(text.contains(u"ALT bit two"_s));
    EXPECT_TRUE(text.contains(u"Door slams early"_s));
    EXPECT_FALSE(text.contains(u"hidden words"_s));

    // Hiding action notes removes the underline but leaves the dialogue strike.
    show(false, true);
    page = page12(holder);
    EXPECT_TRUE(inColor(*page, QColor(0, 60, 190), ReportItem::Line).isEmpty());
    EXPECT_EQ(inColor(*page, QColor(190, 0, 0), ReportItem::Line).size(), 1);

    // An alternate covers the whole speech when the production says so.
    production().setSettingValue(u"1"_s, u"KESTRIXSubstituteEntireSpeechFlag"_s);
    page = page12(holder);
    // The strike now runs the whole 26 characters of the speech instead of the 6 selected ones.
    const QList<ReportItem> whole = inColor(*page, QColor(190, 0, 0), ReportItem::Line);
    ASSERT_EQ(whole.size(), 1);
    EXPECT_NEAR(whole.first().rect.width(), 26 * characterWidth, 0.01);  // "Text of part 2 on page 12."
}

TEST(ScriptPageNotePlacement, FindsItsWordsAgainOrClampsToTheText) {
    struct Case {
        const char* name;
        int location, length;
        QString selected;
        std::pair<int, int> expected;
    };
    // The text is 22 characters long, with "runs" at 3 and at 13.
    const QString text = u"He runs. She runs too."_s;
    // At 10 the words are not found. "runs" at 13 is 3 away and the one at 3 is 7 away, so 13
    // wins. Missing words clamp the range to end at 22 (18 plus 4). A start past the end becomes
    // 22 with no length, and a negative start becomes 0 with its length kept.
    const QList<Case> cases = {
        {"range still holds its words", 3, 4, u"runs"_s, {3, 4}},
        {"words moved on: nearest place", 10, 4, u"runs"_s, {13, 4}},
        {"words gone: range clamped", 18, 40, u"sprints"_s, {18, 4}},
        {"range beyond the text", 90, 5, {}, {22, 0}},
        {"negative range", -4, 2, {}, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScriptPageNote::placeIn(text, c.location, c.length, c.selected), c.expected);
    }
}

}  // namespace

}  // namespace kestrix::test
