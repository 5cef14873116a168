#pragma once

#include <QHash>
#include <QList>
#include <QStringList>

#include "model/Record.h"

namespace kestrix {

// The scenes a search found, in script order, and for a script-text search
// the script parts of each scene whose text matched.
struct SceneSearchResult {
    QList<Record> scenes;
    QHash<QString, QStringList> matchingScriptPartUUIDs;  // by scene UUID
};

}  // namespace kestrix
