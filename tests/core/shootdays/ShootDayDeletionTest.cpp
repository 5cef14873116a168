/*
 * Tests deleting a shoot day through ShootDaysViewController: confirmation, refusal of days with
 * shots, renumbering of later days, report group shifts, clearing of what was logged on the day
 * and updates to other open books. Each deletion opens a fresh book on the day, queues the
 * confirmation answer in env.ui and then calls deleteShootDay.
 */
#include "ShootDayFixture.h"
#include "ui/Messages.h"

namespace kestrix {
namespace {

class DeleteShootDay : public test::ShootDayFixture {
protected:
    // The answer is queued before deleteShootDay because the confirmation is asked during that
    // call; it defaults to YES.
    bool deleteDay(const QString& uuid, const char* answer = "YES") {
        auto book = newDayBook();
        book->setCurrentlyEditingShootDay(uuid);
        env.ui.answerButton(QString::fromLatin1(answer));
        return book->deleteShootDay();
    }
    QStringList titlesOfBlock() {
        QStringList titles;
        // Titles come from the schedule's accounting days of the main block, in the order it
        // returns them.
        for (const Record& day : schedule().accountingDays(mainBlock())) titles << day.text(QStringLiteral("title"));
        return titles;
    }
};

TEST_F(DeleteShootDay, RenumbersTheLaterDaysOfTheBlock) {
    QStringList days;
    for (const char* date :
         {"2024-05-01", "2024-05-02", "2024-05-03", "2024-05-06", "2024-05-07", "2024-05-08", "2024-05-09"})
        days << addDay(date);
    // A custom title on the sixth day checks that renumbering leaves hand-set titles alone.
    setTitle(days[5], QStringLiteral("Night exteriors"));
    ASSERT_EQ(title(days[6]), QStringLiteral("Day 7"));

    // Deleting Day 2 moves each later day down by one, so Day 7 becomes Day 6; the custom-titled
    // day keeps its title, but its accounting number goes from 6 to 5.
    ASSERT_TRUE(deleteDay(days[1]));
    EXPECT_EQ(title(days[6]), QStringLiteral("Day 6"));
    EXPECT_EQ(title(days[5]), QStringLiteral("Night exteriors"));
    EXPECT_EQ(integer(days[5], "accountingDayNumber"), 5);
    EXPECT_EQ(titlesOfBlock(),
              (QStringList{QStringLiteral("Day 1"), QStringLiteral("Day 2"), QStringLiteral("Day 3"),
                           QStringLiteral("Day 4"), QStringLiteral("Night exteriors"), QStringLiteral("Day 6")}));
}

TEST_F(DeleteShootDay, ClosesTheGapOnlyWhenTheDayWasAloneInItsReportGroup) {
    struct Case {
        const char* name;
        bool shareGroup;  // a second unit shoots on the deleted day's date
        int laterGroupAfter;
    };
    // Days on 05-01, 05-02 and 05-03 give groups 1, 2 and 3. Removing the only day on 05-02 moves
    // 05-03 to group 2, while a second-unit day on 05-02 keeps group 2 in use and 05-03 stays at
    // 3.
    const Case cases[] = {{"alone", false, 2}, {"shared", true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts its own production so that the earlier case's days do not count.
        startNewProduction(QString::fromLatin1(c.name) + QStringLiteral(".kestrixss"));
        const QString secondBlock = addBlock(addUnit(QStringLiteral("Second Unit")), QStringLiteral("B"));
        addDay("2024-05-01");
        const QString middle = addDay("2024-05-02");
        if (c.shareGroup) addDay("2024-05-02", secondBlock);
        const QString later = addDay("2024-05-03");
        const QString laterSecondUnit = addDay("2024-05-03", secondBlock);
        ASSERT_EQ(integer(later, "reportGroup"), 3);
        ASSERT_TRUE(deleteDay(middle));
        EXPECT_EQ(integer(later, "reportGroup"), c.laterGroupAfter);
        // The second unit's day on the same date shifts along with the main unit's day.
        EXPECT_EQ(integer(laterSecondUnit, "reportGroup"), c.laterGroupAfter);
    }
}

TEST_F(DeleteShootDay, ClearsTheDayAndWhatWasLoggedOnIt) {
    const QString first = addDay("2024-05-01");
    const QString second = addDay("2024-05-02");
    const QString sceneUUID = addScene(QStringLiteral("7"), 16, 90);
    // The credit on the day to be deleted carries the fully-credited mark; the credit on the
    // second day does not.
    insert(QStringLiteral("tblSceneCredited"), {{QStringLiteral("sceneUUID"), sceneUUID},
                                                {QStringLiteral("stripBoardDayUUID"), first},
                                                {QStringLiteral("eighthsCredited"), 5},
                                                {QStringLiteral("fullyCreditedThisDay"), 1}});
    insert(QStringLiteral("tblSceneCredited"), {{QStringLiteral("sceneUUID"), sceneUUID},
                                                {QStringLiteral("stripBoardDayUUID"), second},
                                                {QStringLiteral("eighthsCredited"), 3}});
    insert(QStringLiteral("tblStripBoardDayNote"),
           {{QStringLiteral("stripBoardDayUUID"), first}, {QStringLiteral("noteText"), QStringLiteral("Note")}});
    const Record change = insert(QStringLiteral("tblEighthsChanged"), {{QStringLiteral("stripBoardDayUUID"), first}});
    Record logged = day(first);
    logged.setValue(QStringLiteral("cameraWrapTime"), QStringLiteral("2024-05-01T18:00:00.000Z"));
    logged.setValue(QStringLiteral("dinnerDuration"), 30);
    logged.setValue(QStringLiteral("weatherNotes"), QStringLiteral("Sun"));
    production().save(logged);

    ASSERT_TRUE(deleteDay(first));
    // The deleted day's credit and note go away; the eighths change stays but loses its day link.
    EXPECT_EQ(count("tblSceneCredited"), 1);
    EXPECT_EQ(count("tblStripBoardDayNote"), 0);
    EXPECT_EQ(
        production().get(QStringLiteral("tblEighthsChanged"), change.uuid())->text(QStringLiteral("stripBoardDayUUID")),
        QString());
    // The scene's totals follow its remaining credit.
    EXPECT_EQ(scene(sceneUUID).integer(QStringLiteral("totalEighthsCredited")), 3);
    // With the marked credit gone, the scene has no credited day.
    EXPECT_EQ(scene(sceneUUID).text(QStringLiteral("stripBoardDayCreditedUUID")), QString());

    // The day record can still be read after deletion, with its numbering, title, report group and
    // logged values reset.
    const Record cleared = day(first);
    EXPECT_EQ(cleared.integer(QStringLiteral("accountingDayNumber")), 0);
    EXPECT_EQ(cleared.text(QStringLiteral("title")), QString());
    EXPECT_EQ(cleared.integer(QStringLiteral("reportGroup")), 0);
    EXPECT_EQ(cleared.text(QStringLiteral("cameraWrapTime")), QString());
    EXPECT_EQ(cleared.integer(QStringLiteral("dinnerDuration")), 0);
    EXPECT_EQ(cleared.text(QStringLiteral("weatherNotes")), QString());
    // The remaining day becomes Day 1 in report group 1.
    EXPECT_EQ(title(second), QStringLiteral("Day 1"));
    EXPECT_EQ(integer(second, "reportGroup"), 1);
}

TEST_F(DeleteShootDay, ADayWithShotsIsRefusedAndAnsweringNoKeepsIt) {
    const QString withShots = addDay("2024-05-01");
    const QString other = addDay("2024-05-02");
    addShot(withShots, QStringLiteral("1A"), {});
    // A day with shots is refused before any question is asked, so the queued YES goes unused and
    // the title stays.
    EXPECT_FALSE(deleteDay(withShots));
    EXPECT_EQ(env.ui.last()->title, Messages::text("MESSAGE111TITLE"));
    EXPECT_EQ(env.ui.last()->message, Messages::text("MESSAGE111"));
    EXPECT_EQ(title(withShots), QStringLiteral("Day 1"));

    EXPECT_FALSE(deleteDay(other, "NO"));
    EXPECT_EQ(env.ui.last()->message, Messages::text("MESSAGE112").arg(QStringLiteral("Day 2 - Main Unit")));
    // The buttons are NO then YES, and answering NO keeps the day.
    EXPECT_EQ(env.ui.last()->buttons, (QStringList{QStringLiteral("NO"), QStringLiteral("YES")}));
    EXPECT_EQ(title(other), QStringLiteral("Day 2"));
}

TEST_F(DeleteShootDay, TheWindowShowsNoDayAndTellsTheOtherWindows) {
    const QString first = addDay("2024-05-01");
    addDay("2024-05-02");
    auto book = newDayBook();
    // The second book on the same day is never called during the deletion; the assertions show it
    // still drops the day.
    auto other = newDayBook();
    other->setCurrentlyEditingShootDay(first);
    book->setCurrentlyEditingShootDay(first);
    env.ui.answerButton(QStringLiteral("YES"));
    ASSERT_TRUE(book->deleteShootDay());
    EXPECT_FALSE(book->currentlyEditingShootDay());
    EXPECT_FALSE(book->controls().dayPanelVisible);
    EXPECT_EQ(book->shootDaysForList().size(), 2);  // one header, one day
    EXPECT_FALSE(other->currentlyEditingShootDay());
    EXPECT_EQ(other->shootDaysForList().size(), 2);
}

}  // namespace
}  // namespace kestrix
