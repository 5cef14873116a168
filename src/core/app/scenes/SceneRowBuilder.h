#pragma once

#include <QStringList>

#include "app/scenes/SceneList.h"
#include "app/scenes/SceneListRow.h"
#include "model/Record.h"

namespace kestrix {

class SceneLookups;

// Turns a scene record into the row a scene list shows: every column's text
// and the row's colour state.
class SceneRowBuilder {
public:
    SceneRowBuilder(const SceneLookups& lookups, bool episodicProduction);

    SceneListRow build(const Record& scene, SceneList list, bool criteriaMatch = false,
                       const QStringList& matchingScriptPartUUIDs = {}) const;

    // The colour rule of the current versions list, first match wins:
    // not included; shot but nothing credited; credited as complete; some
    // eighths or seconds credited; otherwise plain.
    static SceneRowState currentVersionState(const Record& scene, bool hasShots);

private:
    QString cell(const Record& scene, SceneColumn column, bool criteriaMatch) const;
    QString sceneNumberCell(const Record& scene, bool criteriaMatch) const;
    QString revisionCell(const Record& scene) const;
    QString setCell(const Record& scene) const;
    static QString varianceCell(const Record& scene);

    const SceneLookups& lookups_;
    bool episodic_;
};

}  // namespace kestrix
