/*
 * Cleans Fountain text in a fixed order. It removes the byte order mark, unifies line endings, and
 * cuts boneyard and then notes, leaving a marker character wherever something was cut. Then it
 * splits the text into lines, drops lines that held only cut material, and strips a leading title
 * page. The marker lets a line that held only a comment vanish, while blank lines the writer typed
 * stay.
 */
#include "script/readers/FountainCleaner.h"

#include <QRegularExpression>

namespace kestrix {

namespace {

// Inserted wherever text was cut and removed again in scriptLines.
const QChar RemovedMark(0x0001);

bool isTitlePageKey(const QString& line) {
    static const QRegularExpression key(
        QStringLiteral("^(Title|Credit|Author|Authors|Source|Draft date|Date|Contact|Copyright|Notes|Revision|"
                       "Episode|Series|Format)\\s*:"),
        QRegularExpression::CaseInsensitiveOption);
    return key.match(line).hasMatch();
}

}  // namespace

QStringList FountainCleaner::scriptLines(QString text) {
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Lone carriage returns are replaced after the CRLF pairs, so a CRLF becomes one newline, not
    // two.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList marked = withoutComments(text).split(QLatin1Char('\n'));
    QStringList lines;
    lines.reserve(marked.size());
    for (const QString& line : marked) {
        if (!line.contains(RemovedMark)) {
            lines.append(line);
            continue;
        }
        QString kept = line;
        kept.remove(RemovedMark);
        // "Hello [[note]]" keeps "Hello ". A line that held only "[[note]]" is dropped. A note
        // spanning several lines collapses them into one.
        if (!kept.trimmed().isEmpty()) lines.append(kept);
    }
    return withoutTitlePage(lines);
}

// Notes ("[[...]]") are cut with one scan: a "[[" without a "]]" after it
// ends the search, so text full of "[[" costs no more than any other.
QString FountainCleaner::withoutComments(const QString& text) {
    const QString cleaned = withoutBoneyard(text);
    QString kept;
    kept.reserve(cleaned.size());
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = cleaned.indexOf(QLatin1String("[["), from);
        const qsizetype close = open < 0 ? -1 : cleaned.indexOf(QLatin1String("]]"), open + 2);
        if (close < 0) break;
        kept.append(QStringView(cleaned).mid(from, open - from));
        kept.append(RemovedMark);
        from = close + 2;
    }
    kept.append(QStringView(cleaned).mid(from));
    return kept;
}

QString FountainCleaner::withoutBoneyard(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool opens = text[i] == QLatin1Char('/') && i + 1 < text.size() && text[i + 1] == QLatin1Char('*');
        const bool closes = depth > 0 && text[i] == QLatin1Char('*') && i + 1 < text.size() && text[i + 1] == QLatin1Char('/');
        if (opens || closes) {
            if (opens && depth == 0) kept.append(RemovedMark);
            depth += opens ? 1 : -1;
            ++i;
        } else if (depth == 0) {
            kept.append(text[i]);
        }
    }
    return depth == 0 ? kept : text;  // an unclosed "/*" is taken as text
}

QStringList FountainCleaner::withoutTitlePage(const QStringList& lines) {
    qsizetype first = 0;
    while (first < lines.size() && lines[first].trimmed().isEmpty()) ++first;
    // Blank lines at the start are skipped before checking for a title key. The title page runs to
    // the first blank line, which is kept along with everything after it.
    if (first >= lines.size() || !isTitlePageKey(lines[first])) return lines;
    qsizetype end = first;
    while (end < lines.size() && !lines[end].trimmed().isEmpty()) ++end;
    return lines.mid(end);
}

}  // namespace kestrix
