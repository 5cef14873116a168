#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "script/ParsedScript.h"
#include "script/readers/ScriptParagraph.h"

namespace kestrix {

// The paragraph formats of one screenplay, by element name ("Scene Heading",
// "Dialogue", ...). Starts with the usual screenplay layout; a file's own
// settings replace it element by element.
class ElementFormats {
public:
    ElementFormats();

    void set(const QString& elementName, const ParagraphFormat& format);
    // The format of an element name; unknown names fall back to the format of
    // the kind they are read as.
    ParagraphFormat format(const QString& elementName) const;
    ParagraphFormat format(ParagraphKind kind) const;

    // The formats the import stores with the production: heading/action,
    // dialogue, transition and character cue, in points.
    QList<ParsedElement> parsedElements() const;

    // How an element name of a screenplay file is read ("Lyric" as dialogue,
    // "Cold Opening" as an act title, anything unknown as general text).
    static ParagraphKind kindForElementName(const QString& elementName);
    static QString elementName(ParagraphKind kind);

private:
    QHash<QString, ParagraphFormat> m_formats;  // keyed by lower-cased element name
};

}  // namespace kestrix
