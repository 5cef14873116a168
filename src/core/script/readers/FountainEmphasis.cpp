/*
 * Removes Fountain emphasis marks from a line while keeping the words. Star runs are paired and
 * removed first, then single underscores, then stars again. Backslashes before * or _ are dropped
 * last. Each pass lists candidate runs and whether each can open or close, and withoutPairs pairs
 * them from left to right.
 */
#include "script/readers/FountainEmphasis.h"

#include <QList>

namespace kestrix {

namespace {

const QChar Star(u'*');
const QChar Underscore(u'_');
const QChar Backslash(u'\\');

// Only the single character before the mark is checked.
bool isEscaped(const QString& text, qsizetype at) {
    return at > 0 && text[at - 1] == Backslash;
}

bool isTextAt(const QString& text, qsizetype at) {
    return at >= 0 && at < text.size() && !text[at].isSpace();
}

bool isWordAt(const QString& text, qsizetype at) {
    return at >= 0 && at < text.size() && (text[at].isLetterOrNumber() || text[at] == Underscore);
}

// A run of marks that may be taken off: [start, end).
struct MarkRun {
    qsizetype start = 0;
    qsizetype end = 0;
    bool opens = false;
    bool closes = false;
};

// Consecutive stars form one run, so "**bold**" gives two runs and each is removed whole. A run
// opens when text follows it and closes when text comes before it.
QList<MarkRun> starRuns(const QString& text) {
    QList<MarkRun> runs;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != Star || isEscaped(text, i)) continue;
        MarkRun run{i, i, false, false};
        while (run.end < text.size() && text[run.end] == Star) ++run.end;
        run.opens = isTextAt(text, run.end);
        run.closes = isTextAt(text, run.start - 1);
        runs.append(run);
        i = run.end - 1;
    }
    return runs;
}

QList<MarkRun> underscoreRuns(const QString& text) {
    QList<MarkRun> runs;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != Underscore) continue;
        const bool escaped = isEscaped(text, i);
        MarkRun run{i, i + 1, false, false};
        // An underscore inside a word, as in snake_case, has a word character on both sides, so it
        // neither opens nor closes and stays.
        run.opens = !escaped && !isWordAt(text, i - 1) && isTextAt(text, i + 1);
        run.closes = !escaped && isTextAt(text, i - 1) && !isWordAt(text, i + 1);
        if (run.opens || run.closes) runs.append(run);
    }
    return runs;
}

// Pairs each opening run with the nearest closing run after it that leaves
// text between them, and drops the paired runs from the text.
QString withoutPairs(const QString& text, const QList<MarkRun>& runs) {
    QList<const MarkRun*> paired;
    const MarkRun* open = nullptr;
    for (const MarkRun& run : runs) {
        // A close must start after the open ends, so "__" stays as it is. In "*a*b*", the middle
        // run closes the first one; the last run then finds nothing open, which gives "ab*".
        if (open != nullptr && run.closes && run.start > open->end) {
            paired << open << &run;
            open = nullptr;
        } else if (open == nullptr && run.opens) {
            open = &run;
        }
    }
    // With no pairs, the line comes back unchanged.
    if (paired.isEmpty()) return text;
    QString kept;
    kept.reserve(text.size());
    qsizetype from = 0;
    // Runs arrive in text order, so the paired runs are cut from left to right.
    for (const MarkRun* run : paired) {
        kept.append(QStringView(text).mid(from, run->start - from));
        from = run->end;
    }
    kept.append(QStringView(text).mid(from));
    return kept;
}

QString withoutEscapes(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool escapesMark = text[i] == Backslash && i + 1 < text.size() &&
                                 (text[i + 1] == Star || text[i + 1] == Underscore);
        // The backslash is dropped and the mark after it is kept; a backslash before anything else
        // stays.
        if (escapesMark) ++i;
        kept.append(text[i]);
    }
    return kept;
}

}  // namespace

QString FountainEmphasis::removed(const QString& line) {
    if (!line.contains(Star) && !line.contains(Underscore)) return line;
    QString plain = withoutPairs(line, starRuns(line));
    // Underscores are found in the text after the star pairs have already been removed.
    plain = withoutPairs(plain, underscoreRuns(plain));
    plain = withoutPairs(plain, starRuns(plain));  // stars around an underlined part
    return withoutEscapes(plain);
}

}  // namespace kestrix
