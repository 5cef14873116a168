#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QTextBrowser;

namespace kestrix {

class Production;
class ScriptComparisonWindowController;
class SceneScriptView;

// A scene's script changes: the version to compare with, what changed, and
// the scene's script with removed words struck and added words marked.
class ScriptComparisonWindow : public QWidget {
    Q_OBJECT
public:
    ScriptComparisonWindow(Production& production, const QString& sceneUUID, QWidget* parent = nullptr);

    ScriptComparisonWindowController& controller() const { return *controller_; }
    QComboBox* versions() const { return versions_; }

private:
    void showComparison();

    ScriptComparisonWindowController* controller_ = nullptr;
    QComboBox* versions_ = nullptr;
    QLabel* status_ = nullptr;
    SceneScriptView* text_ = nullptr;
};

}  // namespace kestrix
