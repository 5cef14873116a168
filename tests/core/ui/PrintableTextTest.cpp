/*
 * Checks that PrintableText::escaped passes printable Unicode through unchanged, turns control
 * characters into backslash escapes, and keeps line feeds when Newlines::Keep is given.
 */
#include <gtest/gtest.h>

#include "ui/PrintableText.h"

namespace kestrix {
namespace {

TEST(PrintableTextTest, ControlCharactersAreEscaped) {
    const struct {
        QString text;
        PrintableText::Newlines newlines;
        const char* printable;
    } cases[] = {
        {QStringLiteral("Scène 12 – “Night”"), PrintableText::Newlines::Escape, "Scène 12 – “Night”"},
        {QStringLiteral("red\x1b[31m\x1b[2J"), PrintableText::Newlines::Escape, "red\\x1b[31m\\x1b[2J"},
        {QStringLiteral("two\nlines\tand\r"), PrintableText::Newlines::Escape, "two\\nlines\\tand\\r"},
        {QStringLiteral("two\nlines\x07"), PrintableText::Newlines::Keep, "two\nlines\\x07"},
        {QString(QChar(0x7f)) + QChar(0x9b) + QChar(0x2028), PrintableText::Newlines::Escape, "\\x7f\\x9b\\u2028"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(PrintableText::escaped(entry.text, entry.newlines), QString::fromUtf8(entry.printable))
            << entry.printable;
}

}  // namespace
}  // namespace kestrix
