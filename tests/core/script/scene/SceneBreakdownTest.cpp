/*
 * Tests SceneBreakdown and EditElementViewController on scene 5, which has one action part and a
 * production character MAREN. The tests cover how typed entries become elements, what is refused,
 * how deletions ask before acting, how characters are added and removed by hand, how an element
 * read from selected script text is tied to that text, and how an element is edited. They check
 * the results through breakdown.departments() and the stored tables.
 */
#include "SceneWindowFixture.h"
#include "script/scene/EditElementViewController.h"
#include "script/scene/SceneBreakdown.h"

namespace kestrix::test {
namespace {

using namespace Qt::StringLiterals;

class SceneBreakdownTest : public SceneWindowFixture {
protected:
    // Looks up a department by title with a breakdown that has no scene, and dereferences the
    // result. The title must therefore be found.
    QString department(const QString& title) { return SceneBreakdown(production(), env.ui, {}).departmentTitled(title)->uuid(); }

    // Scene 5 with MAREN in it, read from the scene's action part.
    void SetUp() override {
        // The base SetUp runs first so that production() is ready before records are added.
        SceneWindowFixture::SetUp();
        scene.emplace(addScene(u"5"_s));
        action.emplace(addScriptPart(scene->uuid(), 2, u"Maren loads the old revolver."_s, 2));
        Record character = production().newRecord(u"tblCharacter"_s);
        character.setValue(u"characterName"_s, u"MAREN"_s);
        production().insert(character);
        maren = character.uuid();
    }

    // Builds a selection of the given words in the action part, from their offset and length. For
    // "old revolver" in "Maren loads the old revolver." the offset is 16 and the length is 12.
    // Text that is not present would give an offset of -1.
    SceneBreakdown::ScriptSelection words(const QString& text) {
        return {action->uuid(), int(action->text(u"scriptText"_s).indexOf(text)), int(text.size())};
    }

