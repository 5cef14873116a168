#pragma once

#include <QList>
#include <QString>

#include "model/Record.h"
#include "shootdays/DaySceneRow.h"
#include "shootdays/DayTotals.h"

namespace kestrix {

class Production;
class ShootDaySchedule;

// The scenes shot on a day, with what was credited to each, and the day's
// totals. A scene counts once as credited today however many credits it got
// today, while each credit adds the scene's estimated running time.
class DayScenes {
public:
    DayScenes(Production& production, const ShootDaySchedule& schedule)
        : production_(production), schedule_(schedule) {}

    // The scenes covered by the day's shots, by episode and script order.
    QList<Record> scenesShotOn(const QString& stripBoardDayUUID) const;
    QList<DaySceneRow> rowsFor(const QString& stripBoardDayUUID) const;
    DayTotals totalsFor(const QString& stripBoardDayUUID) const;
    DaySceneRow rowFor(const Record& scene, const QString& stripBoardDayUUID) const;

private:
    QList<Record> creditsOf(const QString& sceneUUID) const;
    QString dayAndUnitTitle(const QString& stripBoardDayUUID) const;
    QString episodeNumberOf(const QString& episodeUUID) const;

    Production& production_;
    const ShootDaySchedule& schedule_;
};

}  // namespace kestrix
