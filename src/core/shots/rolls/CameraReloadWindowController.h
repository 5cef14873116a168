#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace kestrix {

class NotificationCenter;
class Production;
class UserInterface;

// The camera and sound roll window: every camera roll of the production,
// the current roll of each camera, adding, renaming, deleting and reloading
// rolls, and the sound roll. Reloads reach every open shot window through
// the roll-reloaded notifications.
class CameraReloadWindowController : public QObject {
    Q_OBJECT
public:
    struct RollRow {
        QString cameraRollUUID;
        QString rollNumber;
        QString cameraTypeUUID;
        QString cameraType;
        QString stock;
        QString processing;
        int clips = 0;
    };
    struct CurrentRoll {
        QString cameraTypeUUID;
        QString cameraType;
        QString cameraRollUUID;  // "" when the camera has no roll yet
        QString rollNumber;
    };

    CameraReloadWindowController(Production& production, UserInterface& ui, NotificationCenter& notifications,
                                 QObject* parent = nullptr);

    // By camera (list order), then roll number as people read it.
    QList<RollRow> cameraRolls() const;
    // One line per camera of the production's list: its newest roll.
    QList<CurrentRoll> currentRolls() const;
    QString lastSoundRoll() const;

    // Each returns false (after showing why) when refused; nothing is written then.
    bool addCameraRoll(const QString& cameraTypeUUID, const QString& rollNumber);
    bool deleteCameraRoll(const QString& cameraRollUUID);
    bool renameCameraRoll(const QString& cameraRollUUID, const QString& rollNumber);
    bool reloadCameraRoll(const QString& cameraTypeUUID);
    bool reloadSoundRoll();
    bool setSoundRoll(const QString& soundRoll);

    bool cameraRollUsed(const QString& cameraRollUUID) const;

signals:
    void rollsChanged();

private:
    bool refuse(const char* titleKey, const QString& message);
    bool rollNumberTaken(const QString& cameraTypeUUID, const QString& rollNumber, const QString& exceptUUID) const;
    QString cameraTypeTitle(const QString& cameraTypeUUID) const;

    Production& production_;
    UserInterface& ui_;
    NotificationCenter& notifications_;
};

}  // namespace kestrix
