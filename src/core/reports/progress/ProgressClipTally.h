#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace kestrix {

class ProgressReportContext;
struct ProgressReportFigures;

// Setups, wild tracks, retakes and rolls of a progress report, from the
// clips and shots of the shoot days.
//
// A setup is one shot on one camera; it counts once, from its complete
// clips that recorded something (in an episodic production only those of
// the report's episode). A wild track is a shot of that type, a retake a
// shot typed "RETAKE", whose scenes are listed.
class ProgressClipTally {
public:
    explicit ProgressClipTally(const ProgressReportContext& context) : context_(context) {}

    void addTo(ProgressReportFigures& figures) const;

private:
    struct ClipRow {
        QString shotUUID;
        QString shotType;
        QString slates;
        QString dayUUID;
        QString cameraUUID;
        QString cameraTitle;
        QString cameraRoll;
        QString soundRoll;
        QString description;
        int takeNumber = 0;
        double recordedTime = 0;
        bool complete = false;
    };
    struct ShotScene {
        QString sceneNumber;
        QString episodeUUID;
        QString sceneHeading;
    };

    QList<ClipRow> readTodaysClips() const;
    QHash<QString, QList<ShotScene>> readShotScenes() const;
    bool isOfAnotherEpisode(const QList<ShotScene>& scenes) const;
    bool countsAsSetup(const ClipRow& clip, const QHash<QString, QList<ShotScene>>& scenes) const;
    void addSetupCounts(const QHash<QString, QList<ShotScene>>& scenes, ProgressReportFigures& figures) const;
    void addTodaysSetups(const QList<ClipRow>& clips, const QHash<QString, QList<ShotScene>>& scenes,
                         ProgressReportFigures& figures) const;
    void addRolls(const QList<ClipRow>& clips, ProgressReportFigures& figures) const;
    void addShots(const QHash<QString, QList<ShotScene>>& scenes, ProgressReportFigures& figures) const;
    static QString cameraRollText(const ClipRow& clip);

    const ProgressReportContext& context_;
};

}  // namespace kestrix
