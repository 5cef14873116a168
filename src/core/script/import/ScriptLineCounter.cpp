/*
 * Counts the lines a text fills when word-wrapped at a number of characters per line derived from
 * a width in points; lines() splits on newlines and paragraphLines() wraps each paragraph word by
 * word.
 */
#include "script/import/ScriptLineCounter.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace kestrix {

int ScriptLineCounter::charactersPerLine(int widthPoints) {
    if (widthPoints <= 0) return 0;
    // The epsilon keeps a quotient that should be exact, such as 432 / 7.2 = 60, from flooring to
    // 59 through rounding; any positive width under 7.2 still gives 1.
    return std::max(1, int(std::floor(widthPoints / kPointsPerCharacter + 1e-9)));
}

int ScriptLineCounter::lines(const QString& text, int widthPoints) {
    if (text.isEmpty()) return 0;
    const int perLine = charactersPerLine(widthPoints);
    int total = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) total += paragraphLines(paragraph, perLine);
    return total;
}

int ScriptLineCounter::paragraphLines(const QString& paragraph, int perLine) {
    if (perLine <= 0) return 1;
    int lines = 1;
    int used = 0;  // characters on the current line
    const QStringList words = paragraph.split(QLatin1Char(' '));
    for (int i = 0; i < words.size(); ++i) {
        const int separator = i > 0 ? 1 : 0;
        int length = int(words[i].size());
        if (used + separator + length <= perLine) {
            used += separator + length;
            continue;
        }
        if (length == 0) {
            used = perLine;  // spaces hang at the end of a full line
            continue;
        }
        if (used > 0) ++lines;  // the word starts the next line
        // For example, at 10 per line a 23-character word on an empty line takes 3 lines and
        // leaves 3 characters used.
        while (length > perLine) {
            ++lines;
            length -= perLine;
        }
        used = length;
    }
    return lines;
}

}  // namespace kestrix
