#pragma once

#include <QList>

#include "script/readers/PdfPageText.h"

namespace kestrix {

// Turns the words of a PDF page into lines, and separates what screenplay
// programs print in the margins beside a line from its text: scene numbers
// left and right of a heading, revision asterisks on the right.
class PdfLineBuilder {
public:
    // Words sharing a baseline (within a few points) form a line; lines come
    // top to bottom, words left to right.
    static QList<PdfTextLine> lines(QList<PdfWord> words);

    // Takes revision marks and scene numbers off the ends of a line. A scene
    // number stands apart from the text by at least two characters' width;
    // on the left it must also end before `leftMarginEnd`.
    static void takeMarginMarks(PdfTextLine& line, double leftMarginEnd, double rightMarginStart);
    // Puts back a left "scene number" that turns out to be part of the text
    // because it reaches past `leftMarginEnd`.
    static void restoreMisreadNumber(PdfTextLine& line, double leftMarginEnd);

private:
    static void takeRevisionMarks(PdfTextLine& line);
};

}  // namespace kestrix
