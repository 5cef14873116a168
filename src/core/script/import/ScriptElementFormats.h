#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "model/Record.h"
#include "script/ParsedScript.h"

namespace kestrix {

class Production;

// The production's script elements ("Scene Heading", "Action", "Character",
// "Dialogue", "Transition", "General"): the paragraph formats that give each
// kind of script part its width and the blank lines before it.
class ScriptElementFormats {
public:
    explicit ScriptElementFormats(Production& production);

    // Takes the formats the reader found in the file: indents in points
    // become inches; space before becomes lines (12 or 11 points a line).
    void applyParsedElements(const QList<ParsedElement>& parsed);

    // The element that formats a part type; 13 names the character cue.
    std::optional<Record> elementForPartType(int partType) const;
    // Width of the named element in points: (right - left indent) x 72,
    // truncated; 0 when the production has no such element.
    int widthForElement(const QString& elementName) const;
    // The width a part of this type is measured at.
    int measuringWidthForPartType(int partType) const;
    // Blank lines before a part of this type when it is not first on a page;
    // a dialogue part starts with its cue and takes the cue's.
    int linesBeforePartType(int partType) const;
    // Lines of one part: dialogue is measured with its cue line; a speech
    // without text counts one line.
    int scriptPartLines(const Record& part) const;

    static QString elementNameForPartType(int partType);

private:
    const Record* find(const QString& elementName) const;
    void applyParsedElement(const ParsedElement& element);

    Production& production_;
    QList<Record> elements_;
};

}  // namespace kestrix
