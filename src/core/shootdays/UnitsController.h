#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "model/Record.h"
#include "shootdays/UnitParticipantRow.h"

namespace kestrix {

class NotificationCenter;
class Production;
class UserInterface;

// The units editor: the production's units and the participants of each,
// who receive the unit's reports and may work on its shoot days.
class UnitsController {
public:
    UnitsController(Production& production, UserInterface& ui, NotificationCenter& notifications);

    QList<Record> units() const;
    // The file's creator, or a schedule owner of the unit.
    bool mayEditUnit(const QString& unitUUID) const;

    // A unit titled "Unit <n>" with the next sort order; the current user
    // becomes its schedule owner and it gets a calendar for every phase.
    Record addUnit();
    // False when another unit has the title; the old title stays.
    bool renameUnit(const QString& unitUUID, const QString& title);
    // Asks first; the main unit and a unit with shoot days or episodes stay.
    bool deleteUnit(const QString& unitUUID);

    // The unit's members by department, in the unit's order.
    QList<UnitParticipantRow> participantsOfUnit(const QString& unitUUID) const;
    QList<Record> participantsNotInUnit(const QString& unitUUID) const;
    // Returns how many were added (members already in the unit are skipped).
    int addParticipants(const QString& unitUUID, const QStringList& participantUUIDs, int unitRoleType);
    void editParticipant(const QString& unitParticipantUUID, const QString& departmentParticipantTitleUUID,
                         int unitRoleType);
    // Asks first; true when they were removed.
    bool deleteParticipants(const QStringList& unitParticipantUUIDs);
    // Drag to reorder: moves the member to `toIndex` of the unit's list.
    void moveParticipant(const QString& unitParticipantUUID, int toIndex);

private:
    Record insertMembership(const QString& unitUUID, const Record& participant, int unitRoleType, int sortOrder);
    void addCalendarsForEveryPhase(const QString& unitUUID);
    QString newUnitTitle() const;
    bool unitTitleTaken(const QString& title, const QString& ignoreUnitUUID) const;
    QString refusalToDelete(const Record& unit) const;
    void postParticipantsChanged(const QString& unitUUID);

    Production& production_;
    UserInterface& ui_;
    NotificationCenter& notifications_;
};

}  // namespace kestrix
