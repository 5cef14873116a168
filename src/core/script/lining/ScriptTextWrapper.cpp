/*
 * Wraps text greedily by whole words, at a character count derived from the width, with each
 * newline starting a new paragraph.
 */
#include "script/lining/ScriptTextWrapper.h"

#include "script/import/ScriptLineCounter.h"

namespace kestrix {

QStringList ScriptTextWrapper::wrap(const QString& text, int widthPoints) {
    if (text.isEmpty()) return {};
    const int perLine = ScriptLineCounter::charactersPerLine(widthPoints);
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) lines += wrapParagraph(paragraph, perLine);
    return lines;
}

QStringList ScriptTextWrapper::wrapParagraph(const QString& paragraph, int perLine) {
    if (perLine <= 0) return {paragraph};
    // Because the list starts with one empty line, an empty paragraph still yields one empty line.
    QStringList lines{QString()};
    const QStringList words = paragraph.split(QLatin1Char(' '));
    for (int i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        QString& line = lines.last();
        const int separator = i > 0 ? 1 : 0;
        if (line.size() + separator + word.size() <= perLine) {
            if (separator) line += QLatin1Char(' ');
            line += word;
            continue;
        }
        // An empty word comes from a run of spaces; when it no longer fits, the line is padded to
        // full width instead of starting a new one.
        if (word.isEmpty()) {
            line = line.leftJustified(perLine, QLatin1Char(' '));  // spaces hang at the end of a full line
            continue;
        }
        if (!line.isEmpty()) lines << QString();
        QString rest = word;
        // A word longer than a line is cut into full-width pieces: at 5 characters, "ab cdefghij"
        // gives "ab", "cdefg" and "hij".
        while (rest.size() > perLine) {
            lines.last() = rest.left(perLine);
            lines << QString();
            rest = rest.mid(perLine);
        }
        lines.last() = rest;
    }
    return lines;
}

}  // namespace kestrix
