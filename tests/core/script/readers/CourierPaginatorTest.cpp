/*
 * Checks the Courier page layout of parsed script paragraphs. CourierPaginator counts wrapped
 * lines at an element's width in characters and fills pages of 57 lines. It keeps a heading with
 * what follows it, measures a dual dialogue block by its taller side, and lets a stated page or a
 * forced new page set the page number. SceneNumbering is checked as well for filling in the scene
 * numbers a script leaves blank. The paragraph helper takes its format from ElementFormats for the
 * kind and overrides only the space before.
 */
#include <gtest/gtest.h>

#include "script/readers/CourierPaginator.h"
#include "script/readers/ElementFormats.h"
#include "script/readers/SceneNumbering.h"

namespace kestrix {
namespace {

ScriptParagraph paragraph(ParagraphKind kind, const QString& text, int spaceBefore = 0) {
    ScriptParagraph result;
    result.kind = kind;
    result.text = text;
    result.format = ElementFormats().format(kind);
    result.format.spaceBefore = spaceBefore;
    return result;
}

QStringList pagesOf(const ScriptParagraphs& paragraphs) {
    QStringList pages;
    for (const ScriptParagraph& p : paragraphs) pages.append(p.pageNumber);
    return pages;
}

TEST(CourierPaginatorTest, WrapsWordsAtTheElementWidth) {
    const struct {
        const char* text;
        int width;
        int lines;
    } cases[] = {
        {"", 60, 1},
        {"Short.", 60, 1},
        {"aaaa bbbb", 9, 1},
        {"aaaa bbbb", 8, 2},
        {"one\ntwo\n\nfour", 60, 4},
        {"abcdefghijklmnopqrstuvwxyz", 10, 3},  // a word longer than the line breaks
        {"0123456789 0123456789 0123456789 0123456789", 35, 2},
    };
    // "aaaa bbbb" is 9 characters, so it fits a width of 9 and breaks at 8. Empty text still takes
    // one line, and the blank line in "one\ntwo\n\nfour" counts as a line. 26 letters at width 10
    // give 10, 10 and 6. Three 10-digit words with spaces make 32 characters, and a fourth would
    // make 43, which is past 35.
    for (const auto& c : cases)
        EXPECT_EQ(CourierPaginator::lineCount(QLatin1String(c.text), c.width), c.lines) << c.text;
    // Dialogue is 2.5" to 6" wide: 35 characters of 12-point Courier.
    EXPECT_EQ(CourierPaginator::widthInCharacters(ElementFormats().format(ParagraphKind::Dialogue)), 35);
}

TEST(CourierPaginatorTest, FiftySevenLinesToAPage) {
    ScriptParagraphs paragraphs;
    for (int i = 0; i < 58; ++i) paragraphs.append(paragraph(ParagraphKind::Action, QStringLiteral("A line.")));
    CourierPaginator paginator;
    // Of 58 one-line paragraphs, index 56 (the 57th) ends page 1 and index 57 opens page 2.
    EXPECT_EQ(paginator.paginate(paragraphs), 2);
    EXPECT_EQ(paragraphs[56].pageNumber, QStringLiteral("1"));
    EXPECT_EQ(paragraphs[57].pageNumber, QStringLiteral("2"));
}

TEST(CourierPaginatorTest, HeadingsStayWithWhatFollowsAndStatedPagesWin) {
    ScriptParagraphs paragraphs;
    for (int i = 0; i < 55; ++i) paragraphs.append(paragraph(ParagraphKind::Action, QStringLiteral("A line.")));
    paragraphs.append(paragraph(ParagraphKind::SceneHeading, QStringLiteral("INT. HALL - DAY"), 24));
    paragraphs.append(paragraph(ParagraphKind::Action, QStringLiteral("Two\nlines."), 12));
    ScriptParagraph stated = paragraph(ParagraphKind::SceneHeading, QStringLiteral("EXT. YARD - DAY"), 24);
    stated.statedPage = QStringLiteral("7");
    paragraphs.append(stated);
    ScriptParagraph newPage = paragraph(ParagraphKind::Action, QStringLiteral("Later."));
    newPage.format.startsNewPage = true;
    paragraphs.append(newPage);
    CourierPaginator paginator(1);
    // paginate returns the last page number, 8, not a count of the pages used, since the stated
    // page 7 skips pages 3 to 6.
    EXPECT_EQ(paginator.paginate(paragraphs), 8);
    const QStringList pages = pagesOf(paragraphs);
    // The heading that follows 55 lines moves to page 2 together with the two-line action after
    // it.
    EXPECT_EQ(pages.mid(55), (QStringList{QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("7"),
                                          QStringLiteral("8")}));
}

TEST(CourierPaginatorTest, DualDialogueTakesTheTallerColumn) {
    ScriptParagraphs paragraphs;
    for (int i = 0; i < 50; ++i) paragraphs.append(paragraph(ParagraphKind::Action, QStringLiteral("A line.")));
    const char* columns[][2] = {{"LEFT", "One.\nTwo.\nThree.\nFour.\nFive.\nSix."}, {"RIGHT", "Short."}};
    for (int side = 1; side <= 2; ++side) {
        ScriptParagraph cue = paragraph(ParagraphKind::Character, QLatin1String(columns[side - 1][0]));
        ScriptParagraph speech = paragraph(ParagraphKind::Dialogue, QLatin1String(columns[side - 1][1]));
        // Cue and speech of both sides share block 1, with sides 1 and 2.
        cue.dualBlock = speech.dualBlock = 1;
        cue.dualSide = speech.dualSide = side;
        paragraphs << cue << speech;
    }
    CourierPaginator paginator;
    // The left side takes 7 lines with its cue and the right side 2. Adding both sides together
    // would pass 57 lines and push the block to page 2.
    paginator.paginate(paragraphs);
    // 50 + 7 lines fill the page exactly: the block stays on page 1 as a whole.
    for (int i = 50; i < 54; ++i) EXPECT_EQ(paragraphs[i].pageNumber, QStringLiteral("1"));
}

TEST(SceneNumberingTest, NumbersWhatTheScriptLeavesOpen) {
    const struct {
        QStringList given;
        bool hadNumbers;
        QStringList expected;
    } cases[] = {
        {{QString(), QString(), QString()}, false, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}},
        {{QStringLiteral("12"), QString(), QString(), QStringLiteral("13")},
         true,
         {QStringLiteral("12"), QStringLiteral("12A"), QStringLiteral("12B"), QStringLiteral("13")}},
        {{QString(), QStringLiteral("5"), QStringLiteral("5A"), QString()},
         true,
         {QStringLiteral("A5"), QStringLiteral("5"), QStringLiteral("5A"), QStringLiteral("5B")}},
    };
    // With no numbers given, scenes are numbered from 1 and the call returns false. Numbers that
    // are given are kept: blanks after 12 become 12A and 12B, a blank before 5 becomes A5, and a
    // blank after 5A becomes 5B.
    for (const auto& c : cases) {
        QList<ParsedScene> scenes;
        for (const QString& number : c.given) {
            ParsedScene scene;
            scene.sceneNumber = number;
            scenes.append(scene);
        }
        EXPECT_EQ(SceneNumbering::numberScenes(scenes), c.hadNumbers);
        QStringList numbers;
        for (const ParsedScene& scene : scenes) numbers.append(scene.sceneNumber);
        EXPECT_EQ(numbers, c.expected);
    }
}

}  // namespace
}  // namespace kestrix
