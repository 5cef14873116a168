#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "script/notes/DialogueNote.h"

class QUndoStack;

namespace kestrix {

class Production;
class UserInterface;

// A selection in the script text of the shot window: a range of one part.
struct NoteSelection {
    QString scriptPartUUID;
    int location = 0;
    int length = 0;
};

// The dialogue and action notes of the lined script: added from a selection
// of a part's text for a setup, edited in the note windows (text, shown on
// the lined script or not, the takes it applies to) and removed. Adding and
// removing from the script go on the undo stack; every change posts changed().
class DialogueNotesController : public QObject {
    Q_OBJECT
public:
    DialogueNotesController(Production& production, UserInterface& ui, QUndoStack* undoStack = nullptr,
                            QObject* parent = nullptr);

    // The new note applies to `takeUUIDs` (every take of the shot when empty).
    std::optional<DialogueNote> addNote(DialogueNoteKind kind, const QString& shotUUID, const NoteSelection& selection,
                                        const QString& text, const QStringList& takeUUIDs = {}, bool included = true);
    std::optional<DialogueNote> addInsertedDialogueNote(const QString& shotUUID, const NoteSelection& s, const QString& t);
    std::optional<DialogueNote> addAlternateDialogueNote(const QString& shotUUID, const NoteSelection& s,
                                                         const QString& t);
    std::optional<DialogueNote> addOmittedDialogueNote(const QString& shotUUID, const NoteSelection& s);
    std::optional<DialogueNote> addActionNote(const QString& shotUUID, const NoteSelection& s, const QString& t);
    // Undoable removal from the script, without a question.
    bool removeNote(const QString& uuid);

    // The modify windows.
    std::optional<DialogueNote> note(const QString& uuid) const;
    bool setText(const QString& uuid, const QString& text);
    bool setIncluded(const QString& uuid, bool included);
    bool setAppliesToTake(const QString& uuid, const QString& takeUUID, bool applies);
    // Apply All: ticks every take of the note's shot.
    bool applyAll(const QString& uuid);
    // Delete in a modify window: asks "MESSAGE124" first.
    bool deleteNote(const QString& uuid);
    // The shot's takes as the windows list them: "slate: take".
    QList<QPair<QString, QString>> takesOfShot(const QString& shotUUID) const;

    QList<DialogueNote> notesOfScriptPart(const QString& scriptPartUUID) const;
    QList<DialogueNote> notesOfShot(const QString& shotUUID) const;

    // The range of a note inside a text of `textLength` characters: a note
    // whose text was edited after it was made is drawn over what is left.
    static QPair<int, int> clampedRange(int location, int length, int textLength);

signals:
    void changed();

private:
    QList<DialogueNote> notesWhere(const QString& where, const QVariantList& values) const;
    DialogueNote loaded(DialogueNoteKind kind, const Record& record) const;
    bool saveRecord(DialogueNote& note);

    Production& production_;
    UserInterface& ui_;
    QUndoStack* undoStack_;
};

}  // namespace kestrix
