/*
 * Checks the dialogue notes of a script part. DialogueNotesController stores inserted, alternate,
 * omitted and action notes from a selection of a speech, together with their takes, and edits and
 * removes them through an undo stack. DialogueNoteDrawing turns the stored notes into drawing
 * primitives over a ScriptTextView, the number entry trims and saves a dialogue number, and
 * NoteColours objects share colour choices. The fixture makes scene 5 with one speech and a setup
 * with slate 14 and takes 1 to 3.
 */
#include <QUndoStack>

#include "../scene/SceneWindowFixture.h"
#include "script/notes/DialogueNoteDrawing.h"
#include "script/notes/DialogueNotesController.h"
#include "script/notes/DialogueNumberEntryWindowController.h"
#include "script/notes/NoteColours.h"
#include "ui/Messages.h"

namespace kestrix::test {
namespace {

using namespace Qt::StringLiterals;

class DialogueNotesTest : public SceneWindowFixture {
protected:
    void SetUp() override {
        SceneWindowFixture::SetUp();
        const Record scene = addScene(u"5"_s);
        const Record part = addScriptPart(scene.uuid(), 2, u"Go home before the tide turns."_s, 3, u"MAREN"_s);
        speechUUID = part.uuid();
        speechText = part.text(u"scriptText"_s);
        Record setup = production().newRecord(u"tblShot"_s);
        setup.setValue(u"slates"_s, u"14"_s);
        production().insert(setup);
        shotUUID = setup.uuid();
        for (int number : {1, 2, 3}) {
            Record take = production().newRecord(u"tblTake"_s);
            take.setValue(u"shotUUID"_s, shotUUID);
            take.setValue(u"takeNumber"_s, number);
            production().insert(take);
            takes << take.uuid();
        }
    }

    NoteSelection words(const QString& text) {
        // A selection holds the part's UUID, the index of the phrase's first occurrence in the
        // speech and the phrase's length.
        return {speechUUID, int(speechText.indexOf(text)), int(text.size())};
    }

    QString speechUUID, speechText, shotUUID;
    QStringList takes;
    QUndoStack undo;
};

TEST_F(DialogueNotesTest, EachKindIsStoredFromASelectionWithItsTakes) {
    DialogueNotesController notes(production(), env.ui, &undo);
    ASSERT_TRUE(notes.addInsertedDialogueNote(shotUUID, words(u"home"_s), u"right now"_s));
    ASSERT_TRUE(notes.addAlternateDialogueNote(shotUUID, words(u"the tide turns"_s), u"it gets dark"_s));
    ASSERT_TRUE(notes.addOmittedDialogueNote(shotUUID, words(u"before"_s)));
    // This note is given only the second take and is marked as not included.
    ASSERT_TRUE(notes.addNote(DialogueNoteKind::Action, shotUUID, words(u"Go"_s), u"She points"_s, {takes[1]}, false));
    const QList<DialogueNote> stored = notes.notesOfScriptPart(speechUUID);
    ASSERT_EQ(stored.size(), 4);
    // Notes come back in the order they were added, not by their place in the speech: "Go" begins
    // the text but comes last.
    EXPECT_EQ(stored[0].kind, DialogueNoteKind::Inserted);
    EXPECT_EQ(stored[0].record.text(u"selectedText"_s), u"home"_s);
    EXPECT_EQ(stored[1].kind, DialogueNoteKind::Alternate);
    EXPECT_EQ(stored[2].kind, DialogueNoteKind::Omitted);
    // A note added without naming takes applies to all three takes of the setup.
    EXPECT_EQ(stored[0].takeUUIDs(), takes);
    EXPECT_EQ(stored[3].kind, DialogueNoteKind::Action);
    EXPECT_EQ(stored[3].takeUUIDs(), QStringList{takes[1]});
    EXPECT_FALSE(stored[3].included());
    EXPECT_EQ(count(u"tblDialogChangeTake"_s), 9);
}

TEST_F(DialogueNotesTest, RemovingIsUndoneWithTheSameRecords) {
    DialogueNotesController notes(production(), env.ui, &undo);
    const DialogueNote added = *notes.addActionNote(shotUUID, words(u"home"_s), u"Looks away"_s);
    ASSERT_TRUE(notes.removeNote(added.uuid()));
    // Removal is pushed as one undo command, and undoing it brings back the same note UUID and
    // takes.
    EXPECT_EQ(undo.undoText(), u"Delete Action Note"_s);
    EXPECT_TRUE(notes.notesOfShot(shotUUID).isEmpty());
    undo.undo();
    const QList<DialogueNote> back = notes.notesOfShot(shotUUID);
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].uuid(), added.uuid());
    EXPECT_EQ(back[0].takeUUIDs(), takes);
    undo.redo();
    EXPECT_TRUE(notes.notesOfShot(shotUUID).isEmpty());
    undo.undo();
    // Adding is also an undo step, so the second undo takes the note away altogether.
    undo.undo();  // the add itself
    EXPECT_TRUE(notes.notesOfShot(shotUUID).isEmpty());
}

