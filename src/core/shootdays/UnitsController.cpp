/*
 * Edits the production's units and their membership lists, reading and writing records through
 * Production and its RecordStore. Each change to an existing unit or its members first checks that
 * the record exists and that ShootDayPermissions lets the current user edit the unit. Changes that
 * touch several records run in one database Transaction that commits only at the end. Adding a
 * unit also makes the current user its schedule owner and gives it one calendar per calendar
 * phase. Deleting a unit removes its members, calendars, strip boards and their days under one
 * shared deletion group. Adding or removing members posts a notification naming the unit; renames,
 * edits and reorders post none.
 */
#include "shootdays/UnitsController.h"

#include <algorithm>

#include "measures/MeasureText.h"
#include "model/Production.h"
#include "model/RecordStore.h"
#include "model/SqliteDatabase.h"
#include "shootdays/ShootDayPermissions.h"
#include "shootdays/ShootDaySchedule.h"
#include "ui/NotificationCenter.h"
#include "ui/NotificationNames.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

// Table names shared by the queries below: units, and the memberships that tie participants to
// them.
const QString kUnits = QStringLiteral("tblUnit");
const QString kMembers = QStringLiteral("tblUnitParticipant");

// Joins first and last name with a space, then trims, so a participant with only one of the two
// gets no stray space.
QString fullName(const Record& participant) {
    return QStringList{participant.text(QStringLiteral("firstName")), participant.text(QStringLiteral("lastName"))}
        .join(QLatin1Char(' '))
        .trimmed();
}

}  // namespace

UnitsController::UnitsController(Production& production, UserInterface& ui, NotificationCenter& notifications)
    : production_(production), ui_(ui), notifications_(notifications) {}

QList<Record> UnitsController::units() const {
    return production_.units();
}

// Builds a fresh ShootDayPermissions on every call. Each method below that changes an existing
// unit or its members calls this first; addUnit does not.
bool UnitsController::mayEditUnit(const QString& unitUUID) const {
    return ShootDayPermissions(production_).currentUserMayEditUnit(unitUUID);
}

// ---------------------------------------------------------------- units

QString UnitsController::newUnitTitle() const {
    // Starts counting at one past the number of units and steps up until a title is free. With two
    // units it tries "Unit 3", then "Unit 4" if that is taken. The loop has no upper bound and
    // ends at the first free title.
    for (int number = int(units().size()) + 1;; ++number) {
        const QString title = QStringLiteral("Unit %1").arg(number);
        if (!unitTitleTaken(title, {})) return title;
    }
}

// Compares trimmed, lower-cased titles among live units other than ignoreUnitUUID, so " unit 2"
// collides with "Unit 2".
bool UnitsController::unitTitleTaken(const QString& title, const QString& ignoreUnitUUID) const {
    return production_.store().count(kUnits,
                                     QStringLiteral("lower(trim(title)) = lower(trim(?)) AND unitUUID<>? AND "
                                                    "DeletedFlag = 0"),
                                     {title, ignoreUnitUUID}) > 0;
}

Record UnitsController::addUnit() {
    // The new unit sorts after every existing one: sort orders 1 and 3 give it 4, and with no
    // units it gets 1.
    int sortOrder = 0;
    for (const Record& unit : units()) sortOrder = std::max(sortOrder, int(unit.integer(QStringLiteral("sortOrder"))));
    // The unit, its owner membership and its calendars commit together; the UnitAdded notification
    // is posted only after the commit.
    Transaction transaction(production_.database());
    Record unit = production_.newRecord(kUnits);
    unit.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
    unit.setValue(QStringLiteral("title"), newUnitTitle());
    unit.setValue(QStringLiteral("sortOrder"), sortOrder + 1);
    production_.insert(unit);
    // With no current user the unit starts with no members; otherwise that user joins as schedule
    // owner with sort order 1.
    if (const auto& user = production_.currentUser())
        insertMembership(unit.uuid(), *user, ShootDayPermissions::kScheduleOwnerRole, 1);
    addCalendarsForEveryPhase(unit.uuid());
    transaction.commit();
    notifications_.post(QString::fromLatin1(notifications::UnitAdded), unit.uuid());
    return unit;
}

