/*
 * Reads the dialogue changes and action notes to print on given script parts, and places each on
 * its part's current text. Both sources share one row shape. read calls readSource for each
 * enabled source, dialogue first, so dialogue notes come before action notes. readSource runs one
 * query per source, keeps rows whose part and kind qualify, and fixes each range with placeIn. The
 * slate and take text is filled in only after that query ends, by slateTakesOf, which runs one
 * more query per note.
 */
#include "reports/facing/ScriptPageNote.h"

#include <algorithm>

#include "app/scenes/SceneQueries.h"
#include "model/Production.h"
#include "model/SqliteStatement.h"

namespace kestrix {

namespace {

// One note table: its key and text columns, an optional kind column, and the table linking its
// notes to takes.
struct NoteSource {
    const char* table;
    const char* key;
    const char* textColumn;
    const char* kindColumn;  // nullptr: every row is an action note
    const char* takeTable;
};

const NoteSource kDialogue{"tblDialogChange", "dialogChangeUUID", "changeText", "dialogChangeType",
                           "tblDialogChangeTake"};
const NoteSource kAction{"tblActionNote", "actionNoteUUID", "noteText", nullptr, "tblActionNoteTake"};

// Gives the shot's slates, then the note's take numbers in ascending order. Slates "12A" with
// takes 2 and 3 give "12A tk 2, 3". With no takes it gives just the slates. With no shot, takes
// alone trim to "tk 2, 3".
QString slateTakesOf(Production& production, const NoteSource& source, const QString& noteUUID,
                     const QString& shotUUID) {
    const auto shot = production.get(QStringLiteral("tblShot"), shotUUID);
    QStringList takes;
    SceneQueries(production).eachRow(
        QStringLiteral("SELECT t.takeNumber FROM %1 n JOIN tblTake t ON t.takeUUID = n.takeUUID "
                       "WHERE n.%2 = ? AND n.DeletedFlag = 0 AND t.DeletedFlag = 0 ORDER BY t.takeNumber")
            .arg(QString::fromLatin1(source.takeTable), QString::fromLatin1(source.key)),
        {noteUUID}, [&](const SqliteStatement& row) { takes << QString::number(row.integer(0)); });
    QString slate = shot ? shot->text(QStringLiteral("slates")) : QString();
    if (takes.isEmpty()) return slate;
    return QStringLiteral("%1 tk %2").arg(slate, takes.join(QStringLiteral(", "))).trimmed();
}

void readSource(Production& production, const NoteSource& source, const QSet<QString>& parts,
                bool substituteEntireSpeech, QList<ScriptPageNote>& notes) {
    // For action notes the kind column is the literal 4, so every row becomes Kind::Action.
    const QString sql = QStringLiteral(
                            "SELECT n.%1, n.scriptPartUUID, n.shotUUID, n.%2, n.rangeLocation, n.rangeLength, "
                            "n.selectedText, p.scriptText, %3 FROM %4 n JOIN tblScriptPart p "
                            "ON p.scriptPartUUID = n.scriptPartUUID WHERE n.DeletedFlag = 0 "
                            "AND n.includeOnLinedScriptFlag = 1 ORDER BY n.rowid")
                            .arg(QString::fromLatin1(source.key), QString::fromLatin1(source.textColumn),
                                 source.kindColumn ? QStringLiteral("n.") + QString::fromLatin1(source.kindColumn)
                                                   : QStringLiteral("4"),
                                 QString::fromLatin1(source.table));
    QList<std::pair<ScriptPageNote, QString>> found;  // with the shot, read after the statement ends
    SceneQueries(production).eachRow(sql, {}, [&](const SqliteStatement& row) {
        if (!parts.contains(row.text(1))) return;
        const int kind = int(row.integer(8));
        // Kinds outside 1 to 4 have no Kind value and are skipped.
        if (kind < 1 || kind > 4) return;
        ScriptPageNote note;
        note.kind = ScriptPageNote::Kind(kind);
        note.scriptPartUUID = row.text(1);
        // simplified() turns runs of whitespace, including line breaks, into single spaces.
        note.text = row.text(3).simplified();
        std::tie(note.location, note.length) =
            ScriptPageNote::placeIn(row.text(7), int(row.integer(4)), int(row.integer(5)), row.text(6));
        // The alternate's range is replaced by the whole part text, from 0 to its length.
        if (substituteEntireSpeech && note.kind == ScriptPageNote::Kind::AlternateDialogue)
            std::tie(note.location, note.length) = std::pair{0, int(row.text(7).size())};
        // slateTakes holds the note's key for now; the loop below swaps it for the slate and take
        // text.
        note.slateTakes = row.text(0);
        found << std::pair{note, row.text(2)};
    });
    for (auto& [note, shotUUID] : found) {
        note.slateTakes = slateTakesOf(production, source, note.slateTakes, shotUUID);
        notes << note;
    }
}

}  // namespace

QList<ScriptPageNote> ScriptPageNote::read(Production& production, const QSet<QString>& scriptPartUUIDs,
                                           bool actionNotes, bool dialogueChanges, bool substituteEntireSpeech) {
    QList<ScriptPageNote> notes;
    if (dialogueChanges) readSource(production, kDialogue, scriptPartUUIDs, substituteEntireSpeech, notes);
    if (actionNotes) readSource(production, kAction, scriptPartUUIDs, false, notes);
    return notes;
}

std::pair<int, int> ScriptPageNote::placeIn(const QString& text, int location, int length,
                                            const QString& selectedText) {
    const int size = int(text.size());
    // Example: text "she said go now go", location 15, length 2, words "go". The stored range
    // reads " g", so the words are searched for. After gives 16 and before gives 9. 16 is 1 away
    // against 6, so the result is {16, 2}.
    if (!selectedText.isEmpty() && text.mid(location, length) != selectedText) {
        // The text was edited since the note was made: find the words again,
        // nearest to where they were.
        const int after = int(text.indexOf(selectedText, std::max(0, location)));
        const int before = int(text.lastIndexOf(selectedText, std::clamp(location, 0, size)));
        int found = after;
        // The earlier match wins only when strictly nearer, so ties go to the later one.
        if (before >= 0 && (after < 0 || location - before < after - location)) found = before;
        if (found >= 0) return {found, int(selectedText.size())};
    }
    // Reached when there are no words, the stored range still holds them, or they are gone.
    // Location 30 and length 10 on a 25-character text give {25, 0}.
    const int start = std::clamp(location, 0, size);
    return {start, std::clamp(length, 0, size - start)};
}

}  // namespace kestrix
