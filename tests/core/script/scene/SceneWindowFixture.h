#pragma once

#include <memory>
#include <optional>

#include "app/scenes/SceneListsFixture.h"
#include "script/scene/SceneWindowController.h"

namespace kestrix::test {

// A scene window over the scene-lists production; the shoot-day picker
// answers `pickedDay` (nullopt: the user cancels it).
class SceneWindowFixture : public SceneListsFixture {
protected:
    std::unique_ptr<SceneWindowController> window(const Record& scene, bool wishList = false) {
        auto controller = std::make_unique<SceneWindowController>(
            SceneWindowController::Services{production(), env.ui, env.notifications, [this] { return pickedDay; }},
            episodeUUID(), wishList);
        EXPECT_TRUE(controller->setScene(scene.uuid()));
        return controller;
    }

    // A main-unit shoot day in an active block, so that the picker is asked.
    QString addActiveDay(const QString& title, const QDate& date) {
        const QString day = addMainUnitDay(title, date);
        for (Record board : production().store().select(QStringLiteral("tblStripBoard"))) {
            board.setValue(QStringLiteral("activeFlag"), 1);
            production().save(board);
        }
        return day;
    }

    Record stored(const Record& scene) { return *production().get(QStringLiteral("tblScene"), scene.uuid()); }

    std::optional<QString> pickedDay = QString();
};

}  // namespace kestrix::test
