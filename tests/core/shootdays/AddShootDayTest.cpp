/*
 * Exercises adding and moving shoot days through the fixture's schedule helpers and
 * AddShootDayController. Adding a day numbers and titles every day in its block by date, and gives
 * it a report group shared by all days on the same calendar date across blocks. Saving an existing
 * day on a new date or block creates a new record. Everything logged on the old day moves to the
 * new one, the old record is cleared, and both blocks are renumbered. Refusals are checked by
 * their outcome and by the alert title and text.
 */
#include "ShootDayFixture.h"
#include "shootdays/ShootDayDataMover.h"

namespace kestrix {
namespace {

using AddShootDay = test::ShootDayFixture;

// Each step lists the titles expected in date order once that step's day has been added.
TEST_F(AddShootDay, DaysAreNumberedAndTitledByDateWithinTheirBlock) {
    struct Step {
        const char* date;
        QStringList titlesByDate;  // after the step
    };
    const Step steps[] = {
        {"2024-05-06", {QStringLiteral("Day 1")}},
        {"2024-05-08", {QStringLiteral("Day 1"), QStringLiteral("Day 2")}},
        // Before the others: the later titles move up.
        {"2024-05-02", {QStringLiteral("Day 1"), QStringLiteral("Day 2"), QStringLiteral("Day 3")}},
    };
    QStringList dates;
    for (const Step& step : steps) {
        // An empty uuid means the add was refused.
        ASSERT_FALSE(addDay(step.date).isEmpty()) << step.date;
        QStringList titles;
        for (const Record& day : schedule().accountingDays(mainBlock())) titles << day.text(QStringLiteral("title"));
        EXPECT_EQ(titles, step.titlesByDate) << step.date;
    }
    const QList<Record> days = schedule().accountingDays(mainBlock());
    // After the earliest date is added last, it comes first in date order and takes Day 1; the
    // third day's number is 3.
    EXPECT_EQ(ShootDaySchedule::dateOf(days[0]), date("2024-05-02"));
    EXPECT_EQ(days[2].integer(QStringLiteral("accountingDayNumber")), 3);
}

TEST_F(AddShootDay, ATitleNotBeginningWithDayKeepsItsTextAndGetsItsNumber) {
    const QString first = addDay("2024-05-06");
    // A custom title that does not begin with "Day" is kept when days are renumbered, but its
    // number still changes.
    setTitle(first, QStringLiteral("Splinter shoot"));
    addDay("2024-05-01");
    EXPECT_EQ(title(first), QStringLiteral("Splinter shoot"));
    // Adding an earlier day pushes this day from number 1 to 2.
    EXPECT_EQ(integer(first, "accountingDayNumber"), 2);
}

TEST_F(AddShootDay, ReportGroupsFollowTheCalendarDayAcrossBlocks) {
    const QString secondUnitBlock = addBlock(addUnit(QStringLiteral("Second Unit")), QStringLiteral("Block A"));
    struct Case {
        const char* date;
        bool secondUnit;
        int reportGroup;
    };
    // The first two dates get groups 1 and 2. A second-unit day on the first date joins group 1,
    // and a new date gets 3, one past the largest.
    const Case cases[] = {
        {"2024-05-06", false, 1},
        {"2024-05-07", false, 2},
        {"2024-05-06", true, 1},  // a day on a date that has a day joins its group
        {"2024-05-09", true, 3},  // a new date opens a group after the last
    };
    for (const Case& c : cases) {
        const QString uuid = addDay(c.date, c.secondUnit ? secondUnitBlock : QString());
        ASSERT_FALSE(uuid.isEmpty());
        EXPECT_EQ(integer(uuid, "reportGroup"), c.reportGroup) << c.date;
    }
    // The first day of a new block is Day 1.
    EXPECT_EQ(schedule().accountingDays(secondUnitBlock).first().text(QStringLiteral("title")),
              QStringLiteral("Day 1"));
}

TEST_F(AddShootDay, RefusesAMissingDateAndASecondDayOnTheSameUnitBlockAndDate) {
    addDay("2024-05-06");
    AddShootDayController adding(production(), env.ui, env.notifications);
    // Saving with no date is refused as DateMissing, under a "Shoot Day" alert.
    EXPECT_EQ(adding.save({QDate(), mainUnit(), mainBlock()}).outcome, AddShootDayController::Outcome::DateMissing);
    EXPECT_EQ(env.ui.last()->title, QStringLiteral("Shoot Day"));
    EXPECT_EQ(env.ui.last()->message, QStringLiteral("You must select the date."));

    // A second day with the same unit, block and date is refused under the "Move Shoot Day" alert
    // even when adding, and no row is written.
    EXPECT_EQ(adding.save({date("2024-05-06"), mainUnit(), mainBlock()}).outcome,
              AddShootDayController::Outcome::Refused);
    EXPECT_EQ(env.ui.last()->title, QStringLiteral("Move Shoot Day"));
    EXPECT_EQ(env.ui.last()->message,
              QStringLiteral("There is already a shoot day with the same unit, block, and date."));
    EXPECT_EQ(schedule().accountingDays(mainBlock()).size(), 1);
}

TEST_F(AddShootDay, ADeletedDayIsTakenOverByANewDayOnItsDate) {
    const QString first = addDay("2024-05-06");
    auto book = newDayBook();
    book->setCurrentlyEditingShootDay(first);
    env.ui.answerButton(QStringLiteral("YES"));
    // Deleting asks for confirmation, which YES answers.
    ASSERT_TRUE(book->deleteShootDay());
    // Adding on the deleted day's date takes over its record, so the uuid, the single row and the
    // title "Day 1" come back.
    EXPECT_EQ(addDay("2024-05-06"), first);
    EXPECT_EQ(count("tblStripBoardDay"), 1);
    EXPECT_EQ(title(first), QStringLiteral("Day 1"));
}

// Each test starts with three days on consecutive dates, titled Day 1 to Day 3.
class MoveShootDay : public test::ShootDayFixture {
protected:
    void SetUp() override {
        ShootDayFixture::SetUp();
        day1 = addDay("2024-05-06");
        day2 = addDay("2024-05-07");
        day3 = addDay("2024-05-08");
    }
    // Opens the controller on an existing day and changes only the date. When a block is given,
    // the unit is also taken from that block, so unit and block stay consistent.
    AddShootDayController::Result move(const QString& uuid, const char* toDate, const QString& toBlock = {}) {
        AddShootDayController editing(production(), env.ui, env.notifications, uuid);
        ShootDayPlacement placement = editing.initialPlacement();
        placement.date = date(toDate);
        if (!toBlock.isEmpty()) {
            placement.stripBoardUUID = toBlock;
            placement.unitUUID = schedule().stripBoard(toBlock)->text(QStringLiteral("unitUUID"));
        }
        return editing.save(placement);
    }
    QString day1, day2, day3;
};

TEST_F(MoveShootDay, OntoTheUnitBlockAndDateOfAnotherCountingDayIsRefused) {
    // Day 2 already counts on that date, so the move is refused and day 1 keeps its date and
    // title.
    EXPECT_EQ(move(day1, "2024-05-07").outcome, AddShootDayController::Outcome::Refused);
    EXPECT_EQ(env.ui.last()->title, QStringLiteral("Move Shoot Day"));
    EXPECT_EQ(schedule().dateForStripBoardDayUUID(day1), date("2024-05-06"));
    EXPECT_EQ(title(day1), QStringLiteral("Day 1"));
}

TEST_F(MoveShootDay, WithNothingChangedTheWindowIsCancelled) {
    // Saving the day's own date changes nothing, so the result is Cancelled and no row is added.
    EXPECT_EQ(move(day2, "2024-05-07").outcome, AddShootDayController::Outcome::Cancelled);
    EXPECT_EQ(count("tblStripBoardDay"), 3);
}

TEST_F(MoveShootDay, TakesEverythingLoggedOnTheDayToTheDayItBecomes) {
    // One record of each kind is logged against day 1 so the test can see that each one follows
    // the move.
    const QString sceneUUID = addScene(QStringLiteral("4"), 8, 60);
    const QString shot = addShot(day1, QStringLiteral("4A"), {sceneUUID});
    insert(QStringLiteral("tblSceneCredited"), {{QStringLiteral("sceneUUID"), sceneUUID},
                                                {QStringLiteral("stripBoardDayUUID"), day1},
                                                {QStringLiteral("eighthsCredited"), 3}});
    insert(QStringLiteral("tblStripBoardDayNote"), {{QStringLiteral("stripBoardDayUUID"), day1},
                                                    {QStringLiteral("noteType"), 1},
                                                    {QStringLiteral("noteText"), QStringLiteral("Rain delay")}});
    insert(QStringLiteral("tblEighthsChanged"), {{QStringLiteral("stripBoardDayUUID"), day1}});
    Record logged = day(day1);
    logged.setValue(QStringLiteral("crewCallTime"), QStringLiteral("2024-05-06T05:30:00.000Z"));
    logged.setValue(QStringLiteral("lunchDuration"), 45);
    logged.setValue(QStringLiteral("weatherNotes"), QStringLiteral("Overcast"));
    production().save(logged);

    // The move replaces the record: the result reports the old uuid as replaced and a new uuid for
    // the day.
    const AddShootDayController::Result result = move(day1, "2024-05-10");
    ASSERT_EQ(result.outcome, AddShootDayController::Outcome::Moved);
    EXPECT_EQ(result.replacedStripBoardDayUUID, day1);
    const QString moved = result.stripBoardDayUUID;
    ASSERT_NE(moved, day1);

    const QVariantList onMoved{moved};
    const QString ofDay = QStringLiteral("stripBoardDayUUID=?");
    EXPECT_EQ(count("tblShot", ofDay, onMoved), 1);
    EXPECT_EQ(count("tblSceneCredited", ofDay, onMoved), 1);
    EXPECT_EQ(count("tblStripBoardDayNote", ofDay, onMoved), 1);
    EXPECT_EQ(count("tblEighthsChanged", ofDay, onMoved), 1);
    EXPECT_EQ(production().get(QStringLiteral("tblShot"), shot)->text(QStringLiteral("stripBoardDayUUID")), moved);
    // The day's own fields are copied as they were; the call time keeps its original date-time
    // text.
    EXPECT_EQ(day(moved).text(QStringLiteral("crewCallTime")), QStringLiteral("2024-05-06T05:30:00.000Z"));
    EXPECT_EQ(integer(moved, "lunchDuration"), 45);
    EXPECT_EQ(day(moved).text(QStringLiteral("weatherNotes")), QStringLiteral("Overcast"));

    // The old record stays cleared; the block is renumbered by date and the
    // emptied report group closes.
    EXPECT_EQ(integer(day1, "accountingDayNumber"), 0);
    EXPECT_EQ(title(day1), QString());
    EXPECT_EQ(day(day1).text(QStringLiteral("crewCallTime")), QString());
    // Renumbering by date makes the remaining two days Day 1 and Day 2 and the moved day Day 3.
    // Day 1's report group is now empty, so the groups close up to 1, 2 and 3.
    EXPECT_EQ(title(day2), QStringLiteral("Day 1"));
    EXPECT_EQ(title(day3), QStringLiteral("Day 2"));
    EXPECT_EQ(title(moved), QStringLiteral("Day 3"));
    EXPECT_EQ(integer(day2, "reportGroup"), 1);
    EXPECT_EQ(integer(day3, "reportGroup"), 2);
    EXPECT_EQ(integer(moved, "reportGroup"), 3);
}

TEST_F(MoveShootDay, ToAnotherBlockRenumbersBothBlocks) {
    const QString otherBlock = addBlock(mainUnit(), QStringLiteral("Block 2"));
    const AddShootDayController::Result result = move(day2, "2024-05-07", otherBlock);
    ASSERT_EQ(result.outcome, AddShootDayController::Outcome::Moved);
    // The moved day is alone in the new block, so it becomes Day 1 there, and day 3 becomes Day 2
    // in the old block.
    EXPECT_EQ(title(result.stripBoardDayUUID), QStringLiteral("Day 1"));
    EXPECT_EQ(title(day3), QStringLiteral("Day 2"));
    // Same date, alone on it: it keeps its report group.
    EXPECT_EQ(integer(result.stripBoardDayUUID, "reportGroup"), 2);
    // Day 3 keeps group 3, which it already had.
    EXPECT_EQ(integer(day3, "reportGroup"), 3);
}

TEST_F(MoveShootDay, TheShootDaysWindowShowsTheDayThatTookItsPlace) {
    auto book = newDayBook();
    book->setCurrentlyEditingShootDay(day1);
    const AddShootDayController::Result result = move(day1, "2024-05-10");
    // The window was showing the replaced record, which no longer counts, so it shows no day.
    EXPECT_EQ(book->currentDayUUID(), QString());  // the old record no longer counts
    book->setCurrentlyEditingShootDay(result.stripBoardDayUUID);
    // The new record sits on the latest date, so it heads the window as Day 3.
    EXPECT_EQ(book->header().title, QStringLiteral("Day 3"));
}

TEST_F(AddShootDay, ANewBlockHasItsPhaseCalendarAndNextNumber) {
    AddShootDayController adding(production(), env.ui, env.notifications);
    // The new block is titled with the unit's name and the next block number, and it starts
    // active.
    const Record block = adding.addBlock(mainUnit(), date("2024-06-01"));
    EXPECT_EQ(block.text(QStringLiteral("title")), QStringLiteral("Main Unit Block 2"));
    EXPECT_EQ(block.integer(QStringLiteral("activeFlag")), 1);
    const Record phase =
        *production().get(QStringLiteral("tblCalendarPhase"),
                          production()
                              .store()
                              .select(QStringLiteral("tblCalendarPhase"), QStringLiteral("phaseUUID=?"),
                                      {block.text(QStringLiteral("phaseUUID"))})
                              .first()
                              .uuid());
    EXPECT_EQ(phase.text(QStringLiteral("startDate")), QStringLiteral("2024-06-01"));
    // The phase starts on the given date and runs 1000 days.
    EXPECT_EQ(phase.integer(QStringLiteral("durationDays")), 1000);
    const Record calendar =
        production()
            .store()
            .select(QStringLiteral("tblUnitCalendar"), QStringLiteral("calendarPhaseUUID=?"), {phase.uuid()})
            .first();
    // The calendar ends 999 days after the start, the last day of the 1000-day phase.
    EXPECT_EQ(calendar.text(QStringLiteral("toDate")), QStringLiteral("2027-02-25"));
    // Both weekend flags are set, and each day has 24 hours.
    EXPECT_EQ(calendar.integer(QStringLiteral("sundayFlag")) + calendar.integer(QStringLiteral("saturdayFlag")), 2);
    EXPECT_DOUBLE_EQ(calendar.real(QStringLiteral("hoursPerDay")), 24.0);
    // The unit now has its original block and the new one.
    EXPECT_EQ(adding.blocksForUnit(mainUnit()).size(), 2);
}

}  // namespace
}  // namespace kestrix
