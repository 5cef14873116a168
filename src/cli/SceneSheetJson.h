#pragma once

#include <QJsonObject>

namespace kestrix {
class Production;
class SceneWindowController;
}

namespace kestrix::cli {

// What `scene` prints: every field of the scene window and its tabs.
class SceneSheetJson {
public:
    static QJsonObject sheet(const SceneWindowController& controller, Production& production);
};

}  // namespace kestrix::cli
