#pragma once

#include <QList>
#include <QString>

namespace kestrix {

// The paragraph kinds a screenplay file distinguishes, before they are grouped
// into script parts.
enum class ParagraphKind {
    SceneHeading,
    Action,
    Character,
    Parenthetical,
    Dialogue,
    Transition,
    Shot,
    General,
    NewAct,    // an act title ("ACT ONE", "COLD OPEN"): names the act of the scenes that follow
    EndOfAct,  // "END OF ACT ONE": the page it is on ends an act
};

// The printed format of a paragraph, in Courier 12 terms: indents in inches
// from the left edge of the page, blank space before it in points.
struct ParagraphFormat {
    double leftIndent = 1.5;
    double rightIndent = 7.5;
    int spaceBefore = 12;
    double lineSpacing = 1.0;  // 2 for double-spaced text
    bool startsNewPage = false;
    bool allCaps = false;  // printed in capitals whatever the case of the text

    double widthInches() const { return rightIndent - leftIndent; }
};

// One paragraph of a screenplay as a reader found it, in reading order.
struct ScriptParagraph {
    ParagraphKind kind = ParagraphKind::Action;
    QString text;
    QString sceneNumber;  // scene headings only; "" when the file gives none
    bool omitted = false;  // a scene heading marked omitted
    // Side-by-side dialogue: the block it belongs to (1, 2, ... in the file;
    // 0 for ordinary paragraphs) and its column (1 left, 2 right).
    int dualBlock = 0;
    int dualSide = 0;
    ParagraphFormat format;
    QString statedPage;  // the page the file itself gives for the paragraph, if any
    QString pageNumber;  // the page the paragraph starts on, once known
};

using ScriptParagraphs = QList<ScriptParagraph>;

}  // namespace kestrix
