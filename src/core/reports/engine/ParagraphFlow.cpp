/*
 * Places a paragraph as one wrapped block when it fits on an empty page, and otherwise line by
 * line, so page breaks can fall between lines.
 */
#include "reports/engine/ParagraphFlow.h"

#include <QStringList>

#include "reports/engine/ReportCanvas.h"
#include "reports/engine/RowPaginator.h"
#include "reports/engine/TextMeasure.h"

namespace kestrix {

double ParagraphFlow::place(RowPaginator& paginator, ReportCanvas& canvas, const QString& text, const QFont& font,
                            double left, double width) {
    const double height = TextMeasure::height(text, font, width);
    // Empty text, or text measured at zero height, places nothing and returns 0.
    if (height <= 0) return 0;
    if (paginator.fitsOnEmptyPage(height)) {
        const QRectF rect = paginator.place(height);
        canvas.addText(QRectF(left, rect.top(), width, height), text, font, Qt::AlignLeft | Qt::AlignTop, true);
        return height;
    }
    // Each line is placed on its own so the paginator can break pages between them; the returned
    // height counts lines only, not space skipped at page breaks.
    const double lineHeight = TextMeasure::lineHeight(font);
    const QStringList lines = TextMeasure::lines(text, font, width);
    for (const QString& line : lines) {
        const QRectF rect = paginator.place(lineHeight);
        canvas.addText(QRectF(left, rect.top(), width, lineHeight), line, font);
    }
    return lines.size() * lineHeight;
}

}  // namespace kestrix