    std::optional<Record> scene, action;
    QString maren;
};

// "gun, badge,, holster" is split into three elements, and the empty piece between the two commas
// is dropped. After the setting is "Y", " Gun, badge " is kept whole and trimmed. "GUN" matches
// the existing "gun" and adds nothing.
TEST_F(SceneBreakdownTest, AnEntryIsSplitAtCommasUnlessItIsOneElement) {
    SceneBreakdown breakdown(production(), env.ui, scene->uuid());
    ASSERT_TRUE(breakdown.addElements(u"gun, badge,, holster"_s, {department(u"Art"_s)}));
    production().setSettingValue(u"Y"_s, u"KESTRIXSaveMultipleItemsAsOneElement"_s);
    ASSERT_TRUE(breakdown.addElements(u" Gun, badge "_s, {department(u"Art"_s)}));
    ASSERT_TRUE(breakdown.addElements(u"GUN"_s, {department(u"Art"_s)}));  // the same element, ignoring case
    const QList<SceneBreakdown::Department> departments = breakdown.departments();
    ASSERT_EQ(departments.size(), 1);
    EXPECT_EQ(departments[0].elements, (QStringList{u"gun"_s, u"badge"_s, u"holster"_s, u"Gun, badge"_s}));
    // Only one strip-scene row exists for the scene, even though several elements were added.
    EXPECT_EQ(count(u"tblStripScene"_s, u"sceneUUID = ?"_s, {scene->uuid()}), 1);  // the strip its first item made
}

TEST_F(SceneBreakdownTest, EmptyEntriesAndMissingDepartmentsAreRefused) {
    SceneBreakdown breakdown(production(), env.ui, scene->uuid());
    // The entry " , " splits into only empty pieces, so it is refused. An entry with no
    // departments is refused too, and neither refusal writes an element or a strip.
    EXPECT_FALSE(breakdown.addElements(u" , "_s, {department(u"Art"_s)}));
    EXPECT_EQ(env.ui.last()->message, u"Please enter the element."_s);
    EXPECT_FALSE(breakdown.addElements(u"gun"_s, {}));
    EXPECT_EQ(env.ui.last()->message, u"Please select at least one department."_s);
    EXPECT_EQ(count(u"tblElement"_s), 0);
    EXPECT_EQ(count(u"tblStrip"_s), 0);
}

// Both scenes get a "net" element, so deleting the department from "All Scenes" can be checked
// across scenes.
TEST_F(SceneBreakdownTest, DeletionsAskAndDepartmentsGoFromThisOrEveryScene) {
    const Record one = addScene(u"1"_s);
    const Record two = addScene(u"2"_s);
    for (const Record& scene : {one, two})
        SceneBreakdown(production(), env.ui, scene.uuid()).addElements(u"net"_s, {department(u"Art"_s)});
    SceneBreakdown breakdown(production(), env.ui, one.uuid());
    env.ui.answerButton(u"No"_s);
    // The name " NET " still matches "net", so trimming and letter case don't matter. Only the
    // "No" answer stops the deletion.
    EXPECT_FALSE(breakdown.deleteElement(department(u"Art"_s), u" NET "_s));
    env.ui.answerButton(u"Yes"_s);
    EXPECT_TRUE(breakdown.deleteElement(department(u"Art"_s), u" NET "_s));
    EXPECT_EQ(breakdown.departments()[0].elements, QStringList());
    env.ui.answerButton(u"Cancel"_s);
    EXPECT_FALSE(breakdown.deleteDepartment(department(u"Art"_s)));
    // "All Scenes" removes the department everywhere, which leaves no strip-department rows.
    env.ui.answerButton(u"All Scenes"_s);
    EXPECT_TRUE(breakdown.deleteDepartment(department(u"Art"_s)));
    EXPECT_EQ(count(u"tblStripDepartment"_s), 0);
}

TEST_F(SceneBreakdownTest, CharactersAreAddedByHandAndRemovedAfterAsking) {
    SceneBreakdown breakdown(production(), env.ui, scene->uuid());
    // A name with no production character is refused. "maren" matches MAREN without regard to
    // letter case.
    EXPECT_FALSE(breakdown.addCharacter(u"NOBODY"_s));
    ASSERT_TRUE(breakdown.addCharacter(u"maren"_s));
    const QList<Record> links = production().store().select(u"tblCharacterInScene"_s);
    ASSERT_EQ(links.size(), 1);
    // The test expects type 3 for a character added by hand.
    EXPECT_EQ(links[0].integer(u"characterInSceneType"_s), 3);
    env.ui.answerButton(u"YES"_s);
    ASSERT_TRUE(breakdown.removeCharacter(u"MAREN"_s));
    EXPECT_EQ(count(u"tblCharacterInScene"_s), 0);
}

// The character must be in the scene before an element can name it. The second identical add still
// returns true but adds nothing.
TEST_F(SceneBreakdownTest, AnElementReadFromSelectedScriptTextIsTiedToThatText) {
    SceneBreakdown breakdown(production(), env.ui, scene->uuid());
    ASSERT_TRUE(breakdown.addCharacter(u"MAREN"_s));
    ASSERT_TRUE(breakdown.addElements(u"old revolver"_s, {department(u"Art"_s)}, maren, std::nullopt,
                                      words(u"old revolver"_s)));
    ASSERT_TRUE(breakdown.addElements(u"old revolver"_s, {department(u"Art"_s)}, maren, std::nullopt,
                                      words(u"old revolver"_s)));  // once only
    EXPECT_EQ(breakdown.departments()[0].elements, QStringList{u"old revolver (MAREN)"_s});
    const QList<Record> tied = production().store().select(u"tblElementScriptPart"_s);
    ASSERT_EQ(tied.size(), 1);
    EXPECT_EQ(tied[0].text(u"scriptPartUUID"_s), action->uuid());
    EXPECT_EQ(tied[0].text(u"selectedText"_s), u"old revolver"_s);
    // This is the offset that words() found: 16 for "old revolver".
    EXPECT_EQ(tied[0].integer(u"rangeLocation"_s), 16);
    const QList<Record> selections = production().store().select(u"tblStripScriptPartSelection"_s);
    ASSERT_EQ(selections.size(), 1);
    EXPECT_EQ(selections[0].text(u"selectedText"_s), u"old revolver"_s);
    EXPECT_EQ(count(u"tblStripScriptPart"_s), 1);

    // A selection in an unknown script part is refused, and no element is created.
    EXPECT_FALSE(breakdown.addElements(u"gun"_s, {department(u"Art"_s)}, {}, std::nullopt, {u"elsewhere"_s, 0, 3}));
    EXPECT_EQ(count(u"tblElement"_s), 1);
}

// The refusals cover a blank title, a title that another element of Art already has (" HOLSTER "
// matches "holster"), and a character who is not in the scene. After them the list of elements is
// unchanged.
TEST_F(SceneBreakdownTest, AnElementIsEditedForEveryScenePerSceneNotesAndCharacterStayHere) {
    SceneBreakdown breakdown(production(), env.ui, scene->uuid());
    ASSERT_TRUE(breakdown.addCharacter(u"MAREN"_s));
    ASSERT_TRUE(breakdown.addElements(u"revolver, holster"_s, {department(u"Art"_s)}));
    const QString revolver = breakdown.departments()[0].links[0];
    EditElementViewController edit(production(), env.ui, revolver);
    EXPECT_EQ(edit.title(), u"revolver"_s);
    EXPECT_EQ(edit.characterNames(), QStringList{u"MAREN"_s});

    struct Refusal {
        QString title, character, message;
    };
    for (const Refusal& refused : {Refusal{u"  "_s, {}, u"Please enter the element."_s},
                                   Refusal{u" HOLSTER "_s, {}, u"HOLSTER is already an element of Art."_s},
                                   Refusal{u"Colt"_s, u"JONAS"_s, u"JONAS is not in this scene."_s}}) {
        EXPECT_FALSE(edit.save(refused.title, {}, {}, refused.character));
        EXPECT_EQ(env.ui.last()->message, refused.message);
    }
    EXPECT_EQ(breakdown.departments()[0].elements, (QStringList{u"revolver"_s, u"holster"_s}));

    int saved = 0, cancelled = 0;
    QObject::connect(&edit, &EditElementViewController::editElementViewDidSave, [&] { ++saved; });
    QObject::connect(&edit, &EditElementViewController::editElementViewWantsToCancel, [&] { ++cancelled; });
    // The title is trimmed and the character name is matched and stored in upper case. The element
    // is listed as "Colt revolver (MAREN)". A new controller then reads back the saved
    // description, notes and character.
    ASSERT_TRUE(edit.save(u" Colt revolver "_s, u"Six rounds"_s, u"Loaded with blanks"_s, u"maren"_s));
    edit.cancel();
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(breakdown.departments()[0].elements, (QStringList{u"Colt revolver (MAREN)"_s, u"holster"_s}));
    const EditElementViewController again(production(), env.ui, revolver);
    EXPECT_EQ(again.description(), u"Six rounds"_s);
    EXPECT_EQ(again.notes(), u"Loaded with blanks"_s);
    EXPECT_EQ(again.characterName(), u"MAREN"_s);
}

}  // namespace
}  // namespace kestrix::test
