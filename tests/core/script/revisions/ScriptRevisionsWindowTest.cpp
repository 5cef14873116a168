/*
 * Tests ScriptRevisionsWindowController on scripts imported through the ImportTest fixture.
 * Scripted answers to env.ui stand in for the user's confirmations. The tests cover deleting a
 * revision: which revision may go, what blocks deletion, and how the first version's scene and
 * part records return when the second revision is deleted. They also check how titles, dates,
 * layouts and paper sizes are stored.
 */
#include "../import/ImportTestSupport.h"
#include "app/scenes/SceneQueries.h"
#include "script/revisions/ScriptRevisionsWindowController.h"
#include "ui/Messages.h"

namespace kestrix::test {
namespace {

using namespace Qt::StringLiterals;

class ScriptRevisionsWindowTest : public ImportTest {
protected:
    // Builds a new controller on each call. The lambda reads the importing member at the time the
    // controller asks, so a test can flip the flag between calls.
    ScriptRevisionsWindowController controller() {
        return ScriptRevisionsWindowController(production(), env.ui, episodeUUID(), [this] { return importing; });
    }

    // The first draft has two scenes, and each has a heading and one action line.
    ParsedScript firstScript() {
        return ScriptBuilder()
            .scene(u"1"_s, u"INT. KITCHEN - DAY"_s)
            .action(u"Maren pours the tea."_s)
            .scene(u"2"_s, u"EXT. QUAY - NIGHT"_s)
            .action(u"Rain on the water."_s)
            .build();
    }

    // Scene 1 grows a line, scene 3 is new, scene 2 is as it was.
    ParsedScript secondScript() {
        return ScriptBuilder()
            .scene(u"1"_s, u"INT. KITCHEN - DAY"_s)
            .action(u"Maren pours the tea."_s)
            .action(u"The kettle sings."_s)
            .scene(u"2"_s, u"EXT. QUAY - NIGHT"_s)
            .action(u"Rain on the water."_s)
            .scene(u"3"_s, u"EXT. HARBOUR - NIGHT"_s)
            .action(u"Boats knock together."_s)
            .build();
    }

    // The tests treat the last revision listed for the episode as the one just imported.
    QString lastRevisionUUID() { return production().retainScriptRevisionsForEpisodeUUID(episodeUUID()).last().uuid(); }

