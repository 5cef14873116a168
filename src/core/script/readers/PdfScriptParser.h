#pragma once

#include <QHash>
#include <QList>

#include "script/readers/ElementFormats.h"
#include "script/readers/PdfIndentProfile.h"
#include "script/readers/PdfPageText.h"
#include "script/readers/ScriptParagraph.h"

namespace kestrix {

// Reads the paragraphs of a screenplay from the body lines of its PDF pages
// (headers, footers, margin numbers and continuation marks already taken
// off), telling the elements apart by where their lines start and what they
// say:
// - scene heading: a line in the action column that has scene numbers in
//   its margins, starts with INT./EXT./I/E (after a blank line), is an
//   "OMITTED" mark, or stands alone in capitals ending with a time of day;
//   capitalised lines right below it continue it;
// - character cue: a capitalised line in the cue column with speech right
//   below it, further left; the lines below it up to the next blank line,
//   or the next line in the action column, are its parentheticals ("(")
//   and dialogue; two cues side by side open dual dialogue;
// - transition: capitals right of the cue column, or "CUT TO:"-like text
//   outside the action column;
// - act titles and ends ("ACT ONE", "END OF ACT ONE") away from the action
//   column mark the acts;
// - action: lines in the action column, a paragraph per block of lines; other
//   lines are general text.
// A speech cut by a page break ("(MORE)" and the cue again with "(CONT'D)")
// is read as one. Title pages before the first heading are left out.
class PdfScriptParser {
public:
    enum TitlePages { SkipTitlePages, KeepTitlePages };
    explicit PdfScriptParser(const PdfIndentProfile& profile, TitlePages titlePages = SkipTitlePages)
        : m_profile(profile), m_skipTitlePages(titlePages == SkipTitlePages) {}

    ScriptParagraphs parse(const QList<PdfPageText>& pages);
    // The element formats measured on the document.
    ElementFormats elementFormats() const;

private:
    struct LineContext {
        const PdfTextLine* line = nullptr;
        const PdfTextLine* next = nullptr;
        bool gapBefore = true;
        bool gapAfter = true;
        double gap = 0;  // distance from the line above, 0 at the top of a page
    };

    void parsePage(const PdfPageText& page);
    qsizetype readDualBlock(const PdfPageText& page, qsizetype first);
    void readSpeechColumn(const QList<PdfTextLine>& column, int block, int side);
    void readLine(const LineContext& context);
    void readHeading(const LineContext& context);
    void readTransition(const LineContext& context);
    bool isHeading(const LineContext& context) const;
    bool isCue(const LineContext& context) const;
    bool continuesSpeech(const LineContext& context) const;
    bool isTransition(const PdfTextLine& line) const;
    bool continuesSpeechFromLastPage(const PdfTextLine& line) const;
    void readSpeechLine(const PdfTextLine& line);
    void readActionLine(const LineContext& context);
    void addParagraph(ParagraphKind kind, const QString& text, const LineContext& context);
    void appendToLast(const QString& text);
    bool looksLikeTitlePage(const PdfPageText& page) const;
    void noteSpaceBefore(ParagraphKind kind, const LineContext& context);

    const PdfIndentProfile& m_profile;
    const bool m_skipTitlePages;
    ScriptParagraphs m_paragraphs;
    QString m_pageNumber;
    double m_pageWidth = 612;
    bool m_inSpeech = false;
    bool m_headingOpen = false;
    bool m_speechRunsOn = false;  // the last page ended with "(MORE)"
    bool m_sawHeading = false;
    int m_dualBlocks = 0;
    double m_transitionIndent = 0;
    QHash<int, QHash<int, int>> m_blankLinesSeen;  // kind → blank lines before → paragraphs
};

}  // namespace kestrix
