/*
 * Tests SceneScriptParts and SceneNotes on scenes made by SceneWindowFixture. The tests check that
 * adding, moving and deleting parts keeps page orders consecutive and the scene's scripted
 * eighths. They check that a part with action notes is kept and the alert names the shot's day and
 * slate. They also check that the owed-shots flag on the scene follows whether any owed-shots note
 * remains.
 */
#include "SceneWindowFixture.h"
#include "script/scene/SceneNotes.h"
#include "script/scene/SceneScriptParts.h"

namespace kestrix::test {
namespace {

using namespace Qt::StringLiterals;

class SceneScriptPartsTest : public SceneWindowFixture {
protected:
    // Renders each part as "pageOrder:scriptText" so that order and content are compared in one
    // list.
    QStringList texts(const SceneScriptParts& parts) {
        QStringList list;
        for (const Record& part : parts.parts())
            list << QStringLiteral("%1:%2").arg(part.integer(QStringLiteral("pageOrder"))).arg(part.text(QStringLiteral("scriptText")));
        return list;
    }
};

// Index 0 is the scene's heading. Each add goes after the given index and returns the new part's
// index, so "Rain." lands at 1 and "Go home." at 2. The character "maren" is stored as MAREN.
// Moving the last part up swaps it with "Rain.", and moving the last part down is refused. The
// scripted eighths stay at 8 after the deletion.
TEST_F(SceneScriptPartsTest, AddMoveAndDeleteKeepPageOrdersConsecutiveAndTheLength) {
    const Record scene = addScene(QStringLiteral("5"), 8);
    SceneScriptParts parts(production(), env.ui, scene.uuid());
    EXPECT_EQ(parts.addScriptPart(0, 2, QStringLiteral("Rain.")), 1);
    EXPECT_EQ(parts.addScriptPart(1, 3, QStringLiteral("Go home."), QStringLiteral("maren")), 2);
    EXPECT_EQ(parts.parts()[2].text(QStringLiteral("character")), QStringLiteral("MAREN"));
    EXPECT_GT(parts.parts()[2].integer(QStringLiteral("lines")), 0);
    ASSERT_TRUE(parts.scriptPartUp(2));
    EXPECT_EQ(texts(parts), (QStringList{u"1:INT. ROOM 5 - DAY"_s, u"2:Go home."_s, u"3:Rain."_s}));
    EXPECT_FALSE(parts.scriptPartDown(2));
    ASSERT_TRUE(parts.deleteScriptPart(1));
    EXPECT_EQ(texts(parts), (QStringList{u"1:INT. ROOM 5 - DAY"_s, u"2:Rain."_s}));
    EXPECT_EQ(stored(scene).integer(QStringLiteral("scriptedEighths")), 8);
}

// The action note ties the part to a shot on Day 2 with slate 14. The deletion is refused, the
// alert names that setup, and the heading and part both remain.
TEST_F(SceneScriptPartsTest, APartCarryingNotesIsNotDeletedAndTheAlertNamesTheSetup) {
    const Record scene = addScene(QStringLiteral("5"));
    SceneScriptParts parts(production(), env.ui, scene.uuid());
    parts.addScriptPart(0, 2, QStringLiteral("Rain."));
    const QString day = addMainUnitDay(QStringLiteral("Day 2"), QDate(2025, 3, 4));
    Record shot = production().newRecord(QStringLiteral("tblShot"));
    shot.setValue(QStringLiteral("stripBoardDayUUID"), day);
    shot.setValue(QStringLiteral("slates"), QStringLiteral("14"));
    production().insert(shot);
    Record note = production().newRecord(QStringLiteral("tblActionNote"));
    note.setValue(QStringLiteral("scriptPartUUID"), parts.parts()[1].uuid());
    note.setValue(QStringLiteral("shotUUID"), shot.uuid());
    production().insert(note);

    EXPECT_FALSE(parts.deleteScriptPart(1));
    EXPECT_TRUE(env.ui.last()->message.contains(QStringLiteral("Day 2 slate 14")));
    EXPECT_EQ(parts.parts().size(), 2);
}

// A blank note is refused. The editor note does not affect the flag. After the owed note is
// deleted on "Yes", the flag returns to 0 and only the editor note is left.
TEST_F(SceneScriptPartsTest, TheOwedShotsFlagFollowsTheOwedNotes) {
    const Record scene = addScene(QStringLiteral("5"));
    SceneNotes notes(production(), env.ui, scene.uuid());
    EXPECT_FALSE(notes.addNote(SceneNoteType::OwedShots, QStringLiteral("  ")));
    const std::optional<Record> owed = notes.addNote(SceneNoteType::OwedShots, QStringLiteral("Insert of the key"));
    ASSERT_TRUE(owed);
    notes.addNote(SceneNoteType::Editor, QStringLiteral("Use take 3"));
    EXPECT_EQ(stored(scene).integer(QStringLiteral("oweInsertsFlag")), 1);
    env.ui.answerButton(QStringLiteral("No"));
    EXPECT_FALSE(notes.deleteNote(owed->uuid()));
    env.ui.answerButton(QStringLiteral("Yes"));
    ASSERT_TRUE(notes.deleteNote(owed->uuid()));
    EXPECT_EQ(stored(scene).integer(QStringLiteral("oweInsertsFlag")), 0);
    EXPECT_EQ(notes.allNotes().size(), 1);
}

}  // namespace
}  // namespace kestrix::test
