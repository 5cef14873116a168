#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "model/Record.h"
#include "reports/clips/ReportClip.h"

namespace kestrix {

class Production;

// The setups listed on facing pages during one print. A setup is listed on
// one facing page only, the first where its camera line starts; the marks
// live only as long as this object, never in the production, so the next
// print starts afresh. The clips of a scene, which every page of the scene
// lists from, are read once per print too.
class FacingPageMarks {
public:
    bool isAddedToFacingPage(const QString& shotUUID, const QString& cameraUUID) const {
        return added_.contains(shotUUID + QLatin1Char('|') + cameraUUID);
    }
    void setAddedToFacingPage(const QString& shotUUID, const QString& cameraUUID) {
        added_.insert(shotUUID + QLatin1Char('|') + cameraUUID);
    }

    const QList<ReportClip>* clipsOfScene(const QString& sceneUUID) const {
        const auto found = clipsOfScene_.constFind(sceneUUID);
        return found == clipsOfScene_.constEnd() ? nullptr : &*found;
    }
    void keepClipsOfScene(const QString& sceneUUID, const QList<ReportClip>& clips) {
        clipsOfScene_.insert(sceneUUID, clips);
    }

private:
    QSet<QString> added_;
    QHash<QString, QList<ReportClip>> clipsOfScene_;
};

// Selects what a facing page lists: the scenes of a script page (or one
// scene), their clips in face-sheet order, and of those the setups whose
// camera line starts on that script page.
class FacingPageSelection {
public:
    struct Request {
        QString stripBoardDayUUID;
        QString scriptPage;
        QString sceneUUID;  // "" for every scene of the page
        QString episodeUUID;
        bool todaysShotsOnly = false;
    };

    FacingPageSelection(Production& production, FacingPageMarks& marks);

    // The scenes of the page in the latest script, in sort order.
    QList<Record> scenesOnPage(const Request& request) const;
    QList<ReportClip> facingPageItems(const Request& request, QList<Record>* scenes = nullptr);

    // The script page where a camera's line starts; "" when it has no parts.
    QString pageWhereLineStarts(const QString& cameraUUID) const;
    // The script pages where the lines of the day's setups start, in page order.
    QStringList linedPagesOfDay(const QString& stripBoardDayUUID);
    // Every script page of the day's scenes, in page order.
    QStringList scriptPagesOfDay(const QString& stripBoardDayUUID) const;
    // The script pages a scene runs over, in page order.
    QStringList scriptPagesOfScene(const QString& sceneUUID) const;

private:
    Production& production_;
    FacingPageMarks& marks_;
};

}  // namespace kestrix
