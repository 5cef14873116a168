/*
 * Turns XML paragraph attributes into script paragraphs in two stages. fromAttributes() takes the
 * kind, scene number and omitted mark while reading and keeps the raw attributes. resolved() runs
 * once the file's element formats are known, giving each paragraph its element's format with its
 * own attribute overrides applied.
 */
#include "script/readers/XmlParagraph.h"

#include "script/readers/ParagraphFormatAttributes.h"

namespace kestrix {

XmlParagraph XmlParagraph::fromAttributes(const QXmlStreamAttributes& attributes, QLatin1String elementAttribute,
                                          QLatin1String sceneNumberAttribute) {
    XmlParagraph read;
    read.attributes = attributes;
    read.elementName = attributes.value(elementAttribute).toString();
    read.paragraph.kind = ElementFormats::kindForElementName(read.elementName);
    // A missing attribute gives "", and " 12 " becomes "12".
    read.paragraph.sceneNumber = attributes.value(sceneNumberAttribute).toString().trimmed();
    read.paragraph.omitted = ParagraphFormatAttributes::isYes(attributes.value(QLatin1String("Omitted")));
    return read;
}

ScriptParagraphs XmlParagraph::resolved(const QList<XmlParagraph>& paragraphs, const ElementFormats& formats) {
    ScriptParagraphs result;
    result.reserve(paragraphs.size());
    for (const XmlParagraph& read : paragraphs) {
        ScriptParagraph paragraph = read.paragraph;
        paragraph.format = read.elementName.isEmpty() ? formats.format(paragraph.kind) : formats.format(read.elementName);
        ParagraphFormatAttributes::apply(read.attributes, paragraph.format);
        // Capitals are applied after the attribute overrides, so an override that turns allCaps on
        // still uppercases the text.
        if (paragraph.format.allCaps) paragraph.text = paragraph.text.toUpper();
        result.append(paragraph);
    }
    return result;
}

}  // namespace kestrix
