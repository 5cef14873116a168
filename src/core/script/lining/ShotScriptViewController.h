#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <vector>

#include "script/lining/CameraLineViewController.h"
#include "script/lining/CoverageItem.h"
#include "script/lining/ScriptColumnLayout.h"
#include "script/lining/ShotLiningContext.h"

namespace kestrix {

class Production;
class ShotWindowController;
class UserInterface;

// The script column of the shot window: the setup's scenes set as text from
// the stored script parts, one camera strip per camera to its left, and the
// coverage of earlier setups to its right. It owns the strips, the copied
// line and the undo of line changes.
class ShotScriptViewController : public QObject {
    Q_OBJECT
public:
    using SelectorHandler = std::function<int(CameraLineSelectorWindowController&)>;
    using SettingsHandler = std::function<void(const QString& cameraUUID)>;

    static constexpr double kStripPitch = 30.0;
    static constexpr double kCoverageLeft = 178.0;
    static constexpr double kCoverageWidth = 555.0;

    ShotScriptViewController(Production& production, UserInterface& ui, QObject* parent = nullptr);
    ~ShotScriptViewController() override;

    // Shows a setup; the column, strips and coverage follow it.
    void load(const ShotLiningContext& context);
    // Follows the shot window's setup, take and cameras.
    void follow(ShotWindowController& window);
    static ShotLiningContext contextOf(const ShotWindowController& window);
    const ShotLiningContext& context() const { return context_; }

    // The modal part selector and the camera settings are the window's.
    void setSelectorHandler(SelectorHandler handler) { selector_ = std::move(handler); }
    void setSettingsHandler(SettingsHandler handler) { settings_ = std::move(handler); }

    // The column.
    const ScriptColumnLayout& column() const { return layout_; }
    const ScriptTextView* scriptTextViewForScriptPartUUID(const QString& scriptPartUUID) const {
        return layout_.viewForScriptPart(scriptPartUUID);
    }
    const ScriptTextView* firstScriptTextViewForSceneUUID(const QString& sceneUUID) const;
    double heightForScene(const QString& sceneUUID) const;
    // Strips are as tall as the column below their labels.
    double stripHeight() const { return std::max(0.0, layout_.height() - CameraLineDrawing::kLabelHeight); }

    // The strips, one per camera.
    int stripCount() const { return int(strips_.size()); }
    // Where the text starts, right of the strips.
    double columnLeft() const { return kStripPitch * stripCount(); }
    CameraLineViewController& strip(int index) { return *strips_[size_t(index)]; }
    const CameraLineViewController& strip(int index) const { return *strips_[size_t(index)]; }
    CameraLineViewController* stripForCamera(const QString& cameraUUID);
    // Every strip's drawing, in camera order; spot letters run across strips.
    QList<QList<DrawingPrimitive>> drawStrips();
    const QStringList& cameraLinePartsWithLink() const { return partsWithLink_; }

    // Coverage.
    bool showCoverage() const { return showCoverage_; }
    void setShowCoverage(bool show);
    const QList<CoverageItem>& coverage() const { return coverage_; }
    QList<CoverageItem> getCoverage() const;
    // The lines of other setups over one scene.
    QList<CoverageItem> getSceneCoverage(const QString& sceneUUID, const QString& excludeShotUUID) const;

    // Undo of line changes.
    QUndoStack& undoStack() { return undoStack_; }
    bool undo();
    bool redo();

    // The line remembered by Copy.
    struct CopiedLine {
        QString cameraLineUUID;
        QStringList sceneUUIDs;
        bool isSet() const { return !cameraLineUUID.isEmpty(); }
    };
    const CopiedLine& copiedLine() const { return copied_; }
    void setCopiedLine(CopiedLine copied) { copied_ = std::move(copied); }

    Production& production() { return production_; }
    UserInterface& ui() { return ui_; }
    int chooseCode(CameraLineSelectorWindowController& selector);
    void openCameraSettings(const QString& cameraUUID);
    // Every strip and the coverage were redrawn from the records.
    void refresh();
    // This setup's lines changed: the strips redraw; the coverage, which
    // shows other setups, stays.
    void linesChanged();

signals:
    void changed();

private:
    void relayout();

    Production& production_;
    UserInterface& ui_;
    ScriptColumnLayout layout_;
    ShotLiningContext context_;
    std::vector<std::unique_ptr<CameraLineViewController>> strips_;
    QStringList partsWithLink_;
    bool showCoverage_ = false;
    QList<CoverageItem> coverage_;
    QUndoStack undoStack_;
    CopiedLine copied_;
    SelectorHandler selector_;
    SettingsHandler settings_;
    QMetaObject::Connection following_;
};

}  // namespace kestrix
