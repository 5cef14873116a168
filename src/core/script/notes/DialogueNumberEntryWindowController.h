#pragma once

#include <QString>
#include <optional>

#include "model/Record.h"

namespace kestrix {

class Production;

// Typing a script part's dialogue number by hand. The entry is trimmed of
// white space; an empty entry is not saved and the window stays open;
// otherwise the number is stored and the modal run ends with 1. Cancel ends
// it with 0.
class DialogueNumberEntryWindowController {
public:
    DialogueNumberEntryWindowController(Production& production, const QString& scriptPartUUID);

    bool hasScriptPart() const { return part_.has_value(); }
    QString dialogueNumber() const;
    // The modal result once the entry is saved; nullopt while the window stays.
    std::optional<int> ok(const QString& entry);
    int cancel() const { return 0; }

private:
    Production& production_;
    std::optional<Record> part_;
};

}  // namespace kestrix
