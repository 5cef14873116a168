/*
 * Measures and draws text with QTextLayout on one shared 1×1 image set to 72 dpi, so widths and
 * heights come out in points whatever the screen. Every entry point first turns line endings into
 * Unicode line separators and runs the same layOut helper. As a result, a measured height, the
 * split lines and the drawn text all break in the same places.
 */
#include "reports/engine/TextMeasure.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

namespace kestrix {

namespace {

// 72 dots per inch, expressed per metre for QImage.
constexpr int kDotsPerMetreAt72Dpi = 2835;
// Wide enough that layOut never wraps a line while natural width is being measured.
constexpr double kBigWidth = 1.0e6;

QString withLineSeparators(QString text) {
    // CRLF is replaced first so that it becomes one separator, not two.
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    return text;
}

// Lays out the text line by line; returns the height used.
double layOut(QTextLayout& layout, double width, Qt::Alignment alignment, bool wrap) {
    QTextOption option;
    option.setAlignment(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    double y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Widths below 1 point are raised to 1, so a zero or negative width still lays the text
        // out.
        line.setLineWidth(std::max(width, 1.0));
        line.setPosition(QPointF(0, y));
        // The returned height is the sum of the line heights; three lines of 10 points give 30.
        y += line.height();
    }
    layout.endLayout();
    return y;
}

}  // namespace

QPaintDevice* TextMeasure::measuringDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setDotsPerMeterX(kDotsPerMetreAt72Dpi);
        image.setDotsPerMeterY(kDotsPerMetreAt72Dpi);
        return image;
    }();
    return &device;
}

double TextMeasure::width(const QString& text, const QFont& font) {
    QTextLayout layout(withLineSeparators(text), font, measuringDevice());
    layOut(layout, kBigWidth, Qt::AlignLeft, false);
    double widest = 0;
    // The widest explicit line is returned: "ab\ncdef" measures as the width of "cdef".
    for (int i = 0; i < layout.lineCount(); ++i) widest = std::max(widest, layout.lineAt(i).naturalTextWidth());
    return widest;
}

double TextMeasure::height(const QString& text, const QFont& font, double width) {
    // Empty text is zero tall rather than one line tall; callers that need a minimum add it
    // themselves.
    if (text.isEmpty()) return 0;
    QTextLayout layout(withLineSeparators(text), font, measuringDevice());
    return layOut(layout, width, Qt::AlignLeft, true);
}

QStringList TextMeasure::lines(const QString& text, const QFont& font, double width) {
    const QString prepared = withLineSeparators(text);
    QTextLayout layout(prepared, font, measuringDevice());
    layOut(layout, width, Qt::AlignLeft, true);
    QStringList result;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        QString part = prepared.mid(line.textStart(), line.textLength());
        // Separators left at line ends are removed and surrounding spaces trimmed, leaving each
        // line's visible text.
        part.remove(QChar::LineSeparator);
        result << part.trimmed();
    }
    return result;
}

double TextMeasure::lineHeight(const QFont& font) { return QFontMetricsF(font, measuringDevice()).height(); }

QFont TextMeasure::fitted(const QString& text, QFont font, double width, double minPointSize) {
    // Starting at 8 points with a minimum of 7, the sizes tried are 8, 7.5 and 7. At 7 the loop
    // stops even if the text still overflows, and a step that would go below the minimum lands on
    // it exactly.
    while (font.pointSizeF() > minPointSize && TextMeasure::width(text, font) > width)
        font.setPointSizeF(std::max(minPointSize, font.pointSizeF() - 0.5));
    return font;
}

void TextMeasure::draw(QPainter& painter, const QString& text, const QFont& font, double width,
                       Qt::Alignment alignment, bool wrap, const QPointF& origin) {
    QTextLayout layout(withLineSeparators(text), font, measuringDevice());
    // The layout applies horizontal alignment within width; vertical placement is left to the
    // caller through origin.
    layOut(layout, width, alignment, wrap);
    layout.draw(&painter, origin);
}

}  // namespace kestrix
