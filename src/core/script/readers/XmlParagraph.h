#pragma once

#include <QLatin1String>
#include <QList>
#include <QString>
#include <QXmlStreamAttributes>

#include "script/readers/ElementFormats.h"
#include "script/readers/ScriptParagraph.h"

namespace kestrix {

// A paragraph of an XML screenplay file (Final Draft, Screenwriter) as read:
// the paragraph, the file's element name and the attributes that may
// override the element's format. Formats are resolved once the whole file,
// with its element formats, has been read.
struct XmlParagraph {
    ScriptParagraph paragraph;
    QString elementName;
    QXmlStreamAttributes attributes;

    // The kind, scene number and omitted mark from the paragraph's
    // attributes; the two formats name their attributes differently.
    static XmlParagraph fromAttributes(const QXmlStreamAttributes& attributes, QLatin1String elementAttribute,
                                       QLatin1String sceneNumberAttribute);
    // Every paragraph with the format of its element, overridden by its own
    // attributes.
    static ScriptParagraphs resolved(const QList<XmlParagraph>& paragraphs, const ElementFormats& formats);
};

}  // namespace kestrix
