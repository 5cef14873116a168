#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "model/Record.h"
#include "reports/progress/ProgressDayClassifier.h"

namespace kestrix {

class Production;

// What every part of a progress report's computation shares: the production,
// the report's day sorted against the others, the episode and its scenes.
class ProgressReportContext {
public:
    ProgressReportContext(Production& production, const QString& reportDayUUID, bool includeOtherUnits,
                          const QString& episodeUUID);

    Production& production() const { return production_; }
    const ProgressDayClassifier& days() const { return days_; }
    bool includeOtherUnits() const { return includeOtherUnits_; }
    const QString& episodeUUID() const { return episodeUUID_; }
    bool isEpisodic() const;
    bool hasSeveralEpisodes() const { return episodeNumbers_.size() >= 2; }
    QString episodeNumber(const QString& episodeUUID) const { return episodeNumbers_.value(episodeUUID); }

    // The current versions of the episode's scenes, in sort order, included or not.
    const QList<Record>& currentScenes() const { return currentScenes_; }
    // "12", or "12 (3)" with the episode number when the production has several episodes.
    QString sceneLabel(const QString& sceneNumber, const QString& sceneEpisodeUUID) const;
    QString sceneLabel(const Record& scene) const;
    // A scene of the report's episode (a feature's scenes may be stored without one).
    bool belongsToEpisode(const QString& sceneEpisodeUUID) const;

private:
    Production& production_;
    ProgressDayClassifier days_;
    bool includeOtherUnits_;
    QString episodeUUID_;
    QHash<QString, QString> episodeNumbers_;
    QList<Record> currentScenes_;
};

}  // namespace kestrix
