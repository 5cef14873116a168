#pragma once

#include <QString>

namespace kestrix {

class Production;

// Moves what was logged on one shoot day to another, when a day is moved to
// another date, unit or block and a different day record takes its place.
//
// Moved: the day's clock times, meal lengths, weather and overtime texts;
// every record that refers to the day — scene credits, day notes, shots (and
// with them their takes, cameras and clips), script-change (eighths) records,
// issued progress reports and report pick-ups — and the scenes' "shooting
// started" and "credited" days. Strips stay: they belong to the schedule of
// their block, not to the day's log.
class ShootDayDataMover {
public:
    explicit ShootDayDataMover(Production& production) : production_(production) {}

    void moveDataFromStripBoardDay(const QString& fromStripBoardDayUUID, const QString& toStripBoardDayUUID);

private:
    void copyDayLog(const QString& fromStripBoardDayUUID, const QString& toStripBoardDayUUID);
    void repointReferences(const QString& table, const QString& column, const QString& from, const QString& to);

    Production& production_;
};

}  // namespace kestrix
