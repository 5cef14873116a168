#pragma once

#include <QXmlStreamReader>

namespace kestrix {

// Script files are plain XML: a document type declaration has no business in
// one and is the way in for entity expansion attacks ("billion laughs"), so
// the readers refuse any document that has one.
class XmlRootGuard {
public:
    // Reads up to the root element's start tag. False when the document is
    // not well-formed up to there, declares a DTD or has no root element.
    static bool moveToRoot(QXmlStreamReader& reader);
};

}  // namespace kestrix
