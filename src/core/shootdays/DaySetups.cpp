/*
 * Lists a day's setups with their episode numbers and changes a setup's episode. Episode numbers
 * are gathered once per call into a map rather than looked up per shot.
 */
#include "shootdays/DaySetups.h"

#include "model/Production.h"

namespace kestrix {

QList<DaySetupRow> DaySetups::loadSetups(const QString& stripBoardDayUUID) const {
    QHash<QString, QString> episodeNumbers;
    // A shot whose episode is not among the production's episodes gets an empty episode number
    // from this map.
    for (const Record& episode : production_.episodes())
        episodeNumbers.insert(episode.uuid(), episode.text(QStringLiteral("episodeNumber")));
    QList<DaySetupRow> rows;
    const QList<Record> shots =
        production_.store().select(QStringLiteral("tblShot"), QStringLiteral("stripBoardDayUUID=? AND DeletedFlag = 0"),
                                   {stripBoardDayUUID}, QStringLiteral("shotOrder, slates"));
    for (const Record& shot : shots) {
        const QString episodeUUID = shot.text(QStringLiteral("episodeUUID"));
        rows << DaySetupRow{shot.uuid(), shot.text(QStringLiteral("slates")), shot.text(QStringLiteral("shotType")),
                            episodeUUID, episodeNumbers.value(episodeUUID),   shot.text(QStringLiteral("description"))};
    }
    return rows;
}

QList<DaySetups::EpisodeChoice> DaySetups::episodeChoices() const {
    QList<EpisodeChoice> choices;
    for (const Record& episode : production_.episodes())
        choices << EpisodeChoice{episode.uuid(),
                                 QStringLiteral("Episode: %1").arg(episode.text(QStringLiteral("episodeNumber")))};
    return choices;
}

bool DaySetups::changeEpisode(const QString& shotUUID, const QString& episodeUUID) {
    std::optional<Record> shot = production_.get(QStringLiteral("tblShot"), shotUUID);
    // Both records are checked before any change, so a missing shot or episode leaves the data
    // untouched.
    if (!shot || !production_.get(QStringLiteral("tblEpisode"), episodeUUID)) return false;
    shot->setValue(QStringLiteral("episodeUUID"), episodeUUID);
    production_.save(*shot);
    return true;
}

}  // namespace kestrix
