/*
 * Checks script comparison at two levels. WordDifference::compare splits two texts into runs of
 * same, removed and added words. ScriptComparisonWindowController sets a scene's current version
 * against its earlier revision part by part. The controller tests import two scripts built with
 * ScriptBuilder and read the controller's parts back, one line each, through shown().
 */
#include "../import/ImportTestSupport.h"
#include "script/compare/ScriptComparisonWindowController.h"
#include "script/compare/WordDifference.h"

namespace kestrix::test {
namespace {

using namespace Qt::StringLiterals;
using Mark = WordDifference::Mark;

struct WordCase {
    const char* before;
    const char* after;
    QList<WordDifference::Run> runs;
};

// Runs ignore differences in whitespace, as the first row shows. A replaced stretch gives its
// Removed run before its Added run, and an empty side yields a single run for the other.
TEST(WordDifference, MarksTheWordsOnlyOneSideHasAndKeepsTheRest) {
    const QList<WordCase> cases = {
        {"the same words", "the  same\nwords", {{Mark::Same, u"the same words"_s}}},
        {"", "new words", {{Mark::Added, u"new words"_s}}},
        {"old words", "", {{Mark::Removed, u"old words"_s}}},
        {"Maren pours the tea.", "Maren pours the coffee slowly.",
         {{Mark::Same, u"Maren pours the"_s}, {Mark::Removed, u"tea."_s}, {Mark::Added, u"coffee slowly."_s}}},
        {"He runs to the door.", "He walks to the door.",
         {{Mark::Same, u"He"_s}, {Mark::Removed, u"runs"_s}, {Mark::Added, u"walks"_s}, {Mark::Same, u"to the door."_s}}},
        {"a b c d", "a c d e", {{Mark::Same, u"a"_s}, {Mark::Removed, u"b"_s}, {Mark::Same, u"c d"_s}, {Mark::Added, u"e"_s}}},
    };
    for (const WordCase& c : cases)
        EXPECT_EQ(WordDifference::compare(QString::fromUtf8(c.before), QString::fromUtf8(c.after)), c.runs)
            << c.before << " -> " << c.after;
}

class ScriptComparisonTest : public ImportTest {
protected:
    ParsedScript firstScript() {
        return ScriptBuilder()
            .scene(u"1"_s, u"INT. KITCHEN - DAY"_s)
            .action(u"Maren pours the tea."_s)
            .dialogue(u"MAREN"_s, u"You're late again."_s)
            .action(u"The clock ticks."_s)
            .scene(u"2"_s, u"EXT. QUAY - NIGHT"_s)
            .action(u"Rain on the water."_s)
            .build();
    }

    // Scene 1: the action reworded, a speech cut, a new speech at the end.
    ParsedScript secondScript() {
        return ScriptBuilder()
            .scene(u"1"_s, u"INT. KITCHEN - DAY"_s)
            .action(u"Maren pours the coffee slowly."_s)
            .action(u"The clock ticks."_s)
            .dialogue(u"JONAS"_s, u"Sorry."_s)
            .scene(u"2"_s, u"EXT. QUAY - NIGHT"_s)
            .action(u"Rain on the water."_s)
            .build();
    }

    // Each line reads "state: cue: text", with the cue only for parts that have a character.
    // markedText wraps removed words in [- -] and added words in {+ +}, as the expected lines
    // show.
    QStringList shown(const ScriptComparisonWindowController& controller) {
        QStringList lines;
        for (const ComparedPart& part : controller.sceneScriptViewController().parts())
            lines << SceneScriptViewController::stateName(part.state) + u": "_s +
                         (part.character.isEmpty() ? QString() : SceneScriptViewController::cueText(part) + u": "_s) +
                         SceneScriptViewController::markedText(part);
        return lines;
    }

    // Titles the episode's revisions in the order the production returns them, the first WHITE and
    // the second BLUE, so versions and status text carry those names.
    void renameRevisions() {
        const QList<Record> revisions = production().retainScriptRevisionsForEpisodeUUID(episodeUUID());
        const QStringList titles{u"WHITE"_s, u"BLUE"_s};
        for (int i = 0; i < revisions.size(); ++i) {
            Record revision = revisions[i];
            revision.setValue(u"title"_s, titles.value(i));
            production().save(revision);
        }
    }
};

TEST_F(ScriptComparisonTest, TheSceneNowIsSetAgainstItsPreviousVersionPartByPart) {
    importScript(firstScript());
    importScript(secondScript());
    renameRevisions();
    const ScriptComparisonWindowController controller(production(), currentScene(u"1"_s).uuid());
    EXPECT_EQ(controller.windowTitle(), u"1 - Script Changes"_s);
    // One earlier version exists: the revision from the first import.
    ASSERT_EQ(controller.versions().size(), 1);
    EXPECT_EQ(controller.versions()[0].revisionTitle, u"WHITE"_s);
    // The reworded action is changed, MAREN's cut speech removed and JONAS's new speech added. The
    // heading and the clock action are the same in both versions.
    EXPECT_EQ(shown(controller),
              (QStringList{u"same: INT. KITCHEN - DAY"_s, u"changed: Maren pours the [-tea.-] {+coffee slowly.+}"_s,
                           u"removed: MAREN: [-You're late again.-]"_s, u"same: The clock ticks."_s,
                           u"added: JONAS: {+Sorry.+}"_s}));
    // The status counts parts by state: one each changed, added and removed.
    EXPECT_EQ(controller.statusText(), u"BLUE against WHITE: 1 changed, 1 added, 1 removed"_s);
}

TEST_F(ScriptComparisonTest, ASceneWithoutEarlierVersionShowsItsScriptUnmarked) {
    importScript(firstScript());
    importScript(secondScript());
    const ScriptComparisonWindowController unchanged(production(), currentScene(u"2"_s).uuid());
    // Scene 2 is identical in both imports, so the controller reports no earlier version and shows
    // every part as same.
    EXPECT_FALSE(unchanged.hasEarlierVersion());
    EXPECT_EQ(unchanged.statusText(), u"Scene 2 has no earlier version."_s);
    EXPECT_EQ(shown(unchanged), (QStringList{u"same: EXT. QUAY - NIGHT"_s, u"same: Rain on the water."_s}));
}

TEST_F(ScriptComparisonTest, AChangedCueIsShownWithTheEarlierOne) {
    importScript(ScriptBuilder().scene(u"1"_s, u"INT. HALL - DAY"_s).dialogue(u"MAREN"_s, u"Who is there?"_s).build());
    importScript(ScriptBuilder().scene(u"1"_s, u"INT. HALL - DAY"_s).dialogue(u"JONAS"_s, u"Who is there?"_s).build());
    const ScriptComparisonWindowController controller(production(), currentScene(u"1"_s).uuid());
    // Only the cue differs, so the part is changed and shows the new cue with the earlier one,
    // while its speech stays unmarked.
    EXPECT_EQ(shown(controller), (QStringList{u"same: INT. HALL - DAY"_s, u"changed: JONAS (was MAREN): Who is there?"_s}));
}

}  // namespace
}  // namespace kestrix::test
