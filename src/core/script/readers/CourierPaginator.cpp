/*
 * Estimates where pages break by word-wrapping each paragraph at a character width taken from its
 * format. It then walks the paragraphs in order, placing each one, or each side-by-side dialogue
 * block, on the current page. m_page and m_linesUsed carry the running position across placements.
 * paginate records the starting page in m_firstPage and resets the line count. For each step,
 * placementAt measures the height, linesKeptWithNext adds the lines that must share its page, and
 * place decides whether to stay, move, split or overflow.
 */
#include "script/readers/CourierPaginator.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace kestrix {

namespace {

constexpr int PointsPerLine = 12;
constexpr int MinimumLinesBeforeBreak = 2;
// Each column of side-by-side dialogue is this much narrower than dialogue.
constexpr double DualColumnNarrowing = 0.6;

bool isSpeech(ParagraphKind kind) {
    return kind == ParagraphKind::Dialogue || kind == ParagraphKind::Parenthetical;
}

bool canSplit(ParagraphKind kind) {
    return kind == ParagraphKind::Action || kind == ParagraphKind::Dialogue || kind == ParagraphKind::General;
}

// Converts points of space before into whole lines, rounded to nearest: 24 points gives 2, 18
// gives 2 (lround of 1.5), and a negative value gives 0.
int blankLines(const ParagraphFormat& format) {
    return std::max(0, static_cast<int>(std::lround(format.spaceBefore / double(PointsPerLine))));
}

int wrappedLines(const QString& line, int width) {
    int lines = 1;
    int used = 0;
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        int length = int(word.size());
        const int needed = used == 0 ? length : used + 1 + length;
        if (needed <= width) {
            used = needed;
            continue;
        }
        if (used > 0) ++lines;
        while (length > width) {  // a word longer than the line breaks where the line ends
            length -= width;
            ++lines;
        }
        used = length;
    }
    return lines;
}

}  // namespace

int CourierPaginator::widthInCharacters(const ParagraphFormat& format) {
    // The small addition stops a product that lands just below a whole number, such as 59.9999,
    // from truncating one character short; the result is at least 1.
    return std::max(1, static_cast<int>(format.widthInches() * CharactersPerInch + 0.001));
}

int CourierPaginator::lineCount(const QString& text, int widthCharacters) {
    const int width = std::max(1, widthCharacters);
    int lines = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) lines += wrappedLines(line, width);
    return std::max(1, lines);
}

int CourierPaginator::paragraphLines(const ScriptParagraph& paragraph) {
    const int lines = lineCount(paragraph.text, widthInCharacters(paragraph.format));
    // Line spacing scales the count but never lowers it: 3 lines at 1.5 spacing give 5 (lround of
    // 4.5), while 3 lines at 0.5 spacing stay 3.
    return std::max(lines, static_cast<int>(std::lround(lines * paragraph.format.lineSpacing)));
}

int CourierPaginator::dualBlockLines(const ScriptParagraphs& paragraphs, int first, int count) const {
    // Index 0 is unused. Each side is summed separately, and the taller column gives the block's
    // height.
    int columnLines[3] = {0, 0, 0};
    for (int i = first; i < first + count; ++i) {
        const ScriptParagraph& paragraph = paragraphs[i];
        ParagraphFormat column = paragraph.format;
        // ElementFormats keeps indents in inches, so this takes 0.6 inch off the right edge of
        // each column.
        column.rightIndent -= DualColumnNarrowing;
        const int side = std::clamp(paragraph.dualSide, 1, 2);
        columnLines[side] += lineCount(paragraph.text, widthInCharacters(column));
    }
    return std::max(columnLines[1], columnLines[2]);
}

CourierPaginator::Placement CourierPaginator::placementAt(const ScriptParagraphs& paragraphs, int index) const {
    const ScriptParagraph& paragraph = paragraphs[index];
    Placement placement;
    placement.first = index;
    placement.spaceBefore = blankLines(paragraph.format);
    // A block takes every consecutive paragraph with the same dualBlock. splittable stays false,
    // so a block that does not fit moves whole to the next page.
    if (paragraph.dualBlock != 0) {
        while (index + placement.count < paragraphs.size() &&
               paragraphs[index + placement.count].dualBlock == paragraph.dualBlock)
            ++placement.count;
        placement.lines = dualBlockLines(paragraphs, index, placement.count);
        return placement;
    }
    placement.lines = paragraphLines(paragraph);
    placement.splittable = canSplit(paragraph.kind);
    placement.continuesSpeech = isSpeech(paragraph.kind);
    return placement;
}

