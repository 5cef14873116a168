/*
 * Splits a row taller than the page body into slices. Each field is measured once into wrapped
 * lines. Each pass then takes, from every field not yet done, what fits into a slice of height
 * maxHeight starting at offset, and offset grows by maxHeight after each pass. A field that fits
 * whole keeps its laid-out frame and label; one that does not is rebuilt from its lines with no
 * label.
 */
#include "reports/layouts/LayoutRowSlicer.h"

#include <algorithm>
#include <cmath>

#include "reports/engine/ReportFonts.h"
#include "reports/engine/TextMeasure.h"
#include "reports/layouts/ReportRowLayout.h"

namespace kestrix {

namespace {

// nextLine counts the lines already placed in earlier slices.
struct FieldText {
    ReportField field;
    QStringList lines;
    double lineHeight = ReportField::kDefaultHeight;
    int nextLine = 0;

    bool done() const { return nextLine >= lines.size(); }
};

FieldText measured(const ReportField& field) {
    FieldText text{field, {}, ReportField::kDefaultHeight, 0};
    const QFont font = ReportFonts::system(field.fontSize, field.boldFont);
    const double width = field.frame().width() - 2 * ReportRowLayout::kTextInset;
    text.lines = field.wraps && field.hasText() ? TextMeasure::lines(field.displayText(), font, width)
                                                : QStringList{field.displayText()};
    // An empty wrap result gets one empty line, so the field is placed once before it counts as
    // done.
    if (text.lines.isEmpty()) text.lines << QString();
    // At least 1 so the line count computed from it stays finite.
    text.lineHeight = std::max(1.0, TextMeasure::lineHeight(font));
    return text;
}

// The part of a field that goes into the slice starting at `offset`; false
// when none of it does.
bool takeInto(FieldText& text, double offset, double maxHeight, LayoutRowSlicer::Slice& slice) {
    const bool started = text.nextLine > 0;
    // A started field continues at the slice top; otherwise it sits at its laid-out top less the
    // offset, e.g. top 900 with offset 700 gives 200.
    const double y = started ? 0 : std::max(0.0, text.field.frame().top() - offset);
    if (y >= maxHeight) return false;
    const int remaining = int(text.lines.size()) - text.nextLine;
    const bool wholeFits = !started && y + text.field.frame().height() <= maxHeight;
    // Otherwise as many whole lines as fit below y; e.g. maxHeight 700, y 200 and 12-point lines
    // give 41.
    int count = wholeFits ? remaining : std::clamp(int(std::floor((maxHeight - y) / text.lineHeight)), 0, remaining);
    if (count == 0) {
        if (y > 0) return false;  // waits for the next slice
        count = 1;                // a line taller than a page
    }
    ReportField part = text.field;
    const QRectF frame = text.field.frame();
    const double height = wholeFits ? frame.height() : count * text.lineHeight;
    part.setFrame(QRectF(frame.left(), y, frame.width(), std::min(height, maxHeight - y)));
    if (!wholeFits) {
        // A partial field prints only its own lines, so the label is dropped.
        part.labelText.clear();
        part.valueText = text.lines.mid(text.nextLine, count).join(QLatin1Char('\n'));
    }
    if (started) {
        part.drawCircle = part.drawBox = false;  // the mark stands round the first line
        part.startsNewSection = false;
    }
    text.nextLine += count;
    slice.fields << part;
    slice.height = std::max(slice.height, y + part.frame().height());
    return true;
}

}  // namespace

QList<LayoutRowSlicer::Slice> LayoutRowSlicer::slice(const QList<ReportField>& fields, double maxHeight) {
    QList<FieldText> texts;
    for (const ReportField& field : fields) texts << measured(field);
    QList<Slice> slices;
    double offset = 0;
    while (std::any_of(texts.begin(), texts.end(), [](const FieldText& text) { return !text.done(); })) {
        Slice slice;
        for (FieldText& text : texts)
            if (!text.done()) takeInto(text, offset, maxHeight, slice);
        const bool more = std::any_of(texts.begin(), texts.end(), [](const FieldText& text) { return !text.done(); });
        // Every slice except the last is as tall as the page body, so the next slice starts on a
        // fresh page.
        if (more) slice.height = maxHeight;
        // A pass that no field reaches adds no slice, but offset still moves on.
        if (!slice.fields.isEmpty()) slices << slice;
        offset += maxHeight;
    }
    return slices;
}

}  // namespace kestrix
