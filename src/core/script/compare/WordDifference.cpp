/*
 * Splits both texts into words at whitespace, fills a longest-common-subsequence table over the
 * words, and walks the table from the front. Each word goes to RunCollector as shared, removed or
 * added. The collector merges neighbouring shared words into one run and holds unmatched words
 * until the next shared word. So each gap becomes at most one Removed run followed by one Added
 * run; "the red car" against "the blue car" gives Same "the", Removed "red", Added "blue", Same
 * "car".
 */
#include "script/compare/WordDifference.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace kestrix {

namespace {

using Mark = WordDifference::Mark;

// Collects the words between two shared words, removed before added, so that
// a replacement reads "old new".
struct RunCollector {
    QList<WordDifference::Run> runs;
    QStringList removed, added;

    void same(const QString& word) {
        // Flushes first so a gap's runs land before the shared word that ends it.
        flush();
        if (!runs.isEmpty() && runs.last().mark == Mark::Same) runs.last().text += QLatin1Char(' ') + word;
        else runs.append({Mark::Same, word});
    }
    void flush() {
        if (!removed.isEmpty()) runs.append({Mark::Removed, removed.join(QLatin1Char(' '))});
        if (!added.isEmpty()) runs.append({Mark::Added, added.join(QLatin1Char(' '))});
        removed.clear();
        added.clear();
    }
};

}  // namespace

QStringList WordDifference::words(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // SkipEmptyParts keeps leading and trailing blanks from giving empty words; a blank text gives
    // an empty list.
    return text.split(blanks, Qt::SkipEmptyParts);
}

QList<WordDifference::Run> WordDifference::compare(const QString& before, const QString& after) {
    const QStringList a = words(before);
    const QStringList b = words(after);
    const size_t n = size_t(a.size()), m = size_t(b.size());
    // common[i][j]: the longest common run of words of a[i..] and b[j..].
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            common[i][j] = a[qsizetype(i)] == b[qsizetype(j)] ? common[i + 1][j + 1] + 1
                                                              : std::max(common[i + 1][j], common[i][j + 1]);
    RunCollector collector;
    size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && a[qsizetype(i)] == b[qsizetype(j)]) {
            collector.same(a[qsizetype(i)]);
            ++i, ++j;
        } else if (j < m && (i == n || common[i][j + 1] >= common[i + 1][j])) {
            collector.added << b[qsizetype(j++)];
        } else {
            collector.removed << a[qsizetype(i++)];
        }
    }
    // Flushes the words left after the last shared word.
    collector.flush();
    return collector.runs;
}

}  // namespace kestrix
