#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "model/Record.h"

namespace kestrix {

class Production;

struct ExportedCharacter {
    QString number;
    QString name;
};

// The scene records and characters the exports write.
class SceneExportQueries {
public:
    explicit SceneExportQueries(Production& production) : production_(production) {}

    // The scenes of the UUIDs, each once, in script order.
    QList<Record> scenes(const QStringList& sceneUUIDs) const;
    // Every current scene of the episode ("" for all), in script order.
    QList<Record> currentScenes(const QString& episodeUUID) const;
    // The scene's characters sorted by number, then name.
    QList<ExportedCharacter> characters(const QString& sceneUUID) const;
    QString titleOf(const QString& table, const QString& uuid, const char* column = "title") const;

private:
    Production& production_;
};

}  // namespace kestrix