void UnitsController::addCalendarsForEveryPhase(const QString& unitUUID) {
    // Every live phase in the store gets one calendar row for the unit, and every such row is
    // flagged as a main unit calendar.
    const QList<Record> phases =
        production_.store().select(QStringLiteral("tblCalendarPhase"), QStringLiteral("DeletedFlag = 0"));
    for (const Record& phase : phases) {
        const QDate start =
            MeasureText::dateFromTransportDateString(phase.text(QStringLiteral("startDate"))).value_or(QDate());
        // The duration counts as at least one day, and the range is inclusive. A 5-day phase gives
        // a toDate four days after fromDate, and a 0 or negative duration gives a toDate equal to
        // fromDate. An unparsable startDate falls back to a null QDate.
        const qint64 days = std::max<qint64>(1, phase.integer(QStringLiteral("durationDays")));
        Record calendar = production_.newRecord(QStringLiteral("tblUnitCalendar"));
        calendar.setValue(QStringLiteral("unitUUID"), unitUUID);
        calendar.setValue(QStringLiteral("calendarPhaseUUID"), phase.uuid());
        calendar.setValue(QStringLiteral("fromDate"), MeasureText::dateStringForTransportingFromDate(start));
        calendar.setValue(QStringLiteral("toDate"),
                          MeasureText::dateStringForTransportingFromDate(start.addDays(days - 1)));
        calendar.setValue(QStringLiteral("mainUnitCalendarFlag"), 1);
        production_.insert(calendar);
    }
}

bool UnitsController::renameUnit(const QString& unitUUID, const QString& title) {
    // Refuses silently, with no alert, when the unit is missing or the user may not edit it.
    std::optional<Record> unit = production_.get(kUnits, unitUUID);
    if (!unit || !mayEditUnit(unitUUID)) return false;
    // A blank title is refused with the same alert as a taken one, and the stored title is left
    // unchanged.
    if (title.trimmed().isEmpty() || unitTitleTaken(title, unitUUID)) {
        ui_.alert(QStringLiteral("Unit Name"),
                  QStringLiteral("'%1' has already been used. Resetting unit name.").arg(title.trimmed()),
                  {QStringLiteral("Ok")});
        return false;
    }
    // Stores the trimmed title, the same form that unitTitleTaken compares.
    unit->setValue(QStringLiteral("title"), title.trimmed());
    production_.save(*unit);
    return true;
}

// Returns the first reason found, checked in this order: main unit, then shoot days, then
// episodes. An empty result means the unit may be deleted.
QString UnitsController::refusalToDelete(const Record& unit) const {
    const QString title = unit.text(QStringLiteral("title"));
    // A unit counts as main either by its own flag or by being the production's main unit.
    if (unit.integer(QStringLiteral("mainUnitFlag")) == 1 || unit.uuid() == production_.mainUnitUUID())
        return QStringLiteral("'%1' is the main unit and cannot be deleted.").arg(title);
    // Only live days with an accountingDayNumber of 1 or more, on any strip board of the unit,
    // block deletion. Days without such a number do not block it and are deleted along with the
    // unit below.
    if (production_.store().count(QStringLiteral("tblStripBoardDay"),
                                  QStringLiteral("accountingDayNumber >= 1 AND DeletedFlag = 0 AND stripBoardUUID IN "
                                                 "(SELECT stripBoardUUID FROM tblStripBoard WHERE unitUUID=?)"),
                                  {unit.uuid()}) > 0)
        return QStringLiteral("'%1' has shoot days. Delete or move them before deleting the unit.").arg(title);
    if (production_.store().count(QStringLiteral("tblEpisode"), QStringLiteral("unitUUID=? AND DeletedFlag = 0"),
                                  {unit.uuid()}) > 0)
        return QStringLiteral("'%1' is the unit of an episode and cannot be deleted.").arg(title);
    return {};
}

