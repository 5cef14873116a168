#pragma once

#include <QString>
#include <optional>

namespace kestrix {

// What a note on the script records: dialogue spoken other than scripted
// (tblDialogChange.dialogChangeType 1 to 3) or a note on the action
// (tblActionNote).
enum class DialogueNoteKind { Inserted = 1, Alternate = 2, Omitted = 3, Action = 4 };

class DialogueNoteKinds {
public:
    static QString name(DialogueNoteKind kind);  // "inserted", "alternate", "omitted", "action"
    static std::optional<DialogueNoteKind> forName(const QString& name);
    // The undo title of removing a note of the kind: "Delete Action Note", ...
    static QString deleteTitle(DialogueNoteKind kind);
    static QString table(DialogueNoteKind kind);
    static QString takeTable(DialogueNoteKind kind);
    static QString takeKey(DialogueNoteKind kind);  // "dialogChangeUUID" or "actionNoteUUID"
    static QString textColumn(DialogueNoteKind kind);
};

}  // namespace kestrix
