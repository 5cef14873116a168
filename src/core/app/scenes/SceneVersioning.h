#pragma once

#include <QString>

#include "model/Record.h"

namespace kestrix {

class Production;
class SceneQueries;
struct LogDay;

// New and restored versions of a scene. Callers own the transaction.
class SceneVersioning {
public:
    SceneVersioning(Production& production, const SceneQueries& queries);

    // Retires `scene` and returns its new current version in `revisionUUID`:
    // a copy of the scene with copies of its script parts (in page order) and
    // of its characters.
    Record revise(Record scene, const QString& revisionUUID);

    // Makes a previous version current again: logs what that changes in the
    // script's length (filed under `day`), retires the current version of the
    // number in the episode and marks `chosen` current.
    void makeCurrent(Record chosen, const QString& episodeUUID, const LogDay& day);

private:
    void copyChildren(const char* table, const QString& fromSceneUUID, const QString& toSceneUUID);
    void retireSceneNumber(const QString& sceneNumber, const QString& episodeUUID);

    Production& production_;
    const SceneQueries& queries_;
};

}  // namespace kestrix
