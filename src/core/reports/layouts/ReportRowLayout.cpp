/*
 * Fits and stacks the fields of one filled row. layOut first sizes each field's text through
 * fitText, then groups fields by the 14-point line their stored top rounds to. It walks those
 * lines from top to bottom, carrying a running shift that grows by how far a line's tallest field
 * exceeds the default height and shrinks by one line for every line without text.
 */
#include "reports/layouts/ReportRowLayout.h"

#include <QMap>
#include <algorithm>
#include <cmath>

#include "reports/engine/ReportFonts.h"
#include "reports/engine/TextMeasure.h"

namespace kestrix {

int ReportRowLayout::lineOf(double top) {
    return std::max(0, int(std::lround((top - kFirstLineTop) / kLineHeight)));
}

void ReportRowLayout::fitText(ReportField& field) {
    // Resets to the base size and unwrapped first, so fitting the same field twice gives the same
    // result.
    field.fontSize = ReportField::kBaseFontSize;
    field.wraps = false;
    const QString text = field.displayText();
    if (text.isEmpty()) return;
    const double width = field.frame().width() - 2 * kTextInset;
    QFont font = ReportFonts::system(ReportField::kBaseFontSize, field.boldFont);
    // Only single-line text is shrunk; text with line breaks is wrapped at the base size.
    if (!text.contains(QLatin1Char('\n'))) {
        font = TextMeasure::fitted(text, font, width, kMinimumFontSize);
        field.fontSize = font.pointSizeF();
        if (TextMeasure::width(text, font) <= width) return;
    }
    field.wraps = true;
    const double textHeight = TextMeasure::height(text, font, width);
    QRectF frame = field.frame();
    // The frame grows only when the wrapped text plus 2 points is taller than one line.
    if (textHeight + 2 > kLineHeight) frame.setHeight(textHeight + 2);
    field.setFrame(frame);
}

double ReportRowLayout::layOut(QList<ReportField>& fields) {
    QMap<int, QList<int>> lines;  // line -> field indexes
    for (int i = 0; i < fields.size(); ++i) {
        fitText(fields[i]);
        lines[lineOf(fields[i].frame().top())] << i;
    }
    double shift = 0;  // how far the current line moves from its stored place
    double bottom = 0;
    for (auto line = lines.cbegin(); line != lines.cend(); ++line) {
        // A line whose fields are all empty moves to the top at default height, and every later
        // line is pulled up by 14 points.
        const bool empty = std::none_of(line->begin(), line->end(), [&](int i) { return fields[i].hasText(); });
        if (empty) {
            for (int i : *line)
                fields[i].setFrame(
                    QRectF(fields[i].frame().left(), 0, fields[i].frame().width(), ReportField::kDefaultHeight));
            shift -= kLineHeight;
            continue;
        }
        double push = 0;
        for (int i : *line) {
            QRectF frame = fields[i].frame();
            frame.moveTop(std::max(0.0, frame.top() + shift));
            fields[i].setFrame(frame);
            push = std::max(push, frame.height() - ReportField::kDefaultHeight);
            bottom = std::max(bottom, frame.bottom());
        }
        shift += push;
    }
    // The lowest field bottom + 2, less the 2 points the next row starts with.
    return std::max(bottom, kLineHeight);
}

}  // namespace kestrix