    bool importing = false;
};

TEST_F(ScriptRevisionsWindowTest, DeletingTheOnlyRevisionDeletesItsScenes) {
    importScript(firstScript());
    // Queues the answer to the confirmation that deleteRevision asks for.
    env.ui.answerButton(u"YES"_s);
    ASSERT_TRUE(controller().deleteRevision(lastRevisionUUID()));
    EXPECT_EQ(countOf(u"tblScene"_s), 0);
    EXPECT_EQ(countOf(u"tblScriptPart"_s), 0);
    EXPECT_EQ(countOf(u"tblScriptRevision"_s), 0);
}

// The records from the first import are captured before the second import, so the same UUIDs can
// be checked after the second revision is deleted.
TEST_F(ScriptRevisionsWindowTest, DeletingTheSecondRevisionBringsBackTheFirstVersionsUnderTheSceneUUIDs) {
    importScript(firstScript());
    const Record sceneOne = currentScene(u"1"_s);
    const Record sceneTwo = currentScene(u"2"_s);
    // Index 1 is the scene's action line, following its heading.
    const QString firstActionUUID = parts(u"1"_s)[1].uuid();
    // The eighths-change count after the first import. Deleting the second revision must bring it
    // back to exactly this number.
    const int firstEighthsChanges = int(eighthsChanges().size());
    importScript(secondScript());
    ASSERT_EQ(parts(u"1"_s).size(), 3);
    const QString second = lastRevisionUUID();
    // Confirms that the second import did record eighths changes under its revision, so the later
    // check for zero rows proves they were removed.
    ASSERT_GT(countOf(u"tblEighthsChanged"_s, u"scriptRevisionUUID = ?"_s, {second}), 0);

    env.ui.answerButton(u"YES"_s);
    ASSERT_TRUE(controller().deleteRevision(second));

    const Record restored = currentScene(u"1"_s);
    EXPECT_EQ(restored.uuid(), sceneOne.uuid());
    EXPECT_NE(restored.text(u"scriptRevisionUUID"_s), second);
    const QList<Record> restoredParts = parts(u"1"_s);
    ASSERT_EQ(restoredParts.size(), 2);
    // The first draft's own action record comes back with its UUID, not a new copy.
    EXPECT_EQ(restoredParts[1].uuid(), firstActionUUID);
    EXPECT_EQ(currentScene(u"2"_s).uuid(), sceneTwo.uuid());
    // Scene 3 existed only in the second draft, so it has no current version after the deletion.
    EXPECT_FALSE(queries().currentVersionOfScene(u"3"_s));
    EXPECT_EQ(countOf(u"tblEighthsChanged"_s, u"scriptRevisionUUID = ?"_s, {second}), 0);
    EXPECT_EQ(int(eighthsChanges().size()), firstEighthsChanges);
    EXPECT_TRUE(SceneQueries(production()).retainScenesPrevious(episodeUUID()).isEmpty());
}

TEST_F(ScriptRevisionsWindowTest, OnlyTheLatestRevisionGoesAndNotWhileImportingOrInUse) {
    importScript(firstScript());
    const QString first = lastRevisionUUID();
    importScript(secondScript());
    const QString second = lastRevisionUUID();
    // The first revision is no longer the latest, so it cannot be deleted.
    EXPECT_FALSE(controller().canDelete(first));
    EXPECT_FALSE(controller().deleteRevision(first));
    importing = true;
    EXPECT_FALSE(controller().deleteRevision(second));
    importing = false;

    // Linking a shot to scene 3 makes the latest revision in use, so deleting it is refused even
    // after YES. The alert names the scene and its shots.
    Record shot = production().newRecord(u"tblShot"_s);
    production().insert(shot);
    Record link = production().newRecord(u"tblShotScene"_s);
    link.setValue(u"shotUUID"_s, shot.uuid());
    link.setValue(u"sceneUUID"_s, currentScene(u"3"_s).uuid());
    production().insert(link);
    env.ui.answerButton(u"YES"_s);
    EXPECT_FALSE(controller().deleteRevision(second));
    EXPECT_TRUE(env.ui.last()->message.contains(u"Scene 3: shots"_s));
    EXPECT_EQ(countOf(u"tblScriptRevision"_s), 2);

    // The shot link is still in place when NO is answered.
    env.ui.answerButton(u"NO"_s);
    EXPECT_FALSE(controller().deleteRevision(second));
}

TEST_F(ScriptRevisionsWindowTest, TitlesAreUpperCaseAndNeverEmptyAndDatesAreChecked) {
    importScript(firstScript());
    const QString uuid = lastRevisionUUID();
    // The title is trimmed and upper-cased before it is stored. A blank title is refused with
    // MESSAGE1002.
    ASSERT_TRUE(controller().setTitle(uuid, u" blue revision "_s));
    EXPECT_EQ(production().get(u"tblScriptRevision"_s, uuid)->text(u"title"_s), u"BLUE REVISION"_s);
    EXPECT_FALSE(controller().setTitle(uuid, u"  "_s));
    EXPECT_EQ(env.ui.last()->message, Messages::text("MESSAGE1002"));
    // The date is given as year-month-day and stored as month/day/year: "2025-04-01" becomes
    // "04/01/2025". An invalid date is refused and the stored value is left unchanged.
    ASSERT_TRUE(controller().setRevisionDate(uuid, u"2025-04-01"_s));
    EXPECT_EQ(production().get(u"tblScriptRevision"_s, uuid)->text(u"revisionDate"_s), u"04/01/2025"_s);
    EXPECT_FALSE(controller().setRevisionDate(uuid, u"31/31/2025"_s));
    EXPECT_EQ(production().get(u"tblScriptRevision"_s, uuid)->text(u"revisionDate"_s), u"04/01/2025"_s);
}

// Each call builds a new controller, so the layout and paper size must be kept in the production,
// not in the controller. The expected lines per page are TIGHT 57, VERY TIGHT 59 and NORMAL 54. An
// unknown layout or paper size is refused, and "a4" is stored as "A4".
TEST_F(ScriptRevisionsWindowTest, TheLayoutSetsTheLinesPerPage) {
    const std::pair<const char*, int> layouts[] = {{"TIGHT", 57}, {"VERY TIGHT", 59}, {"NORMAL", 54}};
    for (const auto& [layout, lines] : layouts) {
        ASSERT_TRUE(controller().setLayout(QString::fromLatin1(layout)));
        EXPECT_EQ(controller().linesPerPage(), lines) << layout;
        EXPECT_EQ(controller().layout(), QString::fromLatin1(layout));
    }
    EXPECT_FALSE(controller().setLayout(u"LOOSE"_s));
    EXPECT_TRUE(controller().setPaperSize(u"a4"_s));
    EXPECT_EQ(controller().paperSize(), u"A4"_s);
    EXPECT_FALSE(controller().setPaperSize(u"TABLOID"_s));
}

}  // namespace
}  // namespace kestrix::test
