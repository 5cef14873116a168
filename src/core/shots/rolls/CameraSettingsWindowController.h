#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "model/Record.h"
#include "shots/grid/ClipCellEditor.h"

namespace kestrix {

class NotificationCenter;
class Production;
class ShotWindowController;
class UserInterface;

// The settings of one camera line of the shot window: the values the
// camera's next take gets (on deck), its roll, next clip number and line
// colour. A change after takes were recorded goes to a copy of the setting,
// so recorded takes keep their values.
class CameraSettingsWindowController : public QObject {
    Q_OBJECT
public:
    CameraSettingsWindowController(Production& production, UserInterface& ui, NotificationCenter& notifications,
                                   ShotWindowController& cameraLineViewDelegate, QString cameraUUID,
                                   QObject* parent = nullptr);

    QString cameraUUID() const { return cameraUUID_; }
    QString windowTitle() const;
    QString instructions() const;
    std::optional<Record> setting() const;
    // The shown value of a setting field (a grid column identifier: "lens",
    // "iso", "vfx", ...); lookups show their titles.
    QString value(const QString& field) const;
    static QStringList settingFields();
    // The titles a list field offers.
    QStringList items(const QString& field) const { return editor_.comboItems(field); }
    QString cameraRoll() const;
    QString nextClipNumber() const;
    QString lineColor() const;

    // Each returns false when refused (after saying why) or unknown.
    bool setValue(const QString& field, const QString& text);
    bool setCameraRoll(const QString& rollNumber);
    bool setNextClipNumber(const QString& clipNumber);
    bool lineColorChanged(const QString& color);
    bool vfxShotChanged(bool on);
    bool copyEditorDescription();
    bool deleteCamera();
    void done() { emit finished(); }

signals:
    void settingChanged();
    void finished();

private:
    // The setting a change goes to, copying it when recorded takes use it.
    Record settingForChange();
    bool store(const QString& field, const QVariant& value, bool rebuildDescription);

    Production& production_;
    UserInterface& ui_;
    NotificationCenter& notifications_;
    ShotWindowController& shotWindow_;
    QString cameraUUID_;
    ClipCellEditor editor_;
};

}  // namespace kestrix
