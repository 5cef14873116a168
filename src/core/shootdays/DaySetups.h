#pragma once

#include <QList>
#include <QString>

#include "shootdays/DaySetupRow.h"

namespace kestrix {

class Production;

// The setups of a shoot day and the episode each belongs to.
class DaySetups {
public:
    // One entry of the episode menu of a setup.
    struct EpisodeChoice {
        QString episodeUUID;
        QString title;  // "Episode: 3"
    };

    static inline const QString kEpisodeMenuTitle = QStringLiteral("Select Episode");

    explicit DaySetups(Production& production) : production_(production) {}

    QList<DaySetupRow> loadSetups(const QString& stripBoardDayUUID) const;
    QList<EpisodeChoice> episodeChoices() const;
    // False when the shot or the episode does not exist.
    bool changeEpisode(const QString& shotUUID, const QString& episodeUUID);

private:
    Production& production_;
};

}  // namespace kestrix
