/*
 * Tests that SceneTakes lists a scene's takes row by row, with regular slates and wild tracks kept
 * apart. A helper inserts a shot, its link to a scene and its takes, so the test can check which
 * rows appear, how their text reads and which UUIDs and window type each row carries.
 */
#include "SceneWindowFixture.h"
#include "script/scene/SceneTakes.h"

namespace kestrix::test {
namespace {

using namespace Qt::StringLiterals;

class SceneTakesTest : public SceneWindowFixture {
protected:
    // Inserts the takes from the highest number down, so a listing in rising order shows that the
    // rows are sorted by take number, not by insertion.
    QString addSetup(const QString& day, const QString& slate, const QString& type, const QString& sceneUUID, int takes) {
        Record shot = production().newRecord(u"tblShot"_s);
        shot.setValue(u"slates"_s, slate);
        shot.setValue(u"shotType"_s, type);
        shot.setValue(u"stripBoardDayUUID"_s, day);
        production().insert(shot);
        Record link = production().newRecord(u"tblShotScene"_s);
        link.setValue(u"shotUUID"_s, shot.uuid());
        link.setValue(u"sceneUUID"_s, sceneUUID);
        production().insert(link);
        for (int number = takes; number >= 1; --number) {
            Record take = production().newRecord(u"tblTake"_s);
            take.setValue(u"shotUUID"_s, shot.uuid());
            take.setValue(u"takeNumber"_s, number);
            production().insert(take);
        }
        return shot.uuid();
    }
};

// Slate 15 belongs to scene 6, so it must not appear. Slate 14 gives one row for each of its two
// takes, and WT1 appears only among the wild tracks. The window shot type is "SHOT" for a regular
// slate and "Wild Track" for a wild track.
TEST_F(SceneTakesTest, SlatesAndWildTracksOfTheSceneAreListedTakeByTakeApart) {
    const Record scene = addScene(u"5"_s);
    const Record other = addScene(u"6"_s);
    const QString day = addMainUnitDay(u"Day 2"_s, QDate(2026, 3, 4));
    const QString slate = addSetup(day, u"14"_s, u"Regular"_s, scene.uuid(), 2);
    addSetup(day, u"WT1"_s, u"Wild Track"_s, scene.uuid(), 1);
    addSetup(day, u"15"_s, u"Regular"_s, other.uuid(), 1);

    const SceneTakes takes(production(), scene.uuid());
    QStringList shown;
    for (const SceneTakes::Row& row : takes.slates()) shown << row.text();
    EXPECT_EQ(shown, (QStringList{u"Day 2 \u00b7 Slate 14 \u00b7 Take 1"_s, u"Day 2 \u00b7 Slate 14 \u00b7 Take 2"_s}));
    const SceneTakes::Row first = takes.slates().first();
    EXPECT_EQ(first.shotUUID, slate);
    EXPECT_EQ(first.stripBoardDayUUID, day);
    EXPECT_EQ(first.windowShotType, u"SHOT"_s);
    ASSERT_EQ(takes.wildTracks().size(), 1);
    EXPECT_EQ(takes.wildTracks()[0].text(), u"Day 2 \u00b7 Wild Track WT1 \u00b7 Take 1"_s);
    EXPECT_EQ(takes.wildTracks()[0].windowShotType, u"Wild Track"_s);
}

}  // namespace
}  // namespace kestrix::test
