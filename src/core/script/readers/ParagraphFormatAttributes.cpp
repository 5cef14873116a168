/*
 * Copies screenplay XML paragraph attributes into a ParagraphFormat. Each value is taken only when
 * present and valid, so earlier values survive the rest.
 */
#include "script/readers/ParagraphFormatAttributes.h"

#include <cmath>

namespace kestrix {

namespace {

constexpr double LargestLineSpacing = 3.0;
// Indents and spacing beyond this are nonsense (and "1e90" does not fit an int).
constexpr double LargestMeasure = 10000.0;

// A missing or non-numeric attribute, NaN, infinity, or a magnitude over 10000 leaves the value
// unchanged. For an integer field, the cast drops the fraction.
template <typename Number>
void readNumber(const QXmlStreamAttributes& attributes, QLatin1String name, Number& value) {
    bool ok = false;
    const double read = attributes.value(name).toDouble(&ok);
    if (ok && std::isfinite(read) && std::abs(read) <= LargestMeasure) value = static_cast<Number>(read);
}

}  // namespace

bool ParagraphFormatAttributes::isYes(QStringView value) {
    return value.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0;
}

bool ParagraphFormatAttributes::isAllCapsStyle(const QXmlStreamAttributes& attributes) {
    return attributes.value(QLatin1String("Style")).contains(QLatin1String("AllCaps"), Qt::CaseInsensitive);
}

void ParagraphFormatAttributes::apply(const QXmlStreamAttributes& attributes, ParagraphFormat& format) {
    readNumber(attributes, QLatin1String("LeftIndent"), format.leftIndent);
    readNumber(attributes, QLatin1String("RightIndent"), format.rightIndent);
    readNumber(attributes, QLatin1String("SpaceBefore"), format.spaceBefore);
    // Spacing is read into a local, so a value outside 1 to 3, such as "0" or "4", never reaches
    // the format.
    double spacing = format.lineSpacing;
    readNumber(attributes, QLatin1String("Spacing"), spacing);
    if (spacing >= 1 && spacing <= LargestLineSpacing) format.lineSpacing = spacing;
    // A Style present without "AllCaps" clears allCaps. A missing Style leaves it as it was.
    if (attributes.hasAttribute(QLatin1String("Style"))) format.allCaps = isAllCapsStyle(attributes);
    if (attributes.hasAttribute(QLatin1String("StartsNewPage")))
        format.startsNewPage = isYes(attributes.value(QLatin1String("StartsNewPage")));
}

}  // namespace kestrix
