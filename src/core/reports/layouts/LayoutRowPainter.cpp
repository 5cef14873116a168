/*
 * Paints one laid-out row onto the report canvas. Field frames are relative to the row, so each
 * one is moved by the row's top-left and inset by the row layout's text inset on both sides before
 * its text is drawn; circles and boxes are then sized to the text as measured in the same font.
 */
#include "reports/layouts/LayoutRowPainter.h"

#include <algorithm>

#include "reports/engine/ReportCanvas.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/TextMeasure.h"
#include "reports/layouts/ReportFieldAlignment.h"
#include "reports/layouts/ReportRowLayout.h"

namespace kestrix {

namespace {

const QColor kSectionRuleColor(128, 128, 128);
constexpr double kSectionRuleWidth = 1.5;

// The mark surrounds the value where it prints.
QRectF markAround(const QRectF& rect, double textWidth, Qt::Alignment alignment) {
    // Finds where the text starts from its alignment, then pads 3 points on each side and 1 above.
    // The height is one default line plus 1, so on wrapped text the mark rings the first line
    // only; e.g. a 100-wide rect, right-aligned, with 40-wide text gives a mark starting 57 from
    // the rect's left, 46 wide.
    double textLeft = rect.left();
    if (alignment & Qt::AlignRight)
        textLeft = rect.right() - textWidth;
    else if (alignment & Qt::AlignHCenter)
        textLeft = rect.center().x() - textWidth / 2;
    return QRectF(textLeft - 3, rect.top() - 1, textWidth + 6, ReportField::kDefaultHeight + 1);
}

}  // namespace

void LayoutRowPainter::draw(ReportCanvas& canvas, const QRectF& rowRect, const QList<ReportField>& fields,
                            bool ruleAllowed) {
    // One field that starts a new section is enough to rule the whole row.
    const bool newSection =
        std::any_of(fields.begin(), fields.end(), [](const ReportField& field) { return field.startsNewSection; });
    if (newSection && ruleAllowed)
        canvas.addLine(rowRect.topLeft(), rowRect.topRight(), kSectionRuleWidth, kSectionRuleColor);
    for (const ReportField& field : fields) {
        // A field without text draws nothing: no text, divider line or mark.
        if (!field.hasText()) continue;
        const QRectF rect = field.frame()
                                .translated(rowRect.topLeft())
                                .adjusted(ReportRowLayout::kTextInset, 0, -ReportRowLayout::kTextInset, 0);
        const QFont font = ReportFonts::system(field.fontSize, field.boldFont);
        const Qt::Alignment alignment = qtAlignment(field.textAlignment);
        canvas.addText(rect, field.displayText(), font, alignment, field.wraps,
                       field.textColor.isValid() ? field.textColor : QColor(Qt::black));
        if (field.lineDrawnAtX)
            canvas.addLine(QPointF(rowRect.left() + *field.lineDrawnAtX, rowRect.top()),
                           QPointF(rowRect.left() + *field.lineDrawnAtX, rowRect.bottom()));
        if (!field.drawCircle && !field.drawBox) continue;
        // Capped at the field's width so a long value's mark stays inside its field.
        const double textWidth = std::min(rect.width(), TextMeasure::width(field.displayText(), font));
        const QRectF mark = markAround(rect, textWidth, alignment);
        if (field.drawCircle)
            canvas.addCircle(mark, 1);
        else
            canvas.addBox(mark, 1);
    }
}

}  // namespace kestrix
