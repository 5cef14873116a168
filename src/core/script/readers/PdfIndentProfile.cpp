/*
 * Measures a screenplay PDF's indents, line spacing and right edges from its own lines. Each value
 * starts at the header's standard default and is replaced only where enough lines support a
 * measurement. measure runs four passes in a fixed order, because each pass reads what an earlier
 * one set. Line spacing comes first, since the speech pass tests gaps with isSingleBlankLine. The
 * action indent comes next, since cue candidates are placed relative to it. The dialogue indent is
 * set before the right-edge pass, which sorts lines by it. The column tests split the page at
 * midpoints between the measured indents.
 */
#include "script/readers/PdfIndentProfile.h"

#include <QMap>
#include <algorithm>
#include <cmath>

#include "script/readers/PdfPositionTally.h"
#include "script/readers/ScreenplayText.h"

namespace kestrix {

namespace {

constexpr double CharacterWidth = 7.2;
// A share of all line starts: 5%, used when no scene heading fixes the action indent.
constexpr double ActionIndentShare = 0.05;
constexpr int MinimumSamples = 3;

// Returns the value at index size × share in the sorted list, capped at the last index, or
// fallback when there are fewer than MinimumSamples values. For example, 10 values at 0.98 give
// index min(9, 9) = 9, the largest, and 5 values at 0.5 give index 2, the median. The list is
// taken by value, so sorting it leaves the caller's list unchanged.
double percentile(QList<double> values, double share, double fallback) {
    if (values.size() < MinimumSamples) return fallback;
    std::sort(values.begin(), values.end());
    return values[std::min<qsizetype>(values.size() - 1, static_cast<qsizetype>(values.size() * share))];
}

bool isSingleBlock(const PdfTextLine& line) {
    for (qsizetype i = 1; i < line.words.size(); ++i)
        if (line.words[i].left - line.words[i - 1].right > 3 * CharacterWidth) return false;
    return true;
}

}  // namespace

PdfIndentProfile PdfIndentProfile::measure(const QList<PdfPageText>& pages) {
    PdfIndentProfile profile;
    profile.measureLineSpacing(pages);
    profile.measureActionIndent(pages);
    profile.measureSpeechIndents(pages);
    profile.measureRightEdges(pages);
    return profile;
}

void PdfIndentProfile::measureLineSpacing(const QList<PdfPageText>& pages) {
    // Distances are rounded to half points, and the most frequent one wins. Ties go to the
    // smallest, because QMap iterates its keys in ascending order and the test is strict. For
    // example, 12.1 and 11.9 both count as key 24, which gives 12 points.
    QMap<int, int> halfPointCounts;
    QList<double> wordHeights;
    for (const PdfPageText& page : pages)
        for (qsizetype i = 0; i < page.lines.size(); ++i) {
            // Only the first word of each line gives a height sample.
            const PdfWord& word = page.lines[i].words.first();
            wordHeights.append(word.bottom - word.top);
            // The first line of a page has no line above it on that page, so it gives a height but
            // no distance.
            if (i == 0) continue;
            const double distance = page.lines[i].baseline - page.lines[i - 1].baseline;
            // Only distances between 6 and 30 points count, so very large or very small jumps do
            // not vote.
            if (distance > 6 && distance < 30) ++halfPointCounts[static_cast<int>(std::lround(distance * 2))];
        }
    int best = 0;
    for (auto it = halfPointCounts.begin(); it != halfPointCounts.end(); ++it)
        if (it.value() > halfPointCounts.value(best)) best = it.key();
    if (best > 0) lineSpacing = best / 2.0;
    // A short document may have no two lines in a row: its lines are a font
    // height apart, not the most common distance.
    const double fontHeight = percentile(wordHeights, 0.5, 12);
    // With a median first-word height of 12, a measured 24 is more than 19.2 and drops to 12. With
    // fewer than three lines, the fallback height of 12 is used.
    if (lineSpacing > fontHeight * 1.6) lineSpacing = fontHeight;
}

// Scene headings start at the action indent: where they are found, they tell
// it best; otherwise it is the leftmost indent many lines share.
void PdfIndentProfile::measureActionIndent(const QList<PdfPageText>& pages) {
    PdfPositionTally starts, headings;
    for (const PdfPageText& page : pages)
        for (const PdfTextLine& line : page.lines) {
            starts.add(line.left());
            const QString text = line.text();
            // A line with scene numbers on both sides counts as a heading even when its wording is
            // not recognised.
            const bool numbered = !line.leftNumber.text.isEmpty() && !line.rightNumber.text.isEmpty();
            if (numbered || (ScreenplayText::startsLikeSceneHeading(text) && ScreenplayText::isUpperCase(text.left(3))))
                headings.add(line.left());
        }
    // One heading is enough here (peak(1)). Otherwise the leftmost position needs at least 5% of
    // all line starts, and at least three. If neither is found, the default of 108 stays.
    if (const auto headingIndent = headings.peak(1))
        actionIndent = *headingIndent;
    else if (const auto leftmost = starts.leftmostWith(ActionIndentShare))
        actionIndent = *leftmost;
}

void PdfIndentProfile::measureSpeechIndents(const QList<PdfPageText>& pages) {
    PdfPositionTally cues, speech, parentheticals;
    for (const PdfPageText& page : pages) {
        for (qsizetype i = 0; i + 1 < page.lines.size(); ++i) {
            const PdfTextLine& cue = page.lines[i];
            const PdfTextLine& next = page.lines[i + 1];
            // With the defaults, a cue must start at 122.4 or further right, and its next line
            // must be no more than 2.5 line spacings below it.
            if (!isSingleBlankLine(next.baseline - cue.baseline) || cue.left() < actionIndent + 2 * CharacterWidth) continue;
            if (!isSingleBlock(cue) || !ScreenplayText::looksLikeCharacterCue(cue.text())) continue;
            // The following line must start at least one character left of the cue, yet at least
            // one character right of the action indent, so action lines after a capitalised line
            // are not counted as speech.
            if (next.left() > cue.left() - CharacterWidth || next.left() < actionIndent + CharacterWidth) continue;
            cues.add(cue.left());
            (next.words.first().text.startsWith(QLatin1Char('(')) ? parentheticals : speech).add(next.left());
        }
    }
    // Defaults shift with the measured action indent. An action indent of 126 gives an offset of
    // 18, so the cue default is 270 and the dialogue default is 198. A missing parenthetical
    // indent falls midway between the dialogue and cue indents.
    const double standardOffset = actionIndent - 108;
    cueIndent = cues.peak().value_or(252 + standardOffset);
    dialogueIndent = speech.peak().value_or(180 + standardOffset);
    parentheticalIndent = parentheticals.peak().value_or((dialogueIndent + cueIndent) / 2);
}

void PdfIndentProfile::measureRightEdges(const QList<PdfPageText>& pages) {
    QList<double> actionEnds, speechEnds;
    for (const PdfPageText& page : pages)
        for (const PdfTextLine& line : page.lines) {
            // Lines within two characters of the action indent count as action. Other lines within
            // one character of the dialogue indent count as speech.
            if (atActionIndent(line.left())) actionEnds.append(line.right());
            else if (std::abs(line.left() - dialogueIndent) < CharacterWidth) speechEnds.append(line.right());
        }
    // The 98th percentile keeps a few overlong lines from setting the edge. The fallbacks lie 6
    // inches right of the action indent and 3.5 inches right of the dialogue indent.
    actionRight = percentile(actionEnds, 0.98, actionIndent + 432);
    dialogueRight = percentile(speechEnds, 0.98, dialogueIndent + 252);
}

bool PdfIndentProfile::atActionIndent(double x) const {
    return std::abs(x - actionIndent) <= 2 * CharacterWidth;
}

bool PdfIndentProfile::inActionColumn(double x) const {
    // With the defaults, the action column ends at (108 + 180) / 2 = 144.
    return x < (actionIndent + dialogueIndent) / 2;
}

bool PdfIndentProfile::inCueColumn(double x) const {
    // With the defaults, the cue column runs from 216 up to 252 + 108 = 360. Transitions start
    // exactly where it ends, so no x falls in both.
    return x >= (dialogueIndent + cueIndent) / 2 && x < cueIndent + 15 * CharacterWidth;
}

bool PdfIndentProfile::inTransitionColumn(double x) const {
    return x >= cueIndent + 15 * CharacterWidth;
}

}  // namespace kestrix
