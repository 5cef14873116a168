#pragma once

#include <QList>
#include <QString>

#include "shots/LoggedClip.h"

namespace kestrix {

class Production;

// The clips logged on a shoot day: for the shot window's lists of the day's
// other setups and for the command line's clip export. Rows come by start
// time, clips not yet rolled last, then by slate, take and camera.
class DayClipListing {
public:
    explicit DayClipListing(Production& production) : production_(production) {}

    // Every clip of the day; of one shot type when `shotType` is given,
    // without the setup `exceptShotUUID`.
    QList<LoggedClip> clipsOfDay(const QString& stripBoardDayUUID, const QString& shotType = {},
                                 const QString& exceptShotUUID = {}) const;

private:
    static void sortByStart(QList<LoggedClip>& clips);

    Production& production_;
};

}  // namespace kestrix
