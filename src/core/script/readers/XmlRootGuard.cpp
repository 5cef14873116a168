/*
 * Advances the reader one token at a time past the prolog, returning true at the first start tag
 * and false on a DTD, an entity reference, a parse error or the end.
 */
#include "script/readers/XmlRootGuard.h"

namespace kestrix {

bool XmlRootGuard::moveToRoot(QXmlStreamReader& reader) {
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::StartElement: return true;
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
            case QXmlStreamReader::Invalid: return false;
            default: break;
        }
    }
    return false;
}

}  // namespace kestrix
