#pragma once

#include <QList>

#include "script/readers/PdfPageText.h"

namespace kestrix {

// Where one screenplay PDF puts its elements. Every screenwriting program
// has its own margins (action at 1.25, 1.5 or 1.75 inches, cues from 3.5 to
// 4.2 inches ...), so they are measured on the document itself:
// - the action indent is where scene headings start, or, in a script without
//   recognisable headings, the leftmost x at which many lines start;
// - the cue indent is where capitalised lines that are followed by a line
//   further left (their speech) most often start;
// - the dialogue and parenthetical indents are where those following lines
//   most often start, for speech and for "(" lines.
// Distances are in points; a standard layout is assumed where the document
// has too little text to tell.
class PdfIndentProfile {
public:
    static PdfIndentProfile measure(const QList<PdfPageText>& pages);

    double actionIndent = 108;
    double dialogueIndent = 180;
    double parentheticalIndent = 216;
    double cueIndent = 252;
    double actionRight = 540;    // where action lines end at the most
    double dialogueRight = 432;  // where speech lines end at the most
    double lineSpacing = 12;

    // A line starting within a few characters of the action indent.
    bool atActionIndent(double x) const;
    // Left of the middle between the action and dialogue indents.
    bool inActionColumn(double x) const;
    // Far enough right for a character cue (past the middle between the
    // dialogue and cue indents).
    bool inCueColumn(double x) const;
    // Right of where cues start: transitions.
    bool inTransitionColumn(double x) const;
    // The vertical distance from one baseline to the next that means a blank
    // line came between.
    bool isParagraphGap(double distance) const { return distance > lineSpacing * 1.5; }
    // At most one blank line: the distance between the lines of double-spaced
    // text (the dialogue of multi-camera scripts).
    bool isSingleBlankLine(double distance) const { return distance <= lineSpacing * 2.5; }

private:
    void measureLineSpacing(const QList<PdfPageText>& pages);
    void measureActionIndent(const QList<PdfPageText>& pages);
    void measureSpeechIndents(const QList<PdfPageText>& pages);
    void measureRightEdges(const QList<PdfPageText>& pages);
};

}  // namespace kestrix
