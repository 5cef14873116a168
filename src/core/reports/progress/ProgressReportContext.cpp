/*
 * Gathers what the progress report's parts share: the production, the report day classified
 * against the other days, the episode numbers, and the episode's current scenes. All of it is read
 * once in the constructor and only read afterwards.
 */
#include "reports/progress/ProgressReportContext.h"

#include "app/AppController.h"
#include "app/scenes/SceneQueries.h"
#include "model/Production.h"

namespace kestrix {

ProgressReportContext::ProgressReportContext(Production& production, const QString& reportDayUUID,
                                             bool includeOtherUnits, const QString& episodeUUID)
    : production_(production),
      days_(production, reportDayUUID, includeOtherUnits),
      includeOtherUnits_(includeOtherUnits),
      episodeUUID_(episodeUUID) {
    // Every episode's number is kept, so labels can name scenes of any episode;
    // hasSeveralEpisodes() counts these entries.
    for (const Record& episode : production.episodes())
        episodeNumbers_.insert(episode.uuid(), episode.text(QStringLiteral("episodeNumber")));
    currentScenes_ = SceneQueries(production).retainScenesCurrent(episodeUUID);
}

bool ProgressReportContext::isEpisodic() const {
    return production_.productionType() == AppController::Episodic;
}

QString ProgressReportContext::sceneLabel(const QString& sceneNumber, const QString& sceneEpisodeUUID) const {
    if (!hasSeveralEpisodes()) return sceneNumber;
    return QStringLiteral("%1 (%2)").arg(sceneNumber, episodeNumber(sceneEpisodeUUID));
}

QString ProgressReportContext::sceneLabel(const Record& scene) const {
    return sceneLabel(scene.text(QStringLiteral("sceneNumber")), scene.text(QStringLiteral("episodeUUID")));
}

// True on an exact episode match; a scene stored without an episode also belongs when the
// production is not episodic.
bool ProgressReportContext::belongsToEpisode(const QString& sceneEpisodeUUID) const {
    if (sceneEpisodeUUID == episodeUUID_) return true;
    return sceneEpisodeUUID.isEmpty() && !isEpisodic();
}

}  // namespace kestrix
