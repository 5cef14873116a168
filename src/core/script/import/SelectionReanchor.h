#pragma once

#include <QString>

#include "model/Record.h"

namespace kestrix {

class Production;
class ScriptQueries;

// Keeps the breakdown's text selections of a script part on their words
// after the part's text changed: a selection moves to the first place its
// text occurs, is cut at the end of the text, or goes when its text is gone.
class SelectionReanchor {
public:
    SelectionReanchor(Production& production, ScriptQueries& queries, const QString& deleteGroupUUID)
        : production_(production), queries_(queries), deleteGroupUUID_(deleteGroupUUID) {}

    void reanchor(const QString& scriptPartUUID, const QString& newText);

    enum class Outcome { Kept, Deleted };
    // Moves one selection (a record with rangeLocation, rangeLength and
    // selectedText) within the new text; Deleted when it no longer fits.
    static Outcome moveSelection(Record& selection, const QString& newText);

private:
    void reanchorStripScriptPart(const Record& stripScriptPart, const QString& newText);
    // Saves or deletes the selection; true when it was kept.
    bool apply(Record& selection, const QString& newText);

    Production& production_;
    ScriptQueries& queries_;
    QString deleteGroupUUID_;
};

}  // namespace kestrix
