/*
 * Tests the scene lists controller's commands on a production from SceneListsFixture: adding
 * scenes, placeholder and wish-list scenes, deleting, revising, making a previous version current,
 * moving scenes, commercial batches and permission-driven buttons. Each command's confirmation is
 * answered through env.ui before the call. Its effect is then read back from the controller's rows
 * and scenes, the stored tables, the scenes the fixture saw opened and closed, and eighthsLog, the
 * logged changes in scripted length. Tests with several cases open a new file for each case so
 * that the cases do not share scenes or log entries.
 */
#include "SceneListsFixture.h"
#include "ui/Messages.h"

namespace kestrix {
namespace {

using test::LoggedEighths;
class SceneListsCommands : public test::SceneListsFixture {};

TEST_F(SceneListsCommands, AddingASceneNumbersItAfterTheHighestAndLogsIt) {
    struct Case {
        QStringList existing;
        const char* added;
    };
    // The new number is one more than the highest leading number: 12 gives 13, and 2, 10A and 3
    // give 11 because 10A reads as 10. With no scenes, or only scenes whose numbers start with a
    // letter and so read as 0, the number is 101.
    const Case cases[] = {
        {{}, "101"},
        {{QStringLiteral("12")}, "13"},
        {{QStringLiteral("2"), QStringLiteral("10A"), QStringLiteral("3")}, "11"},
        {{QStringLiteral("A"), QStringLiteral("B")}, "101"},
    };
    int index = 0;
    for (const Case& c : cases) {
        open(AppController::Feature, QStringLiteral("Add%1.kestrixss").arg(++index));
        for (const QString& number : c.existing) addScene(number);
        // refreshScenes makes the controller see the scenes added around it before it numbers the
        // new one.
        controller->refreshScenes();
        env.ui.answerButton(QStringLiteral("YES"));
        controller->sceneAdd();
        const QString added = QString::fromLatin1(c.added);
        ASSERT_EQ(sceneNumbers().last(), added) << c.added;
        // The new scene becomes the selected last row and is opened.
        EXPECT_EQ(controller->selectedRow(), controller->rows().size() - 1);
        const Record scene = controller->scenes().last();
        EXPECT_EQ(openedScenes.last(), scene.uuid());
        EXPECT_EQ(scene.integer(QStringLiteral("scriptedEighths")), 1);
        EXPECT_EQ(scene.integer(QStringLiteral("currentVersionFlag")), 1);
        EXPECT_EQ(scene.integer(QStringLiteral("hasHeadingFlag")), 1);
        // A new scene logs one entry: change type 1 for 1 eighth, dated today, in the first
        // revision.
        EXPECT_EQ(eighthsLog(),
                  (std::vector<LoggedEighths>{{added, 1, 1, QStringLiteral("M"), QString(), today(), firstRevision}}));
        const QList<Record> parts = production().store().select(QStringLiteral("tblScriptPart"),
                                                                QStringLiteral("sceneUUID = ?"), {scene.uuid()});
        ASSERT_EQ(parts.size(), 1);
        // It starts with one script part holding the UNSPECIFIED text.
        EXPECT_EQ(parts[0].text(QStringLiteral("scriptText")), Messages::text("UNSPECIFIED"));
        EXPECT_EQ(parts[0].integer(QStringLiteral("partType")), 1);
        EXPECT_EQ(parts[0].integer(QStringLiteral("pageOrder")), 1);
    }
}

TEST_F(SceneListsCommands, AddingASceneIsConfirmedAndNeedsAScriptRevision) {
    // Answering NO cancels, and nothing is stored.
    env.ui.answerButton(QStringLiteral("NO"));
    controller->sceneAdd();
    EXPECT_EQ(env.ui.last()->message, QStringLiteral("Are you sure you want to add a new scene?"));
    EXPECT_EQ(env.ui.last()->title, Messages::text("MESSAGE88TITLE"));
    EXPECT_EQ(count(QStringLiteral("tblScene")), 0);

    // With the only script revision deleted, even a YES adds nothing and MESSAGE88 is shown.
    production().deleteRecord(*production().get(QStringLiteral("tblScriptRevision"), firstRevision), QString());
    env.ui.answerButton(QStringLiteral("YES"));
    controller->sceneAdd();
    EXPECT_EQ(env.ui.last()->message, Messages::text("MESSAGE88"));
    EXPECT_EQ(count(QStringLiteral("tblScene")), 0);
    EXPECT_TRUE(eighthsLog().empty());
}

TEST_F(SceneListsCommands, PlaceholderAndWishListScenesLeaveNoLogEntry) {
    addScene(QStringLiteral("4"));
    controller->refreshScenes();
    // A placeholder skips the confirmation, takes the next number after 4, shows the Placeholder
    // revision and has 0 eighths.
    controller->addPlaceholderScene();
    EXPECT_TRUE(env.ui.shown().empty());  // no confirmation
    EXPECT_EQ(sceneNumbers(), (QStringList{QStringLiteral("4"), QStringLiteral("5")}));
    EXPECT_EQ(column(SceneColumn::Revision).last(), Messages::text("Placeholder"));
    EXPECT_EQ(controller->scenes().last().integer(QStringLiteral("scriptedEighths")), 0);

    controller->displaySceneList(SceneList::WishList);
    // A wish-list scene has no number, is not a current version, and is opened under a wish:
    // prefix.
    controller->wishSceneAdd();
    ASSERT_EQ(controller->rows().size(), 1);
    const Record wish = controller->scenes().first();
    EXPECT_TRUE(wish.text(QStringLiteral("sceneNumber")).isEmpty());
    EXPECT_EQ(wish.integer(QStringLiteral("currentVersionFlag")), 0);
    EXPECT_EQ(wish.integer(QStringLiteral("scriptedEighths")), 1);
    EXPECT_EQ(openedScenes.last(), QStringLiteral("wish:") + wish.uuid());
    EXPECT_EQ(controller->rows().first().state, SceneRowState::WishList);
    EXPECT_TRUE(eighthsLog().empty());

    // Wish-list scenes are in neither other list.
    controller->displaySceneList(SceneList::CurrentVersions);
    EXPECT_EQ(controller->rows().size(), 2);
    controller->displaySceneList(SceneList::PreviousVersions);
    EXPECT_TRUE(controller->rows().isEmpty());

    controller->displaySceneList(SceneList::WishList);
    controller->selectRow(0);
    // Deleting a wish scene closes it and leaves no log entry.
    EXPECT_TRUE(controller->buttons().enableWishDelete);
    env.ui.answerButton(QStringLiteral("YES"));
    controller->wishSceneDelete();
    EXPECT_TRUE(controller->rows().isEmpty());
    EXPECT_EQ(closedScenes, QStringList{wish.uuid()});
    EXPECT_EQ(count(QStringLiteral("tblScene"), QStringLiteral("wishListFlag = 1")), 0);
    EXPECT_TRUE(eighthsLog().empty());
}

TEST_F(SceneListsCommands, DeletingASceneDeletesItsEarlierVersionsInOneGroup) {
    struct Case {
        bool included;
        int dayOffset;  // the main unit's shoot day relative to today; 1 for none
        bool logged;
    };
    // A dayOffset of 1 means no shoot day, and the entry then gets today's date and no day; a day
    // today, or only an earlier day, gives that day and its date. An excluded scene logs nothing.
    const Case cases[] = {
        {true, 1, true},    // no shoot day: today, no day
        {true, 0, true},    // a shoot day today
        {true, -3, true},   // only an earlier day: the last one
        {false, 0, false},  // not included: nothing to log
    };
    int index = 0;
    for (const Case& c : cases) {
        open(AppController::Feature, QStringLiteral("Delete%1.kestrixss").arg(++index));
        const QString day = c.dayOffset == 1
                                ? QString()
                                : addMainUnitDay(QStringLiteral("Day 1"), QDate::currentDate().addDays(c.dayOffset));
        const QString blue = addRevision(QStringLiteral("Blue"), 2);
        addScene(QStringLiteral("4"));
        // Two versions of scene 5: the white one, with 6 eighths and not current, and the current
        // one in Blue.
        addScene(QStringLiteral("5"), 6, 60, true, 0, false);  // the white version
        const Record current = addScene(QStringLiteral("5"), 5, 60, c.included, 0, true, blue);
        addScene(QStringLiteral("6"));
        controller->refreshScenes();
        controller->selectSceneInList(current.uuid());
        ASSERT_TRUE(controller->buttons().enableDelete);
        env.ui.answerButton(QStringLiteral("YES"));
        controller->sceneDelete();

        // Deleting the current version removes the earlier version too; both are closed, the
        // current one first.
        EXPECT_EQ(sceneNumbers(), (QStringList{QStringLiteral("4"), QStringLiteral("6")}));
        EXPECT_EQ(count(QStringLiteral("tblScene"), QStringLiteral("sceneNumber = '5'")), 0);
        // Two script parts remain after both versions of scene 5 are gone.
        EXPECT_EQ(count(QStringLiteral("tblScriptPart")), 2);
        EXPECT_EQ(closedScenes.first(), current.uuid());
        EXPECT_EQ(closedScenes.size(), 2);
        // The deletions share one non-empty delete group UUID in the change log.
        QStringList groups;
        auto& rows = production().database().statement(QStringLiteral(
            "SELECT DISTINCT DeleteGroupUUID FROM tblDataChangeLog WHERE ChangeType = 'D' AND TableName = 'tblScene'"));
        while (rows.step()) groups << rows.text(0);
        rows.reset();
        EXPECT_EQ(groups.size(), 1);
        EXPECT_FALSE(groups.value(0).isEmpty());

        std::vector<LoggedEighths> expected;
        const QDate dayDate = QDate::currentDate().addDays(c.dayOffset);
        // Only the current version is logged, as change type 2 for its 5 eighths in Blue; the
        // white version's 6 eighths are not logged.
        if (c.logged)
            expected.push_back({QStringLiteral("5"), 2, 5, QStringLiteral("M"), day,
                                day.isEmpty() ? today() : MeasureText::dateStringForTransportingFromDate(dayDate),
                                blue});
        EXPECT_EQ(eighthsLog(), expected) << index;
    }
}

TEST_F(SceneListsCommands, DeletingIsConfirmedAndRefusedForAShotScene) {
    // A scene with a shot can be neither deleted nor revised; calling either command anyway does
    // nothing and shows nothing.
    const Record shot = addScene(QStringLiteral("1"));
    const Record unshot = addScene(QStringLiteral("2"));
    addShot(shot.uuid());
    controller->refreshScenes();
    controller->selectSceneInList(shot.uuid());
    EXPECT_FALSE(controller->buttons().enableDelete);
    EXPECT_FALSE(controller->buttons().enableRevise);
    controller->sceneDelete();
    controller->sceneRevise();
    EXPECT_TRUE(env.ui.shown().empty());

    controller->selectSceneInList(unshot.uuid());
    env.ui.answerButton(QStringLiteral("NO"));
    controller->sceneDelete();
    EXPECT_EQ(env.ui.last()->title, Messages::text("MESSAGE82TITLE"));
    EXPECT_EQ(env.ui.last()->message, Messages::text("MESSAGE83"));
    // The confirmation offers NO before YES.
    EXPECT_EQ(env.ui.last()->buttons, (QStringList{QStringLiteral("NO"), QStringLiteral("YES")}));
    EXPECT_EQ(count(QStringLiteral("tblScene")), 2);
}

TEST_F(SceneListsCommands, RevisingMakesANewVersionInTheLatestRevision) {
    // Scene 7 has 12 eighths and an extra part after its heading.
    const Record scene = addScene(QStringLiteral("7"), 12);
    addScriptPart(scene.uuid(), 2, QStringLiteral("She waits."), 2);
    controller->refreshScenes();

    // With no row selected, MESSAGE85 is shown; before a second revision exists, a selected scene
    // gets MESSAGE87.
    controller->sceneRevise();
    EXPECT_EQ(env.ui.last()->message, Messages::text("MESSAGE85"));

    controller->selectRow(0);
    controller->sceneRevise();
    EXPECT_EQ(env.ui.last()->message, Messages::text("MESSAGE87"));

    const QString pink = addRevision(QStringLiteral("Pink"), 2);
    // The new version takes the latest revision, Pink, keeps 12 eighths and copies the parts in
    // page order. The old version stops being current and moves to the previous list, and revising
    // logs nothing.
    controller->sceneRevise();
    ASSERT_EQ(controller->rows().size(), 1);
    const Record revised = controller->scenes().first();
    EXPECT_NE(revised.uuid(), scene.uuid());
    EXPECT_EQ(revised.text(QStringLiteral("scriptRevisionUUID")), pink);
    EXPECT_EQ(revised.integer(QStringLiteral("scriptedEighths")), 12);
    EXPECT_EQ(controller->selectedRow(), 0);
    EXPECT_EQ(openedScenes.last(), revised.uuid());
    QStringList texts;
    for (const Record& part :
         production().store().select(QStringLiteral("tblScriptPart"), QStringLiteral("sceneUUID = ?"), {revised.uuid()},
                                     QStringLiteral("pageOrder")))
        texts << part.text(QStringLiteral("scriptText"));
    EXPECT_EQ(texts, (QStringList{QStringLiteral("INT. ROOM 7 - DAY"), QStringLiteral("She waits.")}));
    EXPECT_EQ(production().get(QStringLiteral("tblScene"), scene.uuid())->integer(QStringLiteral("currentVersionFlag")),
              0);
    controller->displaySceneList(SceneList::PreviousVersions);
    EXPECT_EQ(sceneNumbers(), QStringList{QStringLiteral("7")});
    EXPECT_EQ(controller->rows().first().state, SceneRowState::PreviousVersion);
    EXPECT_TRUE(eighthsLog().empty());
}

TEST_F(SceneListsCommands, MakingAPreviousVersionCurrentLogsTheChangeInLength) {
    struct Case {
        bool currentIncluded;
        int currentEighths;
        bool chosenIncluded;
        int chosenEighths;
        int changeType;  // 0: no entry
        int eighths;
    };
    // Change types: 1 when the chosen version returns to the script with its eighths; 2 when it
    // was omitted and the current version's eighths leave; 3 for growth and 4 for shrinkage by the
    // difference, so 4 to 10 or 10 to 4 logs 6. Equal lengths log nothing.
    const Case cases[] = {
        {false, 0, true, 9, 1, 9},  // restored into the script
        {true, 7, false, 0, 2, 7},  // the chosen version was omitted
        {true, 4, true, 10, 3, 6},  // grew
        {true, 10, true, 4, 4, 6},  // shrank
        {true, 5, true, 5, 0, 0},   // same length: no entry, still made current
    };
    int index = 0;
    for (const Case& c : cases) {
        open(AppController::Feature, QStringLiteral("Current%1.kestrixss").arg(++index));
        const QString blue = addRevision(QStringLiteral("Blue"), 2);
        const Record chosen = addScene(QStringLiteral("3"), c.chosenEighths, 60, c.chosenIncluded, 0, false);
        const Record current = addScene(QStringLiteral("3"), c.currentEighths, 60, c.currentIncluded, 0, true, blue);
        controller->displaySceneList(SceneList::PreviousVersions);
        controller->selectSceneInList(chosen.uuid());
        ASSERT_TRUE(controller->buttons().enableMakeCurrent);
        env.ui.answerButton(QStringLiteral("YES"));
        controller->makeSceneCurrent();
        EXPECT_EQ(env.ui.last()->title, Messages::text("MESSAGE97TITLE"));
        EXPECT_EQ(env.ui.last()->message, Messages::text("MESSAGE97").arg(QStringLiteral("3")));

        std::vector<LoggedEighths> expected;
        // The entry carries firstRevision, not the Blue revision of the version being replaced.
        if (c.changeType)
            expected.push_back(
                {QStringLiteral("3"), c.changeType, c.eighths, QStringLiteral("M"), QString(), today(), firstRevision});
        EXPECT_EQ(eighthsLog(), expected) << index;
        EXPECT_EQ(
            production().get(QStringLiteral("tblScene"), chosen.uuid())->integer(QStringLiteral("currentVersionFlag")),
            1);
        EXPECT_EQ(
            production().get(QStringLiteral("tblScene"), current.uuid())->integer(QStringLiteral("currentVersionFlag")),
            0);
        // The replaced version is now the first row of the previous list.
        EXPECT_EQ(controller->scenes().first().uuid(), current.uuid());  // now the previous version
    }
}

TEST_F(SceneListsCommands, MakingCurrentAsksFirst) {
    const Record chosen = addScene(QStringLiteral("3"), 2, 60, true, 0, false);
    addScene(QStringLiteral("3"), 5);
    controller->displaySceneList(SceneList::PreviousVersions);
    controller->selectSceneInList(chosen.uuid());
    env.ui.answerButton(QStringLiteral("NO"));
    // NO leaves the chosen version as a previous one and logs nothing.
    controller->makeSceneCurrent();
    EXPECT_EQ(
        production().get(QStringLiteral("tblScene"), chosen.uuid())->integer(QStringLiteral("currentVersionFlag")), 0);
    EXPECT_TRUE(eighthsLog().empty());
}

TEST_F(SceneListsCommands, UpAndDownRenumberTheScriptOrder) {
    for (const char* number : {"1", "2", "3"}) addScene(QString::fromLatin1(number));
    controller->refreshScenes();
    controller->selectRow(0);
    EXPECT_FALSE(controller->buttons().enableUp);
    EXPECT_TRUE(controller->buttons().enableDown);
    // Moving renumbers sortOrder from 1 in display order, and the selection follows the moved
    // scene.
    controller->sceneDown();
    EXPECT_EQ(sceneNumbers(), (QStringList{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_EQ(controller->selectedRow(), 1);
    controller->selectRow(2);
    EXPECT_FALSE(controller->buttons().enableDown);
    controller->sceneUp();
    EXPECT_EQ(sceneNumbers(), (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1")}));

    QStringList stored;
    for (const Record& scene :
         production().store().select(QStringLiteral("tblScene"), {}, {}, QStringLiteral("sortOrder")))
        stored << QStringLiteral("%1:%2")
                      .arg(scene.text(QStringLiteral("sceneNumber")))
                      .arg(scene.integer(QStringLiteral("sortOrder")));
    EXPECT_EQ(stored, (QStringList{QStringLiteral("2:1"), QStringLiteral("3:2"), QStringLiteral("1:3")}));

    // Sorted by another column, the script order cannot be changed.
    controller->sortByColumn(QStringLiteral("set"));
    controller->selectRow(1);
    EXPECT_FALSE(controller->buttons().enableUp);
    EXPECT_FALSE(controller->buttons().enableDown);
    controller->sceneUp();
    controller->sortByColumn(QStringLiteral("sceneNumber"));
    EXPECT_EQ(sceneNumbers(), (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1")}));
}

TEST_F(SceneListsCommands, ScenesForACommercialGetTheirOwnRevisionAndSet) {
    addScene(QStringLiteral("1"));
    const QString day = addMainUnitDay(QStringLiteral("Day 1"), QDate::currentDate());
    controller->refreshScenes();
    // Form answers are the count and then the first number, giving three scenes numbered 20 to 22.
    env.ui.answerForm(std::vector<QString>{QStringLiteral("3"), QStringLiteral("20")});
    controller->menuAddScenesForCommercial();

    EXPECT_EQ(sceneNumbers(),
              (QStringList{QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("21"), QStringLiteral("22")}));
    // They get one new revision titled GENERIC and dated today, plus the UNSPECIFIED set; each
    // logs 1 eighth on today's main unit day.
    const QList<Record> revisions = production().store().select(
        QStringLiteral("tblScriptRevision"), QStringLiteral("title = ?"), {Messages::text("GENERIC")});
    ASSERT_EQ(revisions.size(), 1);
    EXPECT_EQ(revisions[0].text(QStringLiteral("importDate")), today());
    EXPECT_EQ(column(SceneColumn::Set).mid(1), QStringList(3, Messages::text("UNSPECIFIED")));
    EXPECT_EQ(column(SceneColumn::Revision).mid(1), QStringList(3, Messages::text("GENERIC")));
    const QString date = MeasureText::dateStringForTransportingFromDate(QDate::currentDate());
    EXPECT_EQ(eighthsLog(), (std::vector<LoggedEighths>{
                                {QStringLiteral("20"), 1, 1, QStringLiteral("M"), day, date, revisions[0].uuid()},
                                {QStringLiteral("21"), 1, 1, QStringLiteral("M"), day, date, revisions[0].uuid()},
                                {QStringLiteral("22"), 1, 1, QStringLiteral("M"), day, date, revisions[0].uuid()}}));

    // A count that is not a number is refused with a message titled after the command, and no rows
    // are added.
    env.ui.answerForm(std::vector<QString>{QStringLiteral("none"), QStringLiteral("20")});
    controller->menuAddScenesForCommercial();
    EXPECT_EQ(env.ui.last()->title, QStringLiteral("Add Scenes for Commercial"));
    EXPECT_EQ(controller->rows().size(), 4);
}

TEST_F(SceneListsCommands, ScriptButtonsFollowTheUsersPermissions) {
    addScene(QStringLiteral("1"));
    controller->refreshScenes();
    controller->selectRow(0);
    EXPECT_TRUE(controller->buttons().showScriptButtons);

    // A participant holding only an account UUID, once made current, loses the script buttons, and
    // adding a scene or placeholder then adds nothing.
    Record colleague = production().newRecord(QStringLiteral("tblParticipant"));
    colleague.setValue(QStringLiteral("vizirivuDavuroUserUUID"), QStringLiteral("colleague-account"));
    production().insert(colleague);
    env.app.setCurrentUserVizirivuDavuroUserUUID(QStringLiteral("colleague-account"));
    document->setCurrentUserForCurrentProduction();
    EXPECT_FALSE(controller->buttons().showScriptButtons);
    EXPECT_FALSE(controller->buttons().enableDelete);
    env.ui.answerButton(QStringLiteral("YES"));
    controller->sceneAdd();
    controller->addPlaceholderScene();
    EXPECT_EQ(count(QStringLiteral("tblScene")), 1);

    // Only the current list has script buttons.
    env.app.setCurrentUserVizirivuDavuroUserUUID(env.accountUUID);
    document->setCurrentUserForCurrentProduction();
    controller->displaySceneList(SceneList::PreviousVersions);
    EXPECT_FALSE(controller->buttons().showScriptButtons);
    EXPECT_TRUE(controller->buttons().showMakeCurrent);
}

}  // namespace
}  // namespace kestrix
