#pragma once

#include <QDate>
#include <QString>

#include "model/Record.h"

namespace kestrix {

class Production;

// Creates a new block (strip board) for a unit, with the phase and calendar
// it needs: a calendar phase of 1000 days from the chosen date, and a unit
// calendar over that span with every weekday on and 24 hours a day.
class BlockCreator {
public:
    static constexpr int kPhaseDays = 1000;

    explicit BlockCreator(Production& production) : production_(production) {}

    // The new block, titled "<unit> Block <n>", active and approved.
    Record addBlock(const QString& unitUUID, const QDate& startDate);

private:
    QString calendarUUID();
    Record insertPhase(const QString& title);
    Record insertCalendarPhase(const QString& calendarUUID, const QString& phaseUUID, const QDate& startDate);
    void insertUnitCalendar(const Record& unit, const QString& calendarPhaseUUID, const QDate& startDate);
    int nextSortOrder(const QString& table) const;

    Production& production_;
};

}  // namespace kestrix
