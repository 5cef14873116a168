/*
 * Checks how SceneListsController turns scene records into list rows: the colour state of each
 * row, the text of each column, sorting by a column, the selection kept across a sort, the
 * previous-versions list and the totals after a credit. Each test builds records with the fixture
 * helpers and then calls refreshScenes, displaySceneList or posts a notification. The controller
 * shows the new records only after one of these calls. Rows are read back in display order and
 * compared with tables of expected values.
 */
#include "SceneListsFixture.h"
#include "model/SettingsKeys.h"
#include "ui/NotificationNames.h"

namespace kestrix {
namespace {

class SceneListsDisplay : public test::SceneListsFixture {
protected:
    // Inserts a lookup record that has a title and a sort order into the named table. Its uuid is
    // returned so that a scene column can point at it.
    QString titled(const char* table, const QString& title, int sortOrder = 0) {
        Record record = production().newRecord(QString::fromLatin1(table));
        record.setValue(QStringLiteral("title"), title);
        record.setValue(QStringLiteral("sortOrder"), sortOrder);
        production().insert(record);
        return record.uuid();
    }
    // Saves the scene at once, so the value is in the production before the next refreshScenes
    // reads it.
    void set(Record& scene, const char* column, const QVariant& value) {
        scene.setValue(QString::fromLatin1(column), value);
        production().save(scene);
    }
};

// Every scene is scripted at 8 eighths and 60 seconds, so a credit of 8 eighths and 60 seconds
// completes it. Scenes added without a sort order get 1, 2, 3 and so on, so row n holds cases[n].
TEST_F(SceneListsDisplay, RowColoursTellInclusionShotsAndCredits) {
    struct Case {
        bool included;
        bool shot;
        int eighths;
        double seconds;
        bool complete;
        SceneRowState state;
    };
    // The first case shows that an excluded scene is NotIncluded even when fully credited. The
    // second shows that a shot with no credit gives ShotNotCredited. The last, with neither a shot
    // nor a credit, stays Plain.
    const Case cases[] = {
        {false, true, 8, 60, true, SceneRowState::NotIncluded},
        {true, true, 0, 0, false, SceneRowState::ShotNotCredited},
        {true, true, 0, 30, false, SceneRowState::PartlyCredited},  // seconds without eighths
        {true, false, 0, 30, false, SceneRowState::PartlyCredited},
        {true, true, 4, 0, false, SceneRowState::PartlyCredited},
        {true, true, 8, 60, true, SceneRowState::FullyCredited},
        {true, false, 0, 0, false, SceneRowState::Plain},
    };
    const QString day = addMainUnitDay(QStringLiteral("Day 1"), QDate::currentDate());
    int number = 0;
    for (const Case& c : cases) {
        Record scene = addScene(QString::number(++number), 8, 60, c.included);
        if (c.shot) addShot(scene.uuid());
        // No credit record is written when both amounts are zero, so zero cases have a shot at
        // most.
        if (c.eighths || c.seconds) credit(scene, day, c.eighths, c.seconds, c.complete);
    }
    controller->refreshScenes();
    ASSERT_EQ(controller->rows().size(), int(std::size(cases)));
    for (int row = 0; row < controller->rows().size(); ++row)
        EXPECT_EQ(controller->rows()[row].state, cases[row].state) << "row " << row;
}

TEST_F(SceneListsDisplay, ColumnsShowPagesTimesAndTitles) {
    // Scripted at 10 eighths and 90 seconds, which reads "1 2/8" and "1:30".
    Record credited = addScene(QStringLiteral("12"), 10, 90);
    set(credited, "sceneLocationUUID", titled("tblSceneLocation", QStringLiteral("KITCHEN")));
    set(credited, "intExtUUID", titled("tblIntExt", QStringLiteral("INT.")));
    set(credited, "dayNightUUID", titled("tblDayNight", QStringLiteral("NIGHT")));
    set(credited, "act", QStringLiteral("2"));
    set(credited, "scriptDay", QStringLiteral("D3"));
    set(credited, "slug", QStringLiteral("Anna burns the letter"));
    const QString day = addMainUnitDay(QStringLiteral("Day 3"), QDate::currentDate());
    // The two credits add up to 4 + 0 = 4 eighths, which leaves 10 - 4 = 6 eighths. They also add
    // 60.5 + 40.2 = 100.7 seconds, shown as "1:40", against 90 estimated, so the variance is
    // "0:10".
    credit(credited, day, 4, 60.5, false);
    // Only this complete credit writes its day to the scene, and that day fills DayCredited.
    credit(credited, day, 0, 40.2, true);
    const Record uncredited = addScene(QStringLiteral("13"), 3, 45);
    controller->refreshScenes();

    const SceneListRow& row = controller->rows()[0];
    const std::pair<SceneColumn, const char*> expected[] = {
        {SceneColumn::SceneNumber, "12"},
        {SceneColumn::Scene, "INT. ROOM 12 - DAY"},
        {SceneColumn::Revision, "White"},
        {SceneColumn::Set, "KITCHEN"},
        {SceneColumn::IntExt, "INT."},
        {SceneColumn::DayNight, "NIGHT"},
        {SceneColumn::Act, "2"},
        {SceneColumn::ContinuityDay, "D3"},
        {SceneColumn::ScriptedPages, "1 2/8"},
        {SceneColumn::CreditedPages, "4/8"},
        {SceneColumn::RemainingPages, "6/8"},
        {SceneColumn::DayCredited, "Day 3-Main Unit"},
        {SceneColumn::Ert, "1:30"},
        {SceneColumn::Art, "1:40"},
        {SceneColumn::Variance, "0:10"},
        {SceneColumn::Slug, "Anna burns the letter"},
    };
    for (const auto& [column, text] : expected)
        EXPECT_EQ(row.text(column), QString::fromLatin1(text)) << SceneColumns::identifier(column).toStdString();

    const SceneListRow& other = controller->rows()[1];
    EXPECT_EQ(other.sceneUUID, uncredited.uuid());
    EXPECT_EQ(other.text(SceneColumn::Set), QStringLiteral("INT. ROOM 13 - DAY"));  // no set: the heading
    // An uncredited scene shows zero variance and no credited day.
    EXPECT_EQ(other.text(SceneColumn::Variance), QStringLiteral("0:00"));
    EXPECT_EQ(other.text(SceneColumn::DayCredited), QString());
}

TEST_F(SceneListsDisplay, SortingByAColumnFallsBackToTheScriptOrder) {
    const QString interior = titled("tblIntExt", QStringLiteral("INT."));
    const QString exterior = titled("tblIntExt", QStringLiteral("EXT."));
    const QString day = titled("tblDayNight", QStringLiteral("DAY"), 1);
    const QString night = titled("tblDayNight", QStringLiteral("NIGHT"), 2);
    struct Planned {
        const char* number;
        int sortOrder;
        QString intExt;
        QString dayNight;
        const char* scriptDay;
    };
    // "2" and "2A" share sort order 2, and "1" and "2A" share script day D2, so the sort column
    // alone can't order them.
    const Planned planned[] = {
        {"10", 3, interior, day, "D10"},
        {"2A", 2, exterior, night, "D2"},
        {"2", 2, interior, night, "D1"},
        {"1", 1, exterior, day, "D2"},
    };
    for (const Planned& plan : planned) {
        Record scene = addScene(QString::fromLatin1(plan.number), 8, 60, true, plan.sortOrder);
        set(scene, "intExtUUID", plan.intExt);
        set(scene, "dayNightUUID", plan.dayNight);
        set(scene, "scriptDay", QString::fromLatin1(plan.scriptDay));
    }
    controller->refreshScenes();
    struct Case {
        const char* identifier;
        QStringList order;
    };
    const Case cases[] = {
        {"sceneNumber", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2A"), QStringLiteral("10")}},
        {"intExt", {QStringLiteral("1"), QStringLiteral("2A"), QStringLiteral("2"), QStringLiteral("10")}},
        {"dayNight", {QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("2A")}},
        {"scriptDay", {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2A"), QStringLiteral("10")}},
        {"slug",
         {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2A"), QStringLiteral("10")}},  // left as it was
    };
    // All sorts run on the same rows, so each one starts from the order the previous sort left.
    for (const Case& c : cases) {
        controller->sortByColumn(QString::fromLatin1(c.identifier));
        EXPECT_EQ(sceneNumbers(), c.order) << c.identifier;
    }
}

TEST_F(SceneListsDisplay, TheSelectionSurvivesASort) {
    // The sort orders put scene 2 first in script order, and neither scene has a set.
    addScene(QStringLiteral("1"), 8, 60, true, 2);
    const Record second = addScene(QStringLiteral("2"), 8, 60, true, 1);
    controller->refreshScenes();
    controller->selectSceneInList(second.uuid());
    controller->sortByColumn(QStringLiteral("set"));
    EXPECT_EQ(controller->selectedScene()->uuid(), second.uuid());
}

// White (import order 1) is the fixture's revision, and Blue comes later. None of these scenes is
// current. Their sort orders 1 to 4 don't match the expected order, so the scene number decides
// and the revision breaks ties.
TEST_F(SceneListsDisplay, PreviousVersionsAreInNaturalSceneNumberOrderThenRevision) {
    const QString blue = addRevision(QStringLiteral("Blue"), 2);
    addScene(QStringLiteral("10"), 8, 60, true, 1, false, blue);
    addScene(QStringLiteral("2"), 8, 60, true, 2, false, blue);
    addScene(QStringLiteral("2"), 8, 60, true, 3, false);
    addScene(QStringLiteral("2A"), 8, 60, true, 4, false);
    controller->displaySceneList(SceneList::PreviousVersions);
    EXPECT_EQ(sceneNumbers(),
              (QStringList{QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2A"), QStringLiteral("10")}));
    EXPECT_EQ(column(SceneColumn::Revision).mid(0, 2), (QStringList{QStringLiteral("White"), QStringLiteral("Blue")}));
}

TEST_F(SceneListsDisplay, TotalsControlNeedsTwoEpisodes) {
    // A feature has a single episode, so a stored choice of tab 1 is reset to 0 by the refresh.
    env.defaults.setValue(QString::fromLatin1(keys::SceneTotalsSelectedTab), 1);
    controller->refreshScenes();
    EXPECT_FALSE(controller->buttons().showTotalsControl);
    EXPECT_EQ(env.defaults.integer(QString::fromLatin1(keys::SceneTotalsSelectedTab)), 0);
}

TEST_F(SceneListsDisplay, ACreditFromTheShootDayRefreshesItsRowAndTheTotals) {
    Record scene = addScene(QStringLiteral("1"), 8, 60);
    controller->refreshScenes();
    int changedRow = -1;
    QObject::connect(controller.get(), &SceneListsController::rowChanged, [&](int row) { changedRow = row; });
    // The credit helper only writes the database. The posted notification is what makes the
    // controller update row 0 and the totals.
    credit(scene, addMainUnitDay(QStringLiteral("Day 1"), QDate::currentDate()), 8, 65, true);
    env.notifications.post(QString::fromLatin1(notifications::SceneCredited), scene.uuid());
    EXPECT_EQ(changedRow, 0);
    EXPECT_EQ(controller->rows()[0].state, SceneRowState::FullyCredited);
    EXPECT_EQ(controller->statistics().creditedEighths, 8);
    // The 65 credited seconds count as actual time.
    EXPECT_EQ(controller->statistics().actualTime, 65);
}

}  // namespace
}  // namespace kestrix
