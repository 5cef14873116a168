/*
 * Tests UnitsController: creating units, renaming them, guarded deletion, managing unit
 * participants, and who may edit a unit. The fixture gives each test a fresh controller bound to
 * the fixture's production, stub UI and notification centre. Tests queue the answer to the next
 * confirmation with env.ui.answerButton and read the resulting alert from env.ui.last().
 */
#include "ShootDayFixture.h"
#include "shootdays/ShootDayPermissions.h"
#include "shootdays/UnitsController.h"
#include "ui/NotificationNames.h"

namespace kestrix {
namespace {

class ShootDayUnits : public test::ShootDayFixture {
protected:
    void SetUp() override {
        ShootDayFixture::SetUp();
        units = std::make_unique<UnitsController>(production(), env.ui, env.notifications);
    }
    // Inserts a participant with the given first name. It uses an empty department UUID when none
    // is passed.
    Record participant(const char* firstName, const QString& departmentUUID = {}) {
        return insert(QStringLiteral("tblParticipant"), {{QStringLiteral("firstName"), QString::fromLatin1(firstName)},
                                                         {QStringLiteral("departmentUUID"), departmentUUID}});
    }
    std::unique_ptr<UnitsController> units;
};

// The block on the main unit at 2024-05-01 gives the main unit a calendar, and the new unit gets
// one calendar with the same start date and mainUnitCalendarFlag 1. It is titled "Unit 2" with
// sortOrder 2 because it follows the main unit.
TEST_F(ShootDayUnits, ANewUnitHasItsCreatorAsScheduleOwnerAndACalendarPerPhase) {
    AddShootDayController(production(), env.ui, env.notifications).addBlock(mainUnit(), date("2024-05-01"));
    // The listener connects after the block is added, so only notifications from addUnit are
    // recorded.
    QStringList posted;
    QObject::connect(&env.notifications, &NotificationCenter::posted,
                     [&](const QString& name, const QVariant&) { posted << name; });
    const Record unit = units->addUnit();
    EXPECT_EQ(unit.text(QStringLiteral("title")), QStringLiteral("Unit 2"));
    EXPECT_EQ(unit.integer(QStringLiteral("sortOrder")), 2);
    const QList<UnitParticipantRow> members = units->participantsOfUnit(unit.uuid());
    ASSERT_EQ(members.size(), 1);
    // The only member is the current user, with the schedule-owner role.
    EXPECT_EQ(members.first().participantUUID, production().currentUser()->uuid());
    EXPECT_EQ(members.first().unitRoleType, ShootDayPermissions::kScheduleOwnerRole);
    EXPECT_EQ(members.first().title, QStringLiteral("Script Supervisor"));
    const QList<Record> calendars =
        production().store().select(QStringLiteral("tblUnitCalendar"), QStringLiteral("unitUUID=?"), {unit.uuid()});
    ASSERT_EQ(calendars.size(), 1);
    EXPECT_EQ(calendars.first().text(QStringLiteral("fromDate")), QStringLiteral("2024-05-01"));
    EXPECT_EQ(calendars.first().integer(QStringLiteral("mainUnitCalendarFlag")), 1);
    EXPECT_EQ(posted, QStringList{QString::fromLatin1(notifications::UnitAdded)});
}

// Names are compared case-insensitively: "main unit" clashes with "Main Unit". The refusal
// explains this under the title "Unit Name" and keeps "Unit 2".
TEST_F(ShootDayUnits, ATitleInUseIsRefusedAndTheOldTitleStays) {
    const Record unit = units->addUnit();
    EXPECT_FALSE(units->renameUnit(unit.uuid(), QStringLiteral("main unit")));
    EXPECT_EQ(env.ui.last()->title, QStringLiteral("Unit Name"));
    EXPECT_EQ(env.ui.last()->message, QStringLiteral("'main unit' has already been used. Resetting unit name."));
    EXPECT_EQ(production().get(QStringLiteral("tblUnit"), unit.uuid())->text(QStringLiteral("title")),
              QStringLiteral("Unit 2"));
    EXPECT_TRUE(units->renameUnit(unit.uuid(), QStringLiteral("Splinter")));
    EXPECT_EQ(production().get(QStringLiteral("tblUnit"), unit.uuid())->text(QStringLiteral("title")),
              QStringLiteral("Splinter"));
}

// The cases run in order on the same units. The main unit and a unit with shoot days are refused
// before any question, so their "Yes" is never used. On the empty unit, "No" keeps it and the
// following "Yes" deletes it.
TEST_F(ShootDayUnits, DeletingAsksAndKeepsUnitsThatHoldWork) {
    const Record empty = units->addUnit();
    const Record busy = units->addUnit();
    addDay("2024-05-02", addBlock(busy.uuid(), QStringLiteral("B")));
    struct Case {
        QString unitUUID;
        const char* answer;
        bool deleted;
        const char* message;
    };
    const Case cases[] = {
        {mainUnit(), "Yes", false, "'Main Unit' is the main unit and cannot be deleted."},
        {busy.uuid(), "Yes", false, "'Unit 3' has shoot days. Delete or move them before deleting the unit."},
        {empty.uuid(), "No", false, "Are you sure you want to delete this unit?"},
        {empty.uuid(), "Yes", true, "Are you sure you want to delete this unit?"},
    };
    for (const Case& c : cases) {
        env.ui.answerButton(QString::fromLatin1(c.answer));
        EXPECT_EQ(units->deleteUnit(c.unitUUID), c.deleted) << c.message;
        EXPECT_EQ(env.ui.last()->message, QString::fromLatin1(c.message));
    }
    // Deletion removes the unit's participant rows along with the unit.
    EXPECT_FALSE(production().get(QStringLiteral("tblUnit"), empty.uuid()));
    EXPECT_EQ(count("tblUnitParticipant", QStringLiteral("unitUUID=?"), {empty.uuid()}), 0);
}

// Kim is listed twice, but only two rows are added. With the creator, the unit then has three
// members and no candidates left outside it.
TEST_F(ShootDayUnits, ParticipantsAreAddedOnceRemovedOnYesAndReordered) {
    const Record unit = units->addUnit();
    const Record kim = participant("Kim");
    const Record lou = participant("Lou");
    EXPECT_EQ(units->participantsNotInUnit(unit.uuid()).size(), 2);
    EXPECT_EQ(units->addParticipants(unit.uuid(), {kim.uuid(), lou.uuid(), kim.uuid()}, 2), 2);
    EXPECT_EQ(units->participantsNotInUnit(unit.uuid()).size(), 0);
    QList<UnitParticipantRow> members = units->participantsOfUnit(unit.uuid());
    ASSERT_EQ(members.size(), 3);

    const auto louRow = std::find_if(members.begin(), members.end(),
                                     [](const UnitParticipantRow& row) { return row.name == QStringLiteral("Lou"); });
    ASSERT_NE(louRow, members.end());
    // Moving Lou's membership to position 0 puts Lou first in participantsOfUnit.
    units->moveParticipant(louRow->unitParticipantUUID, 0);
    members = units->participantsOfUnit(unit.uuid());
    EXPECT_EQ(members[0].name, QStringLiteral("Lou"));

    // Removal asks first: "No" keeps the member and returns false. "Yes" removes one row under the
    // "Delete Participant(s)" title.
    env.ui.answerButton(QStringLiteral("No"));
    EXPECT_FALSE(units->deleteParticipants({members[0].unitParticipantUUID}));
    env.ui.answerButton(QStringLiteral("Yes"));
    EXPECT_TRUE(units->deleteParticipants({members[0].unitParticipantUUID}));
    EXPECT_EQ(env.ui.last()->title, QStringLiteral("Delete Participant(s)"));
    EXPECT_EQ(units->participantsOfUnit(unit.uuid()).size(), 2);
}

// A plain member may neither edit nor rename the unit.
TEST_F(ShootDayUnits, OnlyTheCreatorOrAScheduleOwnerEditsAUnit) {
    const Record creator = *production().currentUser();
    const Record unit = units->addUnit();
    const Record kim = participant("Kim");
    units->addParticipants(unit.uuid(), {kim.uuid()}, 2);
    production().setCurrentUser(kim);
    EXPECT_FALSE(units->mayEditUnit(unit.uuid()));
    EXPECT_FALSE(units->renameUnit(unit.uuid(), QStringLiteral("Kim's unit")));
    const QString membership = production().getUnitParticipantForParticipantUUID(kim.uuid(), unit.uuid())->uuid();
    // While Kim is the current user, promoting her own membership to schedule owner has no effect.
    units->editParticipant(membership, {}, ShootDayPermissions::kScheduleOwnerRole);  // not Kim's to change
    production().setCurrentUser(kim);
    EXPECT_FALSE(units->mayEditUnit(unit.uuid()));
    // The creator may change the role, and after that Kim may edit the unit.
    production().setCurrentUser(creator);
    units->editParticipant(membership, {}, ShootDayPermissions::kScheduleOwnerRole);
    production().setCurrentUser(kim);
    EXPECT_TRUE(units->mayEditUnit(unit.uuid()));
}

}  // namespace
}  // namespace kestrix
