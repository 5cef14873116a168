#pragma once

#include <QList>
#include <QString>

#include "shootdays/DayClipRow.h"

namespace kestrix {

class Production;

// The clips logged on a shoot day, for the slate and wild-track grids, and
// moving a setup to another day by dropping one of its clips there.
class DayClips {
public:
    enum class Kind { Slates, WildTracks };

    // The drag texts of grid rows: "CompleteClipShot:<uuid>" and
    // "CompleteClipWildTrack:<uuid>".
    static QString dragText(Kind kind, const QString& clipUUID);
    // The kind and clip of a drag text; false for any other text.
    static bool readDragText(const QString& text, Kind* kind, QString* clipUUID);

    explicit DayClips(Production& production) : production_(production) {}

    // Every clip of the day's shots of that kind, complete or not, by start
    // time (clips not yet rolled last).
    QList<DayClipRow> clipsFor(const QString& stripBoardDayUUID, Kind kind) const;
    // The number of different slates among the rows.
    static int distinctSlates(const QList<DayClipRow>& rows);

    // Moves the shot of the clip to the day; returns the shot's UUID, or ""
    // when there was nothing to move.
    QString moveShotOfClipToDay(const QString& clipUUID, const QString& stripBoardDayUUID);

private:
    Production& production_;
};

}  // namespace kestrix
