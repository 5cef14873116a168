/*
 * Groups a page's words into lines and strips marks printed at the ends of a line. lines sorts
 * words by their bottom edge and starts a new line whenever a word is too far from the current
 * line's baseline. takeMarginMarks removes revision asterisks before it looks for scene numbers,
 * so a trailing "*" cannot hide a right-margin number. restoreMisreadNumber can later return a
 * taken left number to the text when it reaches past the given bound.
 */
#include "script/readers/PdfLineBuilder.h"

#include <algorithm>
#include <cmath>

#include "script/readers/ScreenplayText.h"

namespace kestrix {

namespace {

// Each word is compared with the baseline of its line's first word, not with the latest word
// added. Bottoms of 100, 101.5 and 103.2 therefore form two lines, because 103.2 is 3.2 from 100.
constexpr double BaselineTolerance = 3.0;
constexpr double RevisionMarkGap = 8.0;
constexpr double LeftNumberGap = 14.0;
constexpr double RightNumberGap = 16.0;       // more than the two spaces after a sentence
constexpr double PairedRightNumberGap = 6.0;  // one space, when it repeats the left number

bool isRevisionMark(const QString& text) {
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == QLatin1Char('*'); });
}

double gapBetween(const PdfWord& before, const PdfWord& after) {
    return after.left - before.right;
}

}  // namespace

QList<PdfTextLine> PdfLineBuilder::lines(QList<PdfWord> words) {
    std::stable_sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) { return a.bottom < b.bottom; });
    QList<PdfTextLine> result;
    for (const PdfWord& word : words) {
        // Words of only whitespace are dropped before they can start a line of their own.
        if (word.text.trimmed().isEmpty()) continue;
        if (result.isEmpty() || std::abs(word.bottom - result.last().baseline) > BaselineTolerance) {
            PdfTextLine line;
            line.baseline = word.bottom;
            result.append(line);
        }
        result.last().words.append(word);
    }
    for (PdfTextLine& line : result)
        std::stable_sort(line.words.begin(), line.words.end(),
                         [](const PdfWord& a, const PdfWord& b) { return a.left < b.left; });
    return result;
}

void PdfLineBuilder::takeRevisionMarks(PdfTextLine& line) {
    QList<PdfWord>& words = line.words;
    // Trailing marks are taken one at a time, each needing an 8-point gap before it. A line
    // holding only a mark loses that word too and is left empty.
    while (!words.isEmpty() && isRevisionMark(words.last().text) &&
           (words.size() == 1 || gapBetween(words[words.size() - 2], words.last()) >= RevisionMarkGap)) {
        words.removeLast();
        line.revised = true;
    }
    // A leading mark is taken only when text follows it at an 8-point gap, so a line is never
    // emptied from the left.
    while (words.size() > 1 && isRevisionMark(words.first().text) && gapBetween(words[0], words[1]) >= RevisionMarkGap) {
        words.removeFirst();
        line.revised = true;
    }
}

void PdfLineBuilder::takeMarginMarks(PdfTextLine& line, double leftMarginEnd, double rightMarginStart) {
    takeRevisionMarks(line);
    QList<PdfWord>& words = line.words;
    // A left number needs another word after it, a gap of at least 14 points, and must end before
    // leftMarginEnd.
    if (words.size() >= 2 && ScreenplayText::looksLikeSceneNumber(words[0].text) &&
        gapBetween(words[0], words[1]) >= LeftNumberGap && words[0].right < leftMarginEnd) {
        line.leftNumber = words.takeFirst();
    }
    if (words.size() >= 2 && ScreenplayText::looksLikeSceneNumber(words.last().text) &&
        words.last().left > rightMarginStart) {
        // The left number is taken first so it can be compared here. A right number that repeats
        // it needs only a 6-point gap; any other needs 16.
        const bool repeatsLeft = !line.leftNumber.text.isEmpty() && line.leftNumber.text == words.last().text;
        const double gap = gapBetween(words[words.size() - 2], words.last());
        if (gap >= (repeatsLeft ? PairedRightNumberGap : RightNumberGap)) line.rightNumber = words.takeLast();
    }
}

void PdfLineBuilder::restoreMisreadNumber(PdfTextLine& line, double leftMarginEnd) {
    // Nothing changes when there is no left number or it ends before leftMarginEnd.
    if (line.leftNumber.text.isEmpty() || line.leftNumber.right < leftMarginEnd) return;
    line.words.prepend(line.leftNumber);
    line.leftNumber = PdfWord();
}

}  // namespace kestrix
