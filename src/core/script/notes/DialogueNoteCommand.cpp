/*
 * Puts one note's addition or removal on the undo stack. store and erase each write the note row
 * and its take rows in one transaction. The controller calls them directly and then pushes the
 * command, so the first redo finds done_ set and does nothing. Later undo and redo calls alternate
 * them and then call the change callback.
 */
#include "script/notes/DialogueNoteCommand.h"

#include "model/Production.h"
#include "model/SqliteDatabase.h"

namespace kestrix {

DialogueNoteCommand::DialogueNoteCommand(Production& production, DialogueNote note, bool added, const QString& title,
                                         Changed changed)
    : production_(production), note_(std::move(note)), added_(added), changed_(std::move(changed)) {
    setText(title);
}

void DialogueNoteCommand::store(Production& production, DialogueNote& note) {
    Transaction transaction(production.database());
    production.store().insert(note.record, note.record.uuid().isEmpty());
    for (Record& take : note.takes) {
        // Each take row is keyed to the note's UUID only after the note row has been inserted.
        take.setValue(DialogueNoteKinds::takeKey(note.kind), note.record.uuid());
        production.store().insert(take, take.uuid().isEmpty());
    }
    transaction.commit();
}

void DialogueNoteCommand::erase(Production& production, const DialogueNote& note) {
    Transaction transaction(production.database());
    // Take rows go before the note row, all inside the same transaction.
    for (const Record& take : note.takes) production.deleteRecord(take, QString());
    production.deleteRecord(note.record, QString());
    transaction.commit();
}

void DialogueNoteCommand::undo() {
    if (added_) erase(production_, note_);
    else store(production_, note_);
    // Clearing done_ lets the next redo apply the change again instead of skipping it.
    done_ = false;
    if (changed_) changed_();
}

void DialogueNoteCommand::redo() {
    if (done_) return;  // the first redo is the change already made
    if (added_) store(production_, note_);
    else erase(production_, note_);
    done_ = true;
    if (changed_) changed_();
}

}  // namespace kestrix