TEST_F(DialogueNotesTest, TheModifyWindowsEditTextTakesAndDeleteAfterAsking) {
    DialogueNotesController notes(production(), env.ui, &undo);
    const QString uuid = notes.addNote(DialogueNoteKind::Alternate, shotUUID, words(u"home"_s), u"back"_s,
                                       {takes[0]})->uuid();
    // The text is stored trimmed.
    ASSERT_TRUE(notes.setText(uuid, u"  inside "_s));
    ASSERT_TRUE(notes.setIncluded(uuid, false));
    ASSERT_TRUE(notes.setAppliesToTake(uuid, takes[2], true));
    // Adding take 3 and removing take 1 leaves only take 3; applyAll then links all three takes.
    ASSERT_TRUE(notes.setAppliesToTake(uuid, takes[0], false));
    DialogueNote edited = *notes.note(uuid);
    EXPECT_EQ(edited.text(), u"inside"_s);
    EXPECT_FALSE(edited.included());
    EXPECT_EQ(edited.takeUUIDs(), QStringList{takes[2]});
    ASSERT_TRUE(notes.applyAll(uuid));
    EXPECT_EQ(notes.note(uuid)->takes.size(), 3);
    // Each take of the shot is labelled with its slate and take number.
    EXPECT_EQ(notes.takesOfShot(shotUUID).first().second, u"14: 1"_s);

    // The first answer declines, so deleteNote returns false and keeps the note. After the second
    // answer the note is deleted along with its take links.
    env.ui.answerButton(u"NO"_s);
    EXPECT_FALSE(notes.deleteNote(uuid));
    env.ui.answerButton(u"YES"_s);
    ASSERT_TRUE(notes.deleteNote(uuid));
    EXPECT_EQ(env.ui.last()->message, Messages::text("MESSAGE124"));
    EXPECT_EQ(count(u"tblDialogChangeTake"_s), 0);
}

TEST_F(DialogueNotesTest, ARangeBeyondAnEditedTextIsClamped) {
    const struct {
        int location, length, textLength, start, clampedLength;
    } cases[] = {{2, 4, 10, 2, 4}, {8, 6, 10, 8, 2}, {12, 3, 10, 10, 0}, {-2, 5, 10, 0, 3}};
    // Start and length are kept within 0 to textLength. A range of 8 plus 6 ends past 10, so the
    // length drops to 2. A start of 12 becomes 10 with length 0. A start of -2 becomes 0 and the
    // length loses those 2 characters.
    for (const auto& c : cases) {
        const auto [start, length] = DialogueNotesController::clampedRange(c.location, c.length, c.textLength);
        EXPECT_EQ(start, c.start) << c.location;
        EXPECT_EQ(length, c.clampedLength) << c.location;
    }
}

}  // namespace
}  // namespace kestrix::test

