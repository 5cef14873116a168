#pragma once

#include <QList>
#include <utility>

#include "script/readers/PdfPageText.h"

namespace kestrix {

// Side-by-side (dual) dialogue on a PDF page: two character cues on one
// line, the second on the right half of the page, each with its speech below
// it in its own column.
class PdfDualDialogue {
public:
    // Whether `line` holds the two cues that open such a block.
    static bool opensBlock(const PdfTextLine& line, double pageWidth);
    // The lines of a block (cue line first) cut into the left and the right
    // column. The right column starts where its speech lines most often start.
    static std::pair<QList<PdfTextLine>, QList<PdfTextLine>> columns(const QList<PdfTextLine>& block, double pageWidth);

private:
    static QList<PdfTextLine> segments(const PdfTextLine& line);
    static double columnBoundary(const QList<PdfTextLine>& block, double pageWidth);
};

}  // namespace kestrix
