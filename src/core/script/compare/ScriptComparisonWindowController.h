#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

#include "model/Record.h"
#include "script/compare/SceneScriptViewController.h"

namespace kestrix {

class Production;

// A scene's script changes: the scene's script parts now against an earlier
// version of the scene (the versions that script revisions archived, the
// latest first; the previous one unless the user picks another). The text
// goes to a SceneScriptViewController.
class ScriptComparisonWindowController : public QObject {
    Q_OBJECT
public:
    struct Version {
        QString sceneUUID;
        QString revisionTitle;
        QString importDate;
    };

    ScriptComparisonWindowController(Production& production, const QString& sceneUUID, QObject* parent = nullptr);

    // "12 - Script Changes".
    QString windowTitle() const;
    QString sceneNumber() const;
    QString revisionTitle() const;  // the revision of the scene now
    const QList<Version>& versions() const { return versions_; }
    bool hasEarlierVersion() const { return !versions_.isEmpty(); }
    int selectedVersion() const { return selected_; }
    // Compares against versions()[index].
    void selectVersion(int index);
    // What the window says above the text.
    QString statusText() const;

    SceneScriptViewController& sceneScriptViewController() { return view_; }
    const SceneScriptViewController& sceneScriptViewController() const { return view_; }

signals:
    void comparisonChanged();

private:
    QString revisionTitleOf(const Record& scene) const;

    Production& production_;
    std::optional<Record> scene_;
    QList<Version> versions_;
    int selected_ = -1;
    SceneScriptViewController view_;
};

}  // namespace kestrix