namespace kestrix::test {
namespace {

using namespace Qt::StringLiterals;

TEST_F(DialogueNotesTest, NotesAreDrawnOverTheirWordsAndHiddenOnesAreNot) {
    // No undo stack is passed here.
    DialogueNotesController notes(production(), env.ui);
    notes.addOmittedDialogueNote(shotUUID, words(u"before"_s));
    notes.addNote(DialogueNoteKind::Action, shotUUID, words(u"home"_s), u"Points"_s, {}, false);
    notes.addActionNote(shotUUID, words(u"Go"_s), u"Turns"_s);
    ScriptTextView view;
    view.partType = 3;
    view.frame = QRectF(100, 40, 252, 45);
    view.lines = QStringList{u"           MAREN"_s, u"Go home before the tide"_s, u"turns."_s};
    const QList<DrawingPrimitive> drawing =
        DialogueNoteDrawing::draw(view, speechText, notes.notesOfScriptPart(speechUUID), {});
    QStringList kinds;
    for (const DrawingPrimitive& p : drawing) kinds << p.kind;
    // The hidden action note on "home" draws nothing, so three primitives remain: a strike for the
    // omitted word, and an underline and margin text for the shown action note.
    EXPECT_EQ(kinds, (QStringList{u"dialogue:strike"_s, u"action:underline"_s, u"action:margin"_s}));
    // "before" is the 9th to 14th character of the first line of the speech.
    EXPECT_EQ(drawing[0].points, (QList<QPointF>{QPointF(100 + 8 * 7.2, 62.5), QPointF(100 + 14 * 7.2, 62.5)}));
    EXPECT_EQ(drawing[2].text, u"Turns"_s);

    DialogueNoteDrawing::Options hidden;
    hidden.showDialogueChanges = false;
    hidden.showActionNotes = false;
    // With both options off, nothing is drawn.
    EXPECT_TRUE(DialogueNoteDrawing::draw(view, speechText, notes.notesOfScriptPart(speechUUID), hidden).isEmpty());
}

TEST_F(DialogueNotesTest, ATypedDialogueNumberIsTrimmedAndAnEmptyOneIsNotSaved) {
    DialogueNumberEntryWindowController entry(production(), speechUUID);
    // Input that is blank after trimming returns no value and saves nothing. Other input returns 1
    // and stores the trimmed text, which a new controller reads back.
    EXPECT_EQ(entry.ok(u"   \n"_s), std::nullopt);
    EXPECT_EQ(production().get(u"tblScriptPart"_s, speechUUID)->text(u"dialogueNumber"_s), QString());
    EXPECT_EQ(entry.ok(u"  12A "_s), 1);
    EXPECT_EQ(production().get(u"tblScriptPart"_s, speechUUID)->text(u"dialogueNumber"_s), u"12A"_s);
    EXPECT_EQ(DialogueNumberEntryWindowController(production(), speechUUID).dialogueNumber(), u"12A"_s);
    EXPECT_EQ(entry.cancel(), 0);
}

TEST_F(DialogueNotesTest, AColourChosenInOneWindowReachesEveryOpenWindow) {
    // Both objects use the same defaults and notifications, so a colour set through one is seen by
    // the other, which emits coloursChanged once per change.
    NoteColours chooser(env.defaults, env.notifications);
    NoteColours openWindow(env.defaults, env.notifications);
    EXPECT_EQ(openWindow.dialogueColor(), NoteColours::defaultDialogueColor());
    int redraws = 0;
    QObject::connect(&openWindow, &NoteColours::coloursChanged, [&] { ++redraws; });
    chooser.setDialogueColor(QColor(u"#008000"_s));
    chooser.setActionColor(QColor(u"#ff8800"_s));
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(openWindow.dialogueColor(), QColor(u"#008000"_s));
    EXPECT_EQ(openWindow.actionColor(), QColor(u"#ff8800"_s));
    // An invalid QColor puts the default colour back.
    chooser.setActionColor(QColor());
    EXPECT_EQ(openWindow.actionColor(), NoteColours::defaultActionColor());
}

}  // namespace
}  // namespace kestrix::test
