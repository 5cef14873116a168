#pragma once

#include <QList>

#include "model/Record.h"
#include "script/compare/ComparedPart.h"

namespace kestrix {

// Sets a scene's script parts against an earlier version's, part by part:
// the longest run of parts both share in order stays as it is; between two
// shared parts, an earlier and a later part of the same kind pair up as one
// changed part with its words marked, and the rest are removed or added.
class SceneScriptComparison {
public:
    static QList<ComparedPart> compare(const QList<Record>& earlierParts, const QList<Record>& laterParts);
};

}  // namespace kestrix
