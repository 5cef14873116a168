#pragma once

#include <QString>

#include "model/Record.h"

namespace kestrix {

class Production;
class SceneQueries;

// Deletes scenes with what belongs to them alone (script parts, characters in
// the scene, scene notes, credits, strip links) under one delete group, so
// that the sync removes them together. Callers own the transaction.
class SceneRemover {
public:
    SceneRemover(Production& production, const SceneQueries& queries);

    void deleteScene(const Record& scene, const QString& deleteGroupUUID);
    // The scene and every other version of its number in the episode.
    void deleteSceneWithVersions(const Record& scene, const QString& episodeUUID, const QString& deleteGroupUUID);

private:
    void deleteChildren(const char* table, const QString& sceneUUID, const QString& deleteGroupUUID);

    Production& production_;
    const SceneQueries& queries_;
};

}  // namespace kestrix
