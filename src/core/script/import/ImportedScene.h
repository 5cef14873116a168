#pragma once

#include <QList>

#include "model/Record.h"
#include "script/ParsedScript.h"

namespace kestrix {

// One parsed scene on its way into the production: the scene version it
// would become, its new script parts and the characters in it.
struct ImportedScene {
    ParsedScene parsed;
    Record scene;
    QList<Record> parts;
    QList<Record> charactersInScene;

    bool included() const { return scene.integer(QStringLiteral("includedFlag")) != 0; }
    bool hasHeading() const { return scene.integer(QStringLiteral("hasHeadingFlag")) != 0; }
};

}  // namespace kestrix
