/*
 * Reads and writes one scene's notes in tblSceneNote, one kind per tab, listing live rows by
 * sortOrder then rowid. Adding or deleting a note runs in a transaction together with a recount of
 * owed shots, so the scene's oweInsertsFlag matches whether any live owed-shot note remains.
 * Editing changes only the text.
 */
#include "script/scene/SceneNotes.h"

#include <QDate>

#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {
const QString kTable = QStringLiteral("tblSceneNote");
// Indexed by kind minus one, so kind values start at 1 and follow this order.
const char* const kKindNames[] = {"editor", "effects", "extras", "questions", "set", "tracking", "transition", "owed"};
}  // namespace

SceneNotes::SceneNotes(Production& production, UserInterface& ui, QString sceneUUID)
    : production_(production), ui_(ui), sceneUUID_(std::move(sceneUUID)) {}

QString SceneNotes::kindName(SceneNoteType kind) {
    return QString::fromLatin1(kKindNames[int(kind) - 1]);
}

std::optional<SceneNoteType> SceneNotes::kindNamed(const QString& name) {
    // Compares the trimmed input, ignoring case, against each name from kind 1 up to OwedShots.
    for (int kind = 1; kind <= int(SceneNoteType::OwedShots); ++kind)
        if (name.trimmed().compare(QLatin1String(kKindNames[kind - 1]), Qt::CaseInsensitive) == 0)
            return SceneNoteType(kind);
    return std::nullopt;
}

QStringList SceneNotes::kindNames() {
    QStringList names;
    for (const char* name : kKindNames) names << QString::fromLatin1(name);
    return names;
}

QList<Record> SceneNotes::notes(SceneNoteType kind) const {
    return production_.store().select(kTable, QStringLiteral("sceneUUID = ? AND sceneNoteType = ? AND DeletedFlag = 0"),
                                      {sceneUUID_, int(kind)}, QStringLiteral("sortOrder, rowid"));
}

QList<Record> SceneNotes::allNotes() const {
    return production_.store().select(kTable, QStringLiteral("sceneUUID = ? AND DeletedFlag = 0"), {sceneUUID_},
                                      QStringLiteral("sceneNoteType, sortOrder, rowid"));
}

std::optional<Record> SceneNotes::addNote(SceneNoteType kind, const QString& text) {
    if (text.trimmed().isEmpty()) return std::nullopt;
    Transaction transaction(production_.database());
    Record note = production_.newRecord(kTable);
    note.setValue(QStringLiteral("sceneUUID"), sceneUUID_);
    note.setValue(QStringLiteral("sceneNoteType"), int(kind));
    note.setValue(QStringLiteral("noteText"), text.trimmed());
    if (production_.currentUser()) note.setValue(QStringLiteral("noteOwnerUUID"), production_.currentUser()->uuid());
    note.setValue(QStringLiteral("creationDate"), QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
    // Takes the next position after the live notes of this kind: with three of them, the new note
    // gets 4.
    note.setValue(QStringLiteral("sortOrder"), int(notes(kind).size()) + 1);
    production_.insert(note);
    // Runs after the insert so that notes() already counts the new note when the flag is
    // recomputed.
    updateOweInsertsFlag();
    transaction.commit();
    return note;
}

bool SceneNotes::editNote(const QString& sceneNoteUUID, const QString& text) {
    std::optional<Record> note = production_.get(kTable, sceneNoteUUID);
    // There is no transaction or flag recount here: the note keeps its kind, so oweInsertsFlag
    // cannot change.
    if (!note || text.trimmed().isEmpty()) return false;
    note->setValue(QStringLiteral("noteText"), text.trimmed());
    production_.save(*note);
    return true;
}

bool SceneNotes::deleteNote(const QString& sceneNoteUUID) {
    const std::optional<Record> note = production_.get(kTable, sceneNoteUUID);
    if (!note) return false;
    // Only an answer of 2, which is "Yes" as the second button, goes on to delete.
    if (ui_.alert(QStringLiteral("Delete Note"), QStringLiteral("Are you sure you want to delete this note?"),
                  {QStringLiteral("No"), QStringLiteral("Yes")}) != 2)
        return false;
    Transaction transaction(production_.database());
    production_.deleteRecord(*note, QString());
    // Recounted after the delete, so removing the last owed shot turns the flag off.
    updateOweInsertsFlag();
    transaction.commit();
    return true;
}

void SceneNotes::updateOweInsertsFlag() {
    std::optional<Record> scene = production_.get(QStringLiteral("tblScene"), sceneUUID_);
    if (!scene) return;
    const int owes = notes(SceneNoteType::OwedShots).isEmpty() ? 0 : 1;
    // Saves only on a change, so adding a second owed shot writes no scene row.
    if (scene->integer(QStringLiteral("oweInsertsFlag")) == owes) return;
    scene->setValue(QStringLiteral("oweInsertsFlag"), owes);
    production_.save(*scene);
}

}  // namespace kestrix
