#pragma once

#include <QString>

namespace kestrix {

// Lines a text takes when typed in 12-point Courier, word-wrapped at a width
// in points. Courier is monospaced, 7.2 points a character, so a line holds
// floor(width / 7.2) characters; a word longer than a line is broken.
class ScriptLineCounter {
public:
    static constexpr double kPointsPerCharacter = 7.2;
    static constexpr int kPointsPerLine = 15;

    // Characters per line at this width; 0 for no width limit.
    static int charactersPerLine(int widthPoints);
    // Lines of the text at this width (a width of 0 or less does not wrap).
    // An empty text takes no line; each new line starts one.
    static int lines(const QString& text, int widthPoints);

private:
    static int paragraphLines(const QString& paragraph, int perLine);
};

}  // namespace kestrix