bool UnitsController::deleteUnit(const QString& unitUUID) {
    const std::optional<Record> unit = production_.get(kUnits, unitUUID);
    if (!unit || !mayEditUnit(unitUUID)) return false;
    const QString refusal = refusalToDelete(*unit);
    if (!refusal.isEmpty()) {
        ui_.alert(QStringLiteral("Delete Unit"), refusal, {QStringLiteral("OK")});
        return false;
    }
    // The buttons are passed as No then Yes, and only a return of 2 goes on; any other answer
    // cancels with nothing written.
    if (ui_.alert(QStringLiteral("Delete Unit"), QStringLiteral("Are you sure you want to delete this unit?"),
                  {QStringLiteral("No"), QStringLiteral("Yes")}) != 2)
        return false;
    // One group id is passed to every deletion of this call, tying together the members,
    // calendars, days, strip boards and the unit itself.
    const QString group = RecordStore::newUuid();
    RecordStore& store = production_.store();
    const QString ofUnit = QStringLiteral("unitUUID=? AND DeletedFlag = 0");
    // Dependent rows go first and the unit last, all inside one transaction; no notification is
    // posted for a deleted unit.
    Transaction transaction(production_.database());
    for (const Record& member : store.select(kMembers, ofUnit, {unitUUID})) production_.deleteRecord(member, group);
    for (const Record& calendar : store.select(QStringLiteral("tblUnitCalendar"), ofUnit, {unitUUID}))
        production_.deleteRecord(calendar, group);
    // Each strip board's days are deleted before the board itself.
    for (const Record& block : ShootDaySchedule(production_).stripBoardsForUnit(unitUUID)) {
        for (const Record& day : ShootDaySchedule(production_).allDays(block.uuid()))
            production_.deleteRecord(day, group);
        production_.deleteRecord(block, group);
    }
    production_.deleteRecord(*unit, group);
    transaction.commit();
    return true;
}

// ---------------------------------------------------------------- participants

Record UnitsController::insertMembership(const QString& unitUUID, const Record& participant, int unitRoleType,
                                         int sortOrder) {
    // Copies the participant's department and department title into the membership, and
    // participantsOfUnit reads them from there. The caller owns the transaction and any
    // notification.
    Record member = production_.newRecord(kMembers);
    member.setValue(QStringLiteral("unitUUID"), unitUUID);
    member.setValue(QStringLiteral("participantUUID"), participant.uuid());
    member.setValue(QStringLiteral("departmentUUID"), participant.text(QStringLiteral("departmentUUID")));
    member.setValue(QStringLiteral("departmentParticipantTitleUUID"),
                    participant.text(QStringLiteral("departmentParticipantTitleUUID")));
    member.setValue(QStringLiteral("unitRoleType"), unitRoleType);
    member.setValue(QStringLiteral("sortOrder"), sortOrder);
    production_.insert(member);
    return member;
}

QList<UnitParticipantRow> UnitsController::participantsOfUnit(const QString& unitUUID) const {
    // Orders members by their department's own sortOrder, then by the member's sortOrder, then by
    // rowid so ties come out in a stable order.
    const QList<Record> members =
        production_.store().select(kMembers, QStringLiteral("unitUUID=? AND DeletedFlag = 0"), {unitUUID},
                                   QStringLiteral("(SELECT d.sortOrder FROM tblDepartment d WHERE d.departmentUUID = "
                                                  "tblUnitParticipant.departmentUUID), sortOrder, rowid"));
    QList<UnitParticipantRow> rows;
    for (const Record& member : members) {
        // A member whose participant, department or title record is missing still gets a row, with
        // empty name or title text.
        const auto participant =
            production_.get(QStringLiteral("tblParticipant"), member.text(QStringLiteral("participantUUID")));
        const auto department =
            production_.get(QStringLiteral("tblDepartment"), member.text(QStringLiteral("departmentUUID")));
        const auto title = production_.get(QStringLiteral("tblDepartmentParticipantTitle"),
                                           member.text(QStringLiteral("departmentParticipantTitleUUID")));
        rows << UnitParticipantRow{member.uuid(),
                                   member.text(QStringLiteral("participantUUID")),
                                   participant ? fullName(*participant) : QString(),
                                   member.text(QStringLiteral("departmentUUID")),
                                   department ? department->text(QStringLiteral("title")) : QString(),
                                   member.text(QStringLiteral("departmentParticipantTitleUUID")),
                                   title ? title->text(QStringLiteral("title")) : QString(),
                                   int(member.integer(QStringLiteral("unitRoleType")))};
    }
    return rows;
}

QList<Record> UnitsController::participantsNotInUnit(const QString& unitUUID) const {
    // Only live memberships exclude a participant, so someone removed from the unit appears here
    // again. Results are ordered by last name, then first name.
    return production_.store().select(
        QStringLiteral("tblParticipant"),
        QStringLiteral("DeletedFlag = 0 AND participantUUID NOT IN (SELECT participantUUID FROM tblUnitParticipant "
                       "WHERE unitUUID=? AND DeletedFlag = 0)"),
        {unitUUID}, QStringLiteral("lastName, firstName"));
}