int CourierPaginator::linesKeptWithNext(const ScriptParagraphs& paragraphs, const Placement& placement) const {
    const int next = placement.first + placement.count;
    // The last paragraph has nothing to keep with.
    if (next >= paragraphs.size()) return 0;
    // A heading keeps the next paragraph's space before plus up to two of its lines. A character
    // cue placed alone keeps one line when speech follows it.
    const ParagraphKind kind = paragraphs[placement.first].kind;
    if (kind == ParagraphKind::SceneHeading)
        return blankLines(paragraphs[next].format) + std::min(MinimumLinesBeforeBreak, paragraphLines(paragraphs[next]));
    if (kind == ParagraphKind::Character && placement.count == 1 && isSpeech(paragraphs[next].kind)) return 1;
    return 0;
}

void CourierPaginator::startNewPage() {
    ++m_page;
    m_linesUsed = 0;
}

void CourierPaginator::followStatedPage(const ScriptParagraph& paragraph) {
    bool isNumber = false;
    const int stated = paragraph.statedPage.toInt(&isNumber);
    // Non-numbers, the current page and pages before this run's first page are ignored. A later
    // stated page starts empty; an earlier one keeps the lines already used.
    if (!isNumber || stated == m_page || stated < m_firstPage) return;
    if (stated > m_page) m_linesUsed = 0;
    m_page = stated;
}

void CourierPaginator::place(ScriptParagraphs& paragraphs, const Placement& placement, int keptWithNext) {
    // Space before is dropped at the top of a page.
    int before = m_linesUsed == 0 ? 0 : placement.spaceBefore;
    const int free = LinesPerPage - m_linesUsed;
    if (m_linesUsed > 0 && before + placement.lines + keptWithNext > free) {
        // Speech gives up one line of the remaining room for "(MORE)". Example: free 10, before 1
        // gives fitting 8; 20 lines of dialogue leave rest 20 - 8 + 1 = 13, which includes the
        // repeated cue.
        const int fitting = free - before - (placement.continuesSpeech ? 1 : 0);
        // A paragraph is split only when nothing is kept with it and at least two lines fit;
        // otherwise it moves whole to a new page.
        if (placement.splittable && keptWithNext == 0 && fitting >= MinimumLinesBeforeBreak) {
            // Paragraphs are numbered with the page they start on, before the page advances.
            for (int i = 0; i < placement.count; ++i) paragraphs[placement.first + i].pageNumber = QString::number(m_page);
            int rest = placement.lines - fitting + (placement.continuesSpeech ? 1 : 0);
            startNewPage();
            // A remainder taller than a page spills over further pages.
            while (rest > LinesPerPage) {
                rest -= LinesPerPage;
                startNewPage();
            }
            m_linesUsed = rest;
            return;
        }
        startNewPage();
        before = 0;
    }
    for (int i = 0; i < placement.count; ++i) paragraphs[placement.first + i].pageNumber = QString::number(m_page);
    m_linesUsed += before + placement.lines;
    while (m_linesUsed > LinesPerPage) {  // taller than a page
        m_linesUsed -= LinesPerPage;
        startNewPage();
    }
}

int CourierPaginator::paginate(ScriptParagraphs& paragraphs) {
    m_firstPage = m_page;
    m_linesUsed = 0;
    int index = 0;
    while (index < paragraphs.size()) {
        const Placement placement = placementAt(paragraphs, index);
        const ScriptParagraph& first = paragraphs[index];
        // A forced page break is skipped when the current page is still empty, so it never leaves
        // a blank page.
        if (first.format.startsNewPage && m_linesUsed > 0) startNewPage();
        followStatedPage(first);
        place(paragraphs, placement, linesKeptWithNext(paragraphs, placement));
        index += placement.count;
    }
    // m_page is not reset afterwards, so a second call continues numbering from where the first
    // ended.
    return m_page - m_firstPage + 1;
}

}  // namespace kestrix
