/*
 * Checks raw XML bytes, before any parsing, for elements nested too deep or carrying too many
 * attributes. A single forward scan jumps from one '<' to the next and skips comments, CDATA
 * sections, processing instructions and declarations whole, so a '<' inside them is never taken
 * for a tag. Start tags raise the depth and end tags lower it. The scan stops with the first limit
 * passed, or quietly at a construct that never closes, which leaves the parser to report the
 * malformed input.
 */
#include "script/readers/XmlLimits.h"

namespace kestrix {

namespace {

// Position just past the first `end` at or after `from`; -1 when there is none.
qsizetype pastEnd(const QByteArray& xml, qsizetype from, const char* end) {
    const qsizetype found = xml.indexOf(end, from);
    // For end "-->" found at 40, this returns 43, the first byte after the terminator.
    return found < 0 ? -1 : found + qsizetype(qstrlen(end));
}

struct StartTag {
    qsizetype end = -1;  // just past its '>'; -1 when it never closes
    int attributes = 0;
    bool selfClosing = false;
};

// Counts the '=' outside quoted values of the tag that starts at `from`.
StartTag scanStartTag(const QByteArray& xml, qsizetype from) {
    StartTag tag;
    // While `quote` holds the opening quote character, '=' and '>' are ignored, so <P a="x=y>">
    // counts one attribute and ends at its last '>'.
    char quote = 0;
    for (qsizetype i = from; i < xml.size(); ++i) {
        const char c = xml[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '=') {
            ++tag.attributes;
        } else if (c == '>') {
            tag.end = i + 1;
            // "<Page/>" is self-closing because '/' comes right before '>'; such an element adds
            // no depth, since no end tag will follow.
            tag.selfClosing = xml[i - 1] == '/';
            return tag;
        }
    }
    return tag;
}

QString tooDeep() {
    return QStringLiteral("The file nests its elements more than %1 levels deep and cannot be read.")
        .arg(XmlLimits::MaxDepth);
}

QString tooManyAttributes() {
    return QStringLiteral("An element of the file has more than %1 attributes; the file cannot be read.")
        .arg(XmlLimits::MaxAttributes);
}

}  // namespace

std::optional<QString> XmlLimits::problem(const QByteArray& xml) {
    int depth = 0;
    qsizetype i = xml.indexOf('<');
    // The i + 1 bound keeps the read of xml[i + 1] in range; a '<' as the last byte ends the scan.
    while (i >= 0 && i + 1 < xml.size()) {
        const char next = xml[i + 1];
        qsizetype end = -1;
        // Comment and CDATA openers are tested before the general '!' case, which would otherwise
        // end them at their first '>'.
        if (qstrncmp(xml.constData() + i, "<!--", 4) == 0) {
            end = pastEnd(xml, i + 4, "-->");
        } else if (qstrncmp(xml.constData() + i, "<![CDATA[", 9) == 0) {
            end = pastEnd(xml, i + 9, "]]>");
        } else if (next == '?') {
            end = pastEnd(xml, i + 2, "?>");
        } else if (next == '!') {
            end = pastEnd(xml, i + 2, ">");
        } else if (next == '/') {
            --depth;
            end = pastEnd(xml, i + 2, ">");
        } else {
            const StartTag tag = scanStartTag(xml, i + 1);
            if (tag.attributes > MaxAttributes) return tooManyAttributes();
            // With MaxDepth 128, the 129th open element raises depth to 129 and the file is
            // refused. The attribute count is checked even for self-closing tags.
            if (!tag.selfClosing && ++depth > MaxDepth) return tooDeep();
            end = tag.end;
        }
        // A construct that never closes ends the check with no problem reported; the parser then
        // fails on it.
        if (end < 0) break;
        i = xml.indexOf('<', end);
    }
    return std::nullopt;
}

}  // namespace kestrix
