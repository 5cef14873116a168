/*
 * Looks up the script part record once, at construction, and keeps it. dialogueNumber reads the
 * number stored on that record, and ok writes a trimmed entry back to it and saves it through the
 * production.
 */
#include "script/notes/DialogueNumberEntryWindowController.h"

#include "model/Production.h"

namespace kestrix {

namespace {
const QString kDialogueNumber = QStringLiteral("dialogueNumber");
}

DialogueNumberEntryWindowController::DialogueNumberEntryWindowController(Production& production,
                                                                         const QString& scriptPartUUID)
    : production_(production), part_(production.get(QStringLiteral("tblScriptPart"), scriptPartUUID)) {}

QString DialogueNumberEntryWindowController::dialogueNumber() const {
    return part_ ? part_->text(kDialogueNumber) : QString();
}

std::optional<int> DialogueNumberEntryWindowController::ok(const QString& entry) {
    const QString number = entry.trimmed();
    // A missing part or an entry of only white space, such as "  ", returns nullopt, so nothing is
    // written or saved.
    if (!part_ || number.isEmpty()) return std::nullopt;
    part_->setValue(kDialogueNumber, number);
    production_.save(*part_);
    return 1;
}

}  // namespace kestrix