int UnitsController::addParticipants(const QString& unitUUID, const QStringList& participantUUIDs, int unitRoleType) {
    // Returns 0 without writing when the unit is missing or the user may not edit it.
    if (!production_.get(kUnits, unitUUID) || !mayEditUnit(unitUUID)) return 0;
    // New members go after the existing ones: with three members, the next two get sort orders 4
    // and 5.
    int sortOrder = int(participantsOfUnit(unitUUID).size());
    int added = 0;
    Transaction transaction(production_.database());
    for (const QString& participantUUID : participantUUIDs) {
        const auto participant = production_.get(QStringLiteral("tblParticipant"), participantUUID);
        // Unknown participants and those already in the unit are skipped and not counted.
        if (!participant || production_.getUnitParticipantForParticipantUUID(participantUUID, unitUUID)) continue;
        insertMembership(unitUUID, *participant, unitRoleType, ++sortOrder);
        ++added;
    }
    transaction.commit();
    // Notifies only when at least one member was added.
    if (added > 0) postParticipantsChanged(unitUUID);
    return added;
}

void UnitsController::editParticipant(const QString& unitParticipantUUID, const QString& departmentParticipantTitleUUID,
                                      int unitRoleType) {
    std::optional<Record> member = production_.get(kMembers, unitParticipantUUID);
    // Returns silently when the membership is missing or its unit may not be edited. The member's
    // department and participant are never changed here, and no notification is posted.
    if (!member || !mayEditUnit(member->text(QStringLiteral("unitUUID")))) return;
    member->setValue(QStringLiteral("departmentParticipantTitleUUID"), departmentParticipantTitleUUID);
    member->setValue(QStringLiteral("unitRoleType"), unitRoleType);
    production_.save(*member);
}

bool UnitsController::deleteParticipants(const QStringList& unitParticipantUUIDs) {
    QList<Record> members;
    // Members that are missing, or whose unit the user may not edit, are dropped. If none remain,
    // the call returns false before asking.
    for (const QString& uuid : unitParticipantUUIDs)
        if (auto member = production_.get(kMembers, uuid);
            member && mayEditUnit(member->text(QStringLiteral("unitUUID"))))
            members << *member;
    if (members.isEmpty()) return false;
    if (ui_.alert(QStringLiteral("Delete Participant(s)"),
                  QStringLiteral("Are you sure you want to remove the selected participants?"),
                  {QStringLiteral("No"), QStringLiteral("Yes")}) != 2)
        return false;
    const QString group = RecordStore::newUuid();
    Transaction transaction(production_.database());
    for (const Record& member : members) production_.deleteRecord(member, group);
    transaction.commit();
    // Posts once, naming the unit of the first member removed.
    postParticipantsChanged(members.first().text(QStringLiteral("unitUUID")));
    return true;
}

void UnitsController::moveParticipant(const QString& unitParticipantUUID, int toIndex) {
    const std::optional<Record> moved = production_.get(kMembers, unitParticipantUUID);
    if (!moved) return;
    const QString unitUUID = moved->text(QStringLiteral("unitUUID"));
    if (!mayEditUnit(unitUUID)) return;
    // Works on the list in the order participantsOfUnit gives, which sorts by department first.
    // The stored sortOrder therefore decides order only among members of the same department.
    QList<UnitParticipantRow> rows = participantsOfUnit(unitUUID);
    const qsizetype from =
        std::find_if(rows.begin(), rows.end(),
                     [&](const UnitParticipantRow& row) { return row.unitParticipantUUID == unitParticipantUUID; }) -
        rows.begin();
    // The target index is clamped to the list: with four members, a toIndex of 9 moves the member
    // to the last place and -1 moves it to the first.
    rows.move(from, std::clamp<qsizetype>(toIndex, 0, rows.size() - 1));
    Transaction transaction(production_.database());
    // Rewrites sortOrder as 1 to n for every member of the unit, not just the moved one, in one
    // transaction.
    for (int i = 0; i < rows.size(); ++i) {
        std::optional<Record> member = production_.get(kMembers, rows[i].unitParticipantUUID);
        member->setValue(QStringLiteral("sortOrder"), i + 1);
        production_.save(*member);
    }
    transaction.commit();
}

void UnitsController::postParticipantsChanged(const QString& unitUUID) {
    notifications_.post(QString::fromLatin1(notifications::UnitParticipantAddedRemoved), unitUUID);
}

}  // namespace kestrix
