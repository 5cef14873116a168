/*
 * Holds paragraph formats keyed by lower-cased element name. The constructor fills the table with
 * defaults, and set overwrites entries. format(name) tries the name itself, then maps it to a kind
 * and looks up that kind's own name, so an alias such as "Lyric" gets the Dialogue format.
 * parsedElements converts four of the formats to points.
 */
#include "script/readers/ElementFormats.h"

namespace kestrix {

namespace {

// Indents are given in inches and space before in points.
ParagraphFormat makeFormat(double left, double right, int spaceBefore, bool startsNewPage = false) {
    ParagraphFormat format;
    format.leftIndent = left;
    format.rightIndent = right;
    format.spaceBefore = spaceBefore;
    format.startsNewPage = startsNewPage;
    return format;
}

ParsedElement parsedElement(int elementType, const ParagraphFormat& format) {
    constexpr double pointsPerInch = 72.0;
    ParsedElement element;
    element.elementType = elementType;
    // Converts inches to points: a 1.5-inch indent becomes 108 and a 7.5-inch right indent becomes
    // 540. spaceBefore is already in points.
    element.leftIndent = format.leftIndent * pointsPerInch;
    element.maxRightPosition = format.rightIndent * pointsPerInch;
    element.spaceBefore = format.spaceBefore;
    return element;
}

}  // namespace

// Defaults give 24 points (two lines) before headings and end of act, 12 before most elements, and
// none before parentheticals, dialogue, general text and new acts. Only New Act starts a new page.
ElementFormats::ElementFormats() {
    set(QStringLiteral("Scene Heading"), makeFormat(1.5, 7.5, 24));
    set(QStringLiteral("Action"), makeFormat(1.5, 7.5, 12));
    set(QStringLiteral("Character"), makeFormat(3.5, 7.25, 12));
    set(QStringLiteral("Parenthetical"), makeFormat(3.0, 5.5, 0));
    set(QStringLiteral("Dialogue"), makeFormat(2.5, 6.0, 0));
    set(QStringLiteral("Transition"), makeFormat(5.5, 7.1, 12));
    set(QStringLiteral("Shot"), makeFormat(1.5, 7.5, 12));
    set(QStringLiteral("General"), makeFormat(1.5, 7.5, 0));
    set(QStringLiteral("New Act"), makeFormat(1.5, 7.5, 0, true));
    set(QStringLiteral("End of Act"), makeFormat(1.5, 7.5, 24));
}

void ElementFormats::set(const QString& elementName, const ParagraphFormat& format) {
    // Lower-casing makes "ACTION" and "Action" replace the same entry.
    m_formats.insert(elementName.toLower(), format);
}

ParagraphFormat ElementFormats::format(const QString& elementName) const {
    const auto found = m_formats.constFind(elementName.toLower());
    if (found != m_formats.constEnd()) return *found;
    // The constructor sets every name elementName returns, and set never removes an entry, so this
    // lookup finds a format. For example, "Lyric" reads as Dialogue and gets the "dialogue" entry.
    return format(kindForElementName(elementName));
}

ParagraphFormat ElementFormats::format(ParagraphKind kind) const {
    return m_formats.value(elementName(kind).toLower());
}

QList<ParsedElement> ElementFormats::parsedElements() const {
    // Headings and action share one element, taken from the Action format.
    return {parsedElement(ElementHeadingOrAction, format(ParagraphKind::Action)),
            parsedElement(ElementDialogue, format(ParagraphKind::Dialogue)),
            parsedElement(ElementTransition, format(ParagraphKind::Transition)),
            parsedElement(ElementCharacterCue, format(ParagraphKind::Character))};
}

ParagraphKind ElementFormats::kindForElementName(const QString& elementName) {
    static const QHash<QString, ParagraphKind> kinds = {
        {QStringLiteral("scene heading"), ParagraphKind::SceneHeading},
        {QStringLiteral("action"), ParagraphKind::Action},
        {QStringLiteral("character"), ParagraphKind::Character},
        {QStringLiteral("parenthetical"), ParagraphKind::Parenthetical},
        {QStringLiteral("dialogue"), ParagraphKind::Dialogue},
        {QStringLiteral("lyric"), ParagraphKind::Dialogue},
        {QStringLiteral("transition"), ParagraphKind::Transition},
        {QStringLiteral("shot"), ParagraphKind::Shot},
        {QStringLiteral("new act"), ParagraphKind::NewAct},
        {QStringLiteral("cold opening"), ParagraphKind::NewAct},
        {QStringLiteral("end of act"), ParagraphKind::EndOfAct},
    };
    // The name is trimmed and lower-cased first, so " Lyric" reads as dialogue; any name not in
    // the table reads as General.
    return kinds.value(elementName.trimmed().toLower(), ParagraphKind::General);
}

QString ElementFormats::elementName(ParagraphKind kind) {
    switch (kind) {
        case ParagraphKind::SceneHeading: return QStringLiteral("Scene Heading");
        case ParagraphKind::Action: return QStringLiteral("Action");
        case ParagraphKind::Character: return QStringLiteral("Character");
        case ParagraphKind::Parenthetical: return QStringLiteral("Parenthetical");
        case ParagraphKind::Dialogue: return QStringLiteral("Dialogue");
        case ParagraphKind::Transition: return QStringLiteral("Transition");
        case ParagraphKind::Shot: return QStringLiteral("Shot");
        case ParagraphKind::General: return QStringLiteral("General");
        case ParagraphKind::NewAct: return QStringLiteral("New Act");
        case ParagraphKind::EndOfAct: return QStringLiteral("End of Act");
    }
    // Reached only for a kind value outside the listed cases.
    return QStringLiteral("General");
}

}  // namespace kestrix
