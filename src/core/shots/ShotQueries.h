#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "model/Record.h"
#include "shots/CompleteClip.h"

namespace kestrix {

class Production;

// What the shot window reads about a setup and its day: the take list, the
// cameras, the scenes and the lookups that numbering and rolling need.
class ShotQueries {
public:
    explicit ShotQueries(Production& production) : production_(production) {}

    // One row per clip: by take number, then in the order the clips were made.
    QList<CompleteClip> takeList(const QString& shotUUID) const;
    // The setup's cameras in the order of the production's camera list.
    QList<Record> cameras(const QString& shotUUID) const;
    // The settings the camera's next take uses.
    std::optional<Record> currentCameraSetting(const QString& cameraUUID) const;
    QList<Record> takes(const QString& shotUUID) const;
    std::optional<Record> takeOfClip(const QString& clipUUID) const;

    // The setup's scenes and their links, in shot order.
    QList<Record> scenesInShot(const QString& shotUUID) const;
    QList<Record> shotScenes(const QString& shotUUID) const;
    // The current, included scene of the episode with that number.
    std::optional<Record> currentSceneForNumber(const QString& episodeUUID, const QString& sceneNumber) const;
    bool sceneHasScriptParts(const QString& sceneUUID) const;
    // Camera-line parts drawn on the script for the setup's cameras.
    QList<Record> cameraLineParts(const QString& shotUUID) const;

    // Setups of a day of one type, in shot order.
    QList<Record> shotsOfDay(const QString& stripBoardDayUUID, const QString& shotType) const;
    int nextShotOrder(const QString& stripBoardDayUUID) const;

    // The production's camera list, in its sort order.
    QList<Record> cameraTypes() const;
    // The highest clip number any camera of the type has recorded, 0 when none.
    int maxClipNumberForCameraType(const QString& cameraTypeUUID) const;
    // The newest camera roll of the type ("" when it has none).
    QString lastCameraRollForCameraType(const QString& cameraTypeUUID) const;
    std::optional<Record> cameraRollForRollNumber(const QString& cameraTypeUUID, const QString& rollNumber) const;

private:
    Production& production_;
};

}  // namespace kestrix
