#pragma once

#include <QUndoCommand>
#include <functional>

#include "script/notes/DialogueNote.h"

namespace kestrix {

class Production;

// Adding or removing one note on the undo stack: the note's records (with
// their UUIDs) are put back or taken away again.
class DialogueNoteCommand : public QUndoCommand {
public:
    using Changed = std::function<void()>;

    DialogueNoteCommand(Production& production, DialogueNote note, bool added, const QString& title, Changed changed);

    void undo() override;
    void redo() override;

    static void store(Production& production, DialogueNote& note);
    static void erase(Production& production, const DialogueNote& note);

private:
    Production& production_;
    DialogueNote note_;
    bool added_;
    Changed changed_;
    bool done_ = true;  // pushed after the change was made
};

}  // namespace kestrix
