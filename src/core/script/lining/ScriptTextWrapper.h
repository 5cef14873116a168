#pragma once

#include <QString>
#include <QStringList>

namespace kestrix {

// Breaks a text into the lines it takes in 12-point Courier at a width in
// points, breaking exactly where ScriptLineCounter counts a new line, so that
// the lines shown agree with the lines measured.
class ScriptTextWrapper {
public:
    // The lines of the text; an empty text has none, a width of 0 or less
    // breaks only at new lines.
    static QStringList wrap(const QString& text, int widthPoints);

private:
    static QStringList wrapParagraph(const QString& paragraph, int perLine);
};

}  // namespace kestrix
