#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "app/scenes/SceneColumns.h"
#include "app/scenes/SceneRowState.h"

namespace kestrix {

// One row of a scene list as the view shows it: the texts of every column,
// its colour state and what the rules of the buttons need to know.
struct SceneListRow {
    QString sceneUUID;
    std::array<QString, kSceneColumnCount> cells;
    SceneRowState state = SceneRowState::Plain;
    bool hasShots = false;
    // Set for scenes found by a search; the script parts whose text matched.
    bool criteriaMatch = false;
    QStringList matchingScriptPartUUIDs;

    const QString& text(SceneColumn column) const { return cells[size_t(column)]; }
};

}  // namespace kestrix
