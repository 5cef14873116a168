/*
 * Finds and splits side-by-side dialogue in PDF text lines. segments() cuts a line into runs of
 * words, breaking wherever a gap exceeds three Courier characters. opensBlock() uses those runs to
 * spot two cues on one line. columns() splits each later line at the point chosen by
 * columnBoundary(), which votes on where right-column lines start.
 */
#include "script/readers/PdfDualDialogue.h"

#include <QMap>
#include <cmath>

#include "script/readers/ScreenplayText.h"

namespace kestrix {

namespace {

constexpr double SegmentGap = 3 * 7.2;   // three characters of 12-point Courier
constexpr double ColumnGap = 12.0;       // at least a space and a half between the columns
constexpr double RightHalf = 0.45;       // the right column starts beyond this share of the page

PdfTextLine lineOf(const PdfTextLine& source, qsizetype first, qsizetype end) {
    PdfTextLine line;
    line.baseline = source.baseline;
    line.words = source.words.mid(first, end - first);
    return line;
}

}  // namespace

QList<PdfTextLine> PdfDualDialogue::segments(const PdfTextLine& line) {
    QList<PdfTextLine> parts;
    qsizetype first = 0;
    // The loop runs up to size() inclusive so the last run is flushed. A gap of 21.6 points or
    // less stays in one run. For example, a word ending at 100 followed by one starting at 150
    // starts a new segment.
    for (qsizetype i = 1; i <= line.words.size(); ++i) {
        if (i < line.words.size() && line.words[i].left - line.words[i - 1].right <= SegmentGap) continue;
        parts.append(lineOf(line, first, i));
        first = i;
    }
    return parts;
}

bool PdfDualDialogue::opensBlock(const PdfTextLine& line, double pageWidth) {
    const QList<PdfTextLine> parts = segments(line);
    // The line must have exactly two runs, and the second must begin at or beyond half the page
    // width.
    return parts.size() == 2 && parts[1].left() >= pageWidth * 0.5 &&
           ScreenplayText::looksLikeCharacterCue(parts[0].text()) && ScreenplayText::looksLikeCharacterCue(parts[1].text());
}

double PdfDualDialogue::columnBoundary(const QList<PdfTextLine>& block, double pageWidth) {
    QMap<int, int> starts;
    // The loop starts at 1 to skip the cue line. On each later line, only the first word past 45%
    // of the page is considered. It casts a vote for its rounded left position if it is first on
    // the line or stands at least 12 points from the word before.
    for (qsizetype l = 1; l < block.size(); ++l) {
        const QList<PdfWord>& words = block[l].words;
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (words[i].left < pageWidth * RightHalf) continue;
            if (i == 0 || words[i].left - words[i - 1].right >= ColumnGap)
                ++starts[static_cast<int>(std::lround(words[i].left))];
            break;
        }
    }
    int boundary = 0;
    for (auto it = starts.begin(); it != starts.end(); ++it)
        if (boundary == 0 || it.value() > starts.value(boundary)) boundary = it.key();
    // The boundary is placed 2 points left of the winning start, so words beginning exactly there
    // fall to the right. With no votes, the right cue's start is used instead.
    if (boundary > 0) return boundary - 2.0;
    return segments(block.first()).last().left() - 2.0;
}

std::pair<QList<PdfTextLine>, QList<PdfTextLine>> PdfDualDialogue::columns(const QList<PdfTextLine>& block,
                                                                          double pageWidth) {
    QList<PdfTextLine> left, right;
    if (block.isEmpty()) return {left, right};
    const QList<PdfTextLine> cues = segments(block.first());
    left.append(cues.first());
    right.append(cues.last());
    const double boundary = columnBoundary(block, pageWidth);
    for (qsizetype l = 1; l < block.size(); ++l) {
        const PdfTextLine& line = block[l];
        qsizetype split = 0;
        while (split < line.words.size() && line.words[split].left < boundary) ++split;
        if (split > 0) left.append(lineOf(line, 0, split));
        if (split < line.words.size()) right.append(lineOf(line, split, line.words.size()));
    }
    return {left, right};
}

}  // namespace kestrix
