#include "SceneWindowFixture.h"
#include "script/scene/SceneBreakdown.h"

namespace kestrix::test {
namespace {

using namespace Qt::StringLiterals;

class SceneBreakdownTest : public SceneWindowFixture {
protected:
    QString department(const QString& title) { return SceneBreakdown(production(), env.ui, {}).departmentTitled(title)->uuid(); }
};

TEST_F(SceneBreakdownTest, AnEntryIsSplitAtCommasUnlessItIsOneElement) {
    const Record scene = addScene(u"5"_s);
    SceneBreakdown breakdown(production(), env.ui, scene.uuid());
    ASSERT_TRUE(breakdown.addElements(u"gun, badge,, holster"_s, {department(u"Art"_s)}));
    production().setSettingValue(u"Y"_s, u"KESTRIXSaveMultipleItemsAsOneElement"_s);
    ASSERT_TRUE(breakdown.addElements(u" Gun, badge "_s, {department(u"Art"_s)}));
    ASSERT_TRUE(breakdown.addElements(u"GUN"_s, {department(u"Art"_s)}));  // the same element, ignoring case
    const QList<SceneBreakdown::Department> departments = breakdown.departments();
    ASSERT_EQ(departments.size(), 1);
    EXPECT_EQ(departments[0].elements, (QStringList{u"gun"_s, u"badge"_s, u"holster"_s, u"Gun, badge"_s}));
    EXPECT_EQ(count(u"tblStripScene"_s, u"sceneUUID = ?"_s, {scene.uuid()}), 1);  // the strip its first item made
}

TEST_F(SceneBreakdownTest, EmptyEntriesAndMissingDepartmentsAreRefused) {
    const Record scene = addScene(u"5"_s);
    SceneBreakdown breakdown(production(), env.ui, scene.uuid());
    EXPECT_FALSE(breakdown.addElements(u" , "_s, {department(u"Art"_s)}));
    EXPECT_EQ(env.ui.last()->message, u"Please enter the element."_s);
    EXPECT_FALSE(breakdown.addElements(u"gun"_s, {}));
    EXPECT_EQ(env.ui.last()->message, u"Please select at least one department."_s);
    EXPECT_EQ(count(u"tblElement"_s), 0);
    EXPECT_EQ(count(u"tblStrip"_s), 0);
}

TEST_F(SceneBreakdownTest, DeletionsAskAndDepartmentsGoFromThisOrEveryScene) {
    const Record one = addScene(u"1"_s);
    const Record two = addScene(u"2"_s);
    for (const Record& scene : {one, two})
        SceneBreakdown(production(), env.ui, scene.uuid()).addElements(u"net"_s, {department(u"Art"_s)});
    SceneBreakdown breakdown(production(), env.ui, one.uuid());
    env.ui.answerButton(u"No"_s);
    EXPECT_FALSE(breakdown.deleteElement(department(u"Art"_s), u" NET "_s));
    env.ui.answerButton(u"Yes"_s);
    EXPECT_TRUE(breakdown.deleteElement(department(u"Art"_s), u" NET "_s));
    EXPECT_EQ(breakdown.departments()[0].elements, QStringList());
    env.ui.answerButton(u"Cancel"_s);
    EXPECT_FALSE(breakdown.deleteDepartment(department(u"Art"_s)));
    env.ui.answerButton(u"All Scenes"_s);
    EXPECT_TRUE(breakdown.deleteDepartment(department(u"Art"_s)));
    EXPECT_EQ(count(u"tblStripDepartment"_s), 0);
}

TEST_F(SceneBreakdownTest, CharactersAreAddedByHandAndRemovedAfterAsking) {
    const Record scene = addScene(u"5"_s);
    Record character = production().newRecord(u"tblCharacter"_s);
    character.setValue(u"characterName"_s, u"MAREN"_s);
    production().insert(character);
    SceneBreakdown breakdown(production(), env.ui, scene.uuid());
    EXPECT_FALSE(breakdown.addCharacter(u"NOBODY"_s));
    ASSERT_TRUE(breakdown.addCharacter(u"maren"_s));
    const QList<Record> links = production().store().select(u"tblCharacterInScene"_s);
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links[0].integer(u"characterInSceneType"_s), 3);
    env.ui.answerButton(u"YES"_s);
    ASSERT_TRUE(breakdown.removeCharacter(u"MAREN"_s));
    EXPECT_EQ(count(u"tblCharacterInScene"_s), 0);
}

}  // namespace
}  // namespace kestrix::test
