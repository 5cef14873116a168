/*
 * Pairs each old part of a scene with at most one new part. It tries an exact case-insensitive
 * text match first, then a match where the new text holds every word of the old. Both searches
 * consider only new parts of the same type, with the same cue for dialogue, that no earlier old
 * part has taken. A matched new part is rebuilt from the old record with the new part's columns
 * laid over it, so it keeps the old UUID, and the old record's UUID is then cleared. Word matches
 * also pass the part to SelectionReanchor, because its selections may now point at shifted text.
 */
#include "script/import/ScriptPartMatcher.h"

#include <QSet>

#include "script/ParsedScript.h"
#include "script/import/SelectionReanchor.h"

namespace kestrix {

namespace {

const QString kText = QStringLiteral("scriptText");
const QString kPartType = QStringLiteral("partType");

// Splits only at plain spaces, so tabs or line breaks stay inside a word, and repeated words
// collapse into one entry.
QSet<QString> upperWords(const QString& text) {
    QSet<QString> words;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) words.insert(word.toUpper());
    return words;
}

}  // namespace

// Parts of different types never match. Among dialogue and dual dialogue, equal characterOnly is
// also required, so the same line spoken by two characters stays unmatched.
bool ScriptPartMatcher::compatible(const Record& oldPart, const Record& newPart) {
    const qint64 type = oldPart.integer(kPartType);
    if (type != newPart.integer(kPartType)) return false;
    if (type != PartDialogue && type != PartDualDialogue) return true;
    const QString characterOnly = QStringLiteral("characterOnly");
    return oldPart.text(characterOnly) == newPart.text(characterOnly);
}

// The old words only need to be a subset of the new ones, for example old "Run now" matches new
// "NOW we run".
bool ScriptPartMatcher::containsAllWords(const QString& newText, const QString& oldText) {
    const QSet<QString> oldWords = upperWords(oldText);
    if (oldWords.isEmpty()) return false;  // an empty text matches only itself
    const QSet<QString> newWords = upperWords(newText);
    for (const QString& word : oldWords)
        if (!newWords.contains(word)) return false;
    return true;
}

void ScriptPartMatcher::match(QList<Record>& oldParts, QList<Record>& newParts, const QString& sceneUUID) {
    // Marks new parts already claimed, so two old parts never inherit into the same new part.
    QList<bool> taken(newParts.size(), false);
    for (Record& oldPart : oldParts) {
        int index = exactMatch(oldPart, newParts, taken);
        // Only a word match can shift text within the part, so only then do the part's selections
        // need moving.
        const bool byWords = index < 0;
        if (byWords) index = wordMatch(oldPart, newParts, taken);
        if (index < 0) continue;
        taken[index] = true;
        newParts[index] = inherit(oldPart, newParts[index], sceneUUID);
        // The UUID now lives on the new part, so the old record must stop carrying it.
        oldPart.setUuid(QString());
        // Called after inherit, so the UUID passed is the old one that the breakdown rows point
        // to.
        if (byWords) reanchor_.reanchor(newParts[index].uuid(), newParts[index].text(kText));
    }
}

int ScriptPartMatcher::exactMatch(const Record& oldPart, const QList<Record>& newParts,
                                  const QList<bool>& taken) const {
    for (int i = 0; i < newParts.size(); ++i) {
        if (taken[i] || !compatible(oldPart, newParts[i])) continue;
        if (newParts[i].text(kText).compare(oldPart.text(kText), Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

int ScriptPartMatcher::wordMatch(const Record& oldPart, const QList<Record>& newParts, const QList<bool>& taken) const {
    for (int i = 0; i < newParts.size(); ++i) {
        if (taken[i] || !compatible(oldPart, newParts[i])) continue;
        if (containsAllWords(newParts[i].text(kText), oldPart.text(kText))) return i;
    }
    return -1;
}

Record ScriptPartMatcher::inherit(const Record& oldPart, const Record& newPart, const QString& sceneUUID) {
    // Built on the stored row so that saving it writes every column that differs.
    Record inherited = oldPart;
    const QStringList columns = newPart.columnNames();
    // Column 0 is skipped, so the old record keeps its value there. Every other column the new
    // part has overrides the old value.
    for (int i = 1; i < columns.size(); ++i) inherited.setValue(columns[i], newPart.value(columns[i]));
    // Written after the column copy so that the old page order wins over the new part's own.
    inherited.setValue(QStringLiteral("pageOrder"), oldPart.integer(QStringLiteral("pageOrder")));
    inherited.setValue(QStringLiteral("sceneUUID"), sceneUUID);
    inherited.setValue(QStringLiteral("matchFound"), 1);
    return inherited;
}

}  // namespace kestrix
