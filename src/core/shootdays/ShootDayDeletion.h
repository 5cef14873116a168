#pragma once

#include <QString>

#include "model/Record.h"

namespace kestrix {

class Production;

// Deleting a shoot day. The day record stays, cleared, so that the block's
// calendar keeps its shape; what was logged against it goes, the block's
// counting days are renumbered and, when the day was the last of its report
// group, the later report groups close the gap. The caller has made sure the
// day has no shots.
class ShootDayDeletion {
public:
    explicit ShootDayDeletion(Production& production) : production_(production) {}

    void deleteStripBoardDay(const QString& stripBoardDayUUID, bool adjustReportGroups);

    // Clears the day's own fields: number, title, report group, times,
    // durations and weather.
    static void clearDay(Record& day);
    // Lowers by one the report group of every counting day after `reportGroup`
    // when no counting day is left in it.
    void closeReportGroupGapAt(int reportGroup);

private:
    void detachLoggedData(const QString& stripBoardDayUUID);

    Production& production_;
};

}  // namespace kestrix
