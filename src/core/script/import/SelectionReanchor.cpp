/*
 * Moves the breakdown selections of a script part whose text changed. Each selection of the part's
 * strip script parts and each element script part runs through moveSelection. Kept records are
 * saved, and the others are deleted under the shared delete group UUID. A strip script part left
 * with no kept selection is itself deleted.
 */
#include "script/import/SelectionReanchor.h"

#include "model/Production.h"
#include "script/import/ScriptQueries.h"

namespace kestrix {

namespace {
const QString kLocation = QStringLiteral("rangeLocation");
const QString kLength = QStringLiteral("rangeLength");
const QString kSelectedText = QStringLiteral("selectedText");
}  // namespace

void SelectionReanchor::reanchor(const QString& scriptPartUUID, const QString& newText) {
    for (const Record& stripScriptPart : queries_.stripScriptParts(scriptPartUUID))
        reanchorStripScriptPart(stripScriptPart, newText);
    for (Record elementPart : queries_.elementScriptParts(scriptPartUUID)) apply(elementPart, newText);
}

void SelectionReanchor::reanchorStripScriptPart(const Record& stripScriptPart, const QString& newText) {
    int kept = 0;
    for (Record selection : queries_.stripScriptPartSelections(stripScriptPart.uuid()))
        if (apply(selection, newText)) ++kept;
    // A strip script part with no selections at all also ends with kept == 0 and is deleted.
    if (kept == 0) queries_.deleteStripScriptPart(stripScriptPart, deleteGroupUUID_);
}

bool SelectionReanchor::apply(Record& selection, const QString& newText) {
    if (moveSelection(selection, newText) == Outcome::Deleted) {
        production_.deleteRecord(selection, deleteGroupUUID_);
        return false;
    }
    production_.save(selection);
    return true;
}

SelectionReanchor::Outcome SelectionReanchor::moveSelection(Record& selection, const QString& newText) {
    const qint64 location = selection.integer(kLocation);
    const qint64 length = selection.integer(kLength);
    const qint64 textLength = newText.size();
    // When the old range still fits, the stored text is searched for case-sensitively, and the
    // selection moves to its first occurrence. For example, "gun" at 40 becomes location 12,
    // length 3, when the new text has "gun" at 12. An empty selectedText is deleted.
    if (location + length <= textLength) {
        const QString selected = selection.text(kSelectedText);
        const qsizetype found = selected.isEmpty() ? -1 : newText.indexOf(selected);
        if (found < 0) return Outcome::Deleted;
        selection.setValue(kLocation, qint64(found));
        selection.setValue(kLength, qint64(selected.size()));
        return Outcome::Kept;
    }
    // The range runs past the end. It is cut at the end while its start is still inside, for
    // example location 8, length 5 in a 10-character text becomes length 2. A start at or past the
    // end is deleted.
    if (location >= textLength) return Outcome::Deleted;
    selection.setValue(kLength, textLength - location);
    return Outcome::Kept;
}

}  // namespace kestrix
