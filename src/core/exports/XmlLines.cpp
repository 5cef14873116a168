/*
 * Writes an XML document through one QXmlStreamWriter into bytes_, laying out indentation and line
 * ends by hand: each open, close or field call writes the given number of tabs, then the element,
 * then a newline. The constructor writes the declaration and the root with Version="1", and
 * finish() closes that root and returns the bytes, so it must be called last. bytes_ is declared
 * before writer_, so it exists when writer_ is given its address.
 */
#include "exports/XmlLines.h"

namespace kestrix {

namespace {

bool isXmlCharacter(char32_t c) {
    // Keeps tab, line feed, carriage return and the XML character ranges. Other control
    // characters, surrogate code points, U+FFFE and U+FFFF are dropped, so "A\x01B" becomes "AB".
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

}  // namespace

XmlLines::XmlLines(const QString& rootName) {
    writer_.writeStartDocument();
    writer_.writeCharacters(QStringLiteral("\n"));
    writer_.writeStartElement(rootName);
    writer_.writeAttribute(QStringLiteral("Version"), QStringLiteral("1"));
    writer_.writeCharacters(QStringLiteral("\n"));
}

QString XmlLines::withoutForbiddenCharacters(const QString& value) {
    QString clean;
    clean.reserve(value.size());
    for (const char32_t c : value.toUcs4())
        if (isXmlCharacter(c)) clean += QString::fromUcs4(&c, 1);
    return clean;
}

void XmlLines::open(int tabs, const QString& name) { openWithAttributes(tabs, name, {}); }

void XmlLines::openWithAttributes(int tabs, const QString& name, const QList<std::pair<QString, QString>>& attributes) {
    if (tabs > 0) writer_.writeCharacters(QString(tabs, QLatin1Char('\t')));
    writer_.writeStartElement(name);
    for (const auto& [attribute, value] : attributes) writer_.writeAttribute(attribute, withoutForbiddenCharacters(value));
    writer_.writeCharacters(QStringLiteral("\n"));
}

void XmlLines::close(int tabs) {
    if (tabs > 0) writer_.writeCharacters(QString(tabs, QLatin1Char('\t')));
    writer_.writeEndElement();
    writer_.writeCharacters(QStringLiteral("\n"));
}

void XmlLines::field(int tabs, const QString& name, const QString& value) {
    if (tabs > 0) writer_.writeCharacters(QString(tabs, QLatin1Char('\t')));
    writer_.writeTextElement(name, withoutForbiddenCharacters(value));
    writer_.writeCharacters(QStringLiteral("\n"));
}

QByteArray XmlLines::finish() {
    writer_.writeEndElement();
    return bytes_;
}

}  // namespace kestrix
