#pragma once

#include <QList>

#include "app/scenes/SceneSummary.h"
#include "model/Record.h"

namespace kestrix {

class SceneQueries;

// Summaries of scenes with their titles and characters resolved.
class SceneSummaries {
public:
    explicit SceneSummaries(const SceneQueries& queries);

    QList<SceneSummary> summarize(const QList<Record>& scenes) const;
    // The words for a character's in-scene type: "speaks", "off screen",
    // "added".
    static QString inSceneTypeName(int inSceneType);

private:
    QList<SceneCharacter> charactersOf(const QString& sceneUUID) const;

    const SceneQueries& queries_;
};

}  // namespace kestrix
