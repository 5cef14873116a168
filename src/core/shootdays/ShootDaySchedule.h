#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "model/Record.h"

namespace kestrix {

class Production;

// Blocks (strip boards), shoot days and units as the day book sees them: the
// blocks in use, the days that count, their dates, units and report groups.
//
// A block is in use while it is active. A day counts while its accounting day
// number is 1 or more; a deleted day stays as a cleared record with number 0.
// A day's calendar date is kept on the day ("yyyy-MM-dd").
class ShootDaySchedule {
public:
    explicit ShootDaySchedule(Production& production) : production_(production) {}

    // Blocks in use, in their sort order; all of them or those of one unit.
    QList<Record> activeStripBoards() const;
    QList<Record> activeStripBoardsForUnit(const QString& unitUUID) const;
    // Every block of a unit, in use or not.
    QList<Record> stripBoardsForUnit(const QString& unitUUID) const;

    // The counting days of one block, in phase-day order.
    QList<Record> accountingDays(const QString& stripBoardUUID) const;
    // Every day of one block, cleared ones too, in phase-day order.
    QList<Record> allDays(const QString& stripBoardUUID) const;
    // The counting days of the blocks in use, by report group, unit and sort order.
    QList<Record> accountingDaysInUse() const;
    // The same for the blocks in use of one unit.
    QList<Record> accountingDaysInUseForUnit(const QString& unitUUID) const;
    // The counting days in use titled `title` (blanks around it and letter
    // case ignored), of one unit when `unitUUID` is given.
    QList<Record> accountingDaysTitled(const QString& title, const QString& unitUUID = {}) const;

    std::optional<Record> day(const QString& stripBoardDayUUID) const;
    std::optional<Record> stripBoard(const QString& stripBoardUUID) const;
    std::optional<Record> unit(const QString& unitUUID) const;
    std::optional<Record> unitWithTitle(const QString& title) const;

    static QDate dateOf(const Record& day);
    static void setDate(Record& day, const QDate& date);
    static bool counts(const Record& day) { return day.integer(QStringLiteral("accountingDayNumber")) >= 1; }

    QDate dateForStripBoardDayUUID(const QString& stripBoardDayUUID) const;
    QString unitUUIDForStripBoardDay(const Record& day) const;
    QString unitTitleForStripBoardDay(const Record& day) const;
    QString blockTitleForStripBoardDay(const Record& day) const;
    // "Day 3 - Main Unit": the day's title and its unit's title.
    QString dayAndUnitTitle(const Record& day) const;

    // The report group of a counting day on this date in a block in use, 0 when none.
    int reportGroupForDate(const QDate& date, const QString& ignoreStripBoardDayUUID = {}) const;
    // The highest report group of the counting days, 0 when there are none.
    int lastReportGroup() const;

    bool anyShotsForStripBoardDayUUID(const QString& stripBoardDayUUID) const;
    // A counting day of the unit, other than the one ignored, already has the title.
    bool titleExistsForUnit(const QString& title, const QString& unitUUID,
                            const QString& ignoreStripBoardDayUUID) const;
    // The counting day of a block on a date, other than the one ignored.
    std::optional<Record> countingDayOn(const QString& stripBoardUUID, const QDate& date,
                                        const QString& ignoreStripBoardDayUUID = {}) const;
    // A cleared day of a block on a date, which a new day can take over.
    std::optional<Record> clearedDayOn(const QString& stripBoardUUID, const QDate& date) const;

private:
    Production& production_;
};

}  // namespace kestrix
