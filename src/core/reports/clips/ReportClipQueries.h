#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "reports/clips/ReportClip.h"

namespace kestrix {

class Production;

// Reads the clips a report prints: complete clips only (takes marked
// complete), every kind of setup, each resolved into a ReportClip. Lists come
// in face-sheet order with setup numbers assigned.
class ReportClipQueries {
public:
    explicit ReportClipQueries(Production& production);

    QList<ReportClip> clipsOfDay(const QString& stripBoardDayUUID);
    // Every day's clips of the setups that name the scene.
    QList<ReportClip> clipsOfScene(const QString& sceneUUID);
    // Every clip of a setup that names a scene of the episode.
    QList<ReportClip> clipsOfEpisode(const QString& episodeUUID);
    // Every clip of a setup with a clip on the camera roll ("" for every roll).
    QList<ReportClip> clipsOfCameraRoll(const QString& cameraRollUUID);

    // The unit of a shoot day ("" when the day is not on a strip board).
    QString unitOfDay(const QString& stripBoardDayUUID);

private:
    QList<ReportClip> clipsOfShots(const QList<Record>& shots);
    void appendClipsOfShot(const Record& shot, QList<ReportClip>& into);
    Record cameraSettingOf(const CompleteClip& row) const;
    Record dayRecord(const QString& stripBoardDayUUID);
    void resolveDay(const QString& stripBoardDayUUID, ReportClip& clip);
    void resolveLookups(ReportClip& clip);
    QString titleOf(const QString& table, const QString& uuid);
    static void finish(QList<ReportClip>& clips);

    Production& production_;
    QHash<QString, QString> titles_;  // "table|uuid" -> title
    QHash<QString, Record> days_;
    QHash<QString, QString> unitOfDay_;
};

}  // namespace kestrix
