#pragma once

#include <QFont>
#include <QString>

namespace kestrix {

class ReportCanvas;
class RowPaginator;

// Flows a paragraph of text down the pages: it starts a new page when it does
// not fit, and one taller than a whole page is split at line boundaries.
class ParagraphFlow {
public:
    // Places and draws the text over `width` from `left`; returns the height used.
    static double place(RowPaginator& paginator, ReportCanvas& canvas, const QString& text, const QFont& font,
                        double left, double width);
};

}  // namespace kestrix
