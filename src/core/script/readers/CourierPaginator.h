#pragma once

#include "script/readers/ScriptParagraph.h"

namespace kestrix {

// Lays a screenplay out on pages of 57 lines of 12-point Courier (ten
// characters an inch, six lines an inch) to tell the page every paragraph
// starts on, for files that do not say where their pages break.
//
// Paragraphs are word-wrapped to the width of their format and preceded by
// their space before (12 points a line) except at the top of a page. A
// heading is kept with the first lines of what follows it and a character
// cue with its first line of speech. Action and dialogue that do not fit
// carry on onto the next page, dialogue with a "(MORE)" line below and the
// repeated cue above. A page the file states for a paragraph wins over the
// count.
class CourierPaginator {
public:
    static constexpr int LinesPerPage = 57;
    static constexpr double CharactersPerInch = 10.0;

    explicit CourierPaginator(int firstPageNumber = 1) : m_page(firstPageNumber) {}

    // Sets the pageNumber of every paragraph and returns the number of pages.
    int paginate(ScriptParagraphs& paragraphs);

    // Lines `text` fills when word-wrapped at `widthCharacters`; hard line
    // breaks start new lines and an empty text fills one line.
    static int lineCount(const QString& text, int widthCharacters);
    static int widthInCharacters(const ParagraphFormat& format);

private:
    struct Placement {
        int first = 0;  // index of the first paragraph
        int count = 1;  // paragraphs placed together (both columns of side-by-side dialogue)
        int lines = 0;
        int spaceBefore = 0;
        bool splittable = false;
        bool continuesSpeech = false;  // splitting costs a "(MORE)" and a repeated cue
    };

    Placement placementAt(const ScriptParagraphs& paragraphs, int index) const;
    int linesKeptWithNext(const ScriptParagraphs& paragraphs, const Placement& placement) const;
    int dualBlockLines(const ScriptParagraphs& paragraphs, int first, int count) const;
    static int paragraphLines(const ScriptParagraph& paragraph);
    void followStatedPage(const ScriptParagraph& paragraph);
    void place(ScriptParagraphs& paragraphs, const Placement& placement, int keptWithNext);
    void startNewPage();

    int m_page = 1;
    int m_firstPage = 1;
    int m_linesUsed = 0;
};

}  // namespace kestrix
