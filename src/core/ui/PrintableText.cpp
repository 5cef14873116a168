/*
 * Walks the text one UTF-16 unit at a time, copies printable units as they are and replaces each
 * control unit with a short escape. A newline is kept only when the caller passes Newlines::Keep.
 */
#include "ui/PrintableText.h"

namespace kestrix {

namespace {

// Counts as control: C0 (tab and newline included), DEL, the C1 range, and the Unicode line and
// paragraph separators.
bool isControl(char16_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029;
}

QString escape(char16_t c) {
    switch (c) {
        case '\n': return QStringLiteral("\\n");
        case '\r': return QStringLiteral("\\r");
        case '\t': return QStringLiteral("\\t");
        default: break;
    }
    if (c <= 0xff) return QStringLiteral("\\x%1").arg(int(c), 2, 16, QLatin1Char('0'));
    return QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
}

}  // namespace

QString PrintableText::escaped(const QString& text, Newlines newlines) {
    QString printable;
    printable.reserve(text.size());
    for (const QChar character : text) {
        const char16_t c = character.unicode();
        if (!isControl(c) || (c == '\n' && newlines == Newlines::Keep))
            printable.append(character);
        else
            printable.append(escape(c));
    }
    return printable;
}

}  // namespace kestrix
