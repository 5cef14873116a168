/*
 * Lines up two lists of script parts with a longest-common-subsequence table, where two parts
 * match only when their kind, cue and words all agree. Each matched part comes out as Same. The
 * unmatched parts collected between two matched ones go to appendGap, which pairs them by position
 * into Changed parts with marked words when their kinds agree, or emits them whole as Removed and
 * Added. The result follows the later version's order, and removed parts sit in the gap where they
 * fell.
 */
#include "script/compare/SceneScriptComparison.h"

#include <algorithm>
#include <vector>

namespace kestrix {

namespace {

int typeOf(const Record& part) { return int(part.integer(QStringLiteral("partType"))); }
QString cueOf(const Record& part) { return part.text(QStringLiteral("character")).trimmed(); }
QString textOf(const Record& part) { return part.text(QStringLiteral("scriptText")); }

// Cues are trimmed and compared without regard to case, so "John " and "JOHN" are the same cue.
bool sameCue(const Record& a, const Record& b) { return cueOf(a).compare(cueOf(b), Qt::CaseInsensitive) == 0; }

// Texts are compared as word lists, so "A  B" and "A\nB" count as the same text and a change of
// spacing or line breaks is no change.
bool samePart(const Record& a, const Record& b) {
    return typeOf(a) == typeOf(b) && sameCue(a, b) &&
           WordDifference::words(textOf(a)) == WordDifference::words(textOf(b));
}

// The whole text becomes one run, its words rejoined by single spaces. An empty or blank text
// gives no runs at all, not one empty run.
ComparedPart whole(const Record& part, ComparedPart::State state) {
    const WordDifference::Mark mark = state == ComparedPart::State::Added     ? WordDifference::Mark::Added
                                      : state == ComparedPart::State::Removed ? WordDifference::Mark::Removed
                                                                              : WordDifference::Mark::Same;
    const QString text = WordDifference::words(textOf(part)).join(QLatin1Char(' '));
    ComparedPart compared{state, typeOf(part), cueOf(part), {}, {}};
    if (!text.isEmpty()) compared.runs = {{mark, text}};
    return compared;
}

// Kind and cue come from the later part; earlierCharacter is set only when the cue differs, which
// is what makes cueText show "(was ...)".
ComparedPart changed(const Record& earlier, const Record& later) {
    ComparedPart compared{ComparedPart::State::Changed, typeOf(later), cueOf(later), {},
                          WordDifference::compare(textOf(earlier), textOf(later))};
    if (!sameCue(earlier, later)) compared.earlierCharacter = cueOf(earlier);
    return compared;
}

// The parts between two shared parts: the k-th removed and the k-th added
// part pair up when they are of the same kind.
void appendGap(QList<ComparedPart>& result, const QList<Record>& removed, const QList<Record>& added) {
    // Runs to the longer list. For removed [Action, Dialogue] and added [Action], k=0 pairs the
    // Actions as one Changed part and k=1 emits the Dialogue as Removed. For removed [Dialogue]
    // and added [Action], k=0 emits Removed and then Added.
    for (qsizetype k = 0; k < std::max(removed.size(), added.size()); ++k) {
        const bool hasRemoved = k < removed.size(), hasAdded = k < added.size();
        if (hasRemoved && hasAdded && typeOf(removed[k]) == typeOf(added[k])) {
            result << changed(removed[k], added[k]);
            continue;
        }
        if (hasRemoved) result << whole(removed[k], ComparedPart::State::Removed);
        if (hasAdded) result << whole(added[k], ComparedPart::State::Added);
    }
}

}  // namespace

QList<ComparedPart> SceneScriptComparison::compare(const QList<Record>& earlierParts, const QList<Record>& laterParts) {
    // common[i][j] is the length of the longest common subsequence of earlierParts[i..] and
    // laterParts[j..]; row n and column m stay 0 as the base case.
    const size_t n = size_t(earlierParts.size()), m = size_t(laterParts.size());
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    // Filled from the end backward because each cell reads cells at i+1 and j+1; the "i-- > 0"
    // form stops at 0 without the unsigned index wrapping.
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            common[i][j] = samePart(earlierParts[qsizetype(i)], laterParts[qsizetype(j)])
                               ? common[i + 1][j + 1] + 1
                               : std::max(common[i + 1][j], common[i][j + 1]);
    QList<ComparedPart> result;
    QList<Record> removed, added;
    size_t i = 0, j = 0;
    while (i < n || j < m) {
        // The pending gap is flushed before the matched part is emitted, so gap parts land between
        // the matched parts around them.
        if (i < n && j < m && samePart(earlierParts[qsizetype(i)], laterParts[qsizetype(j)])) {
            appendGap(result, removed, added);
            removed.clear();
            added.clear();
            result << whole(laterParts[qsizetype(j)], ComparedPart::State::Same);
            ++i, ++j;
        } else if (j < m && (i == n || common[i][j + 1] >= common[i + 1][j])) {
            added << laterParts[qsizetype(j++)];
        } else {
            removed << earlierParts[qsizetype(i++)];
        }
    }
    // Flushes the parts that follow the last matched part.
    appendGap(result, removed, added);
    return result;
}

}  // namespace kestrix
