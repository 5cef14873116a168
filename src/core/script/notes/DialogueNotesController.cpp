/*
 * Reads and writes the dialogue and action notes of the lined script. Reads go through notesWhere
 * and note, which query both note tables, skip deleted rows and attach each note's live take rows
 * through loaded. addNote and removeNote change the records first and then push a
 * DialogueNoteCommand whose callback re-emits changed(). The modify-window setters change the
 * records directly and are not put on the undo stack. Every successful change emits changed().
 */
#include "script/notes/DialogueNotesController.h"

#include <QUndoStack>

#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "script/notes/DialogueNoteCommand.h"
#include "ui/Messages.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {
// Appended to every query so that rows with DeletedFlag set are never loaded.
const QString kLive = QStringLiteral(" AND DeletedFlag = 0");
const QString kInclude = QStringLiteral("includeOnLinedScriptFlag");
const QString kTakeUUID = QStringLiteral("takeUUID");
}  // namespace

DialogueNotesController::DialogueNotesController(Production& production, UserInterface& ui, QUndoStack* undoStack,
                                                 QObject* parent)
    : QObject(parent), production_(production), ui_(ui), undoStack_(undoStack) {}

// Clamps a note's range to the text. Location 8, length 10 and text length 12 give start 8 and end
// 12, so {8, 4}. A negative length counts as 0, and a location past the end gives {textLength, 0}.
QPair<int, int> DialogueNotesController::clampedRange(int location, int length, int textLength) {
    const int start = std::clamp(location, 0, std::max(0, textLength));
    const int end = std::clamp(location + std::max(0, length), start, std::max(0, textLength));
    return {start, end - start};
}

std::optional<DialogueNote> DialogueNotesController::addNote(DialogueNoteKind kind, const QString& shotUUID,
                                                             const NoteSelection& selection, const QString& text,
                                                             const QStringList& takeUUIDs, bool included) {
    const std::optional<Record> part = production_.get(QStringLiteral("tblScriptPart"), selection.scriptPartUUID);
    // The script part and the shot must both exist, or nothing is written.
    if (!part || !production_.get(QStringLiteral("tblShot"), shotUUID)) return std::nullopt;
    const QString partText = part->text(QStringLiteral("scriptText"));
    const auto [location, length] = clampedRange(selection.location, selection.length, int(partText.size()));
    DialogueNote note(kind, production_.newRecord(DialogueNoteKinds::table(kind)));
    note.record.setValue(QStringLiteral("scriptPartUUID"), selection.scriptPartUUID);
    note.record.setValue(QStringLiteral("shotUUID"), shotUUID);
    // Only the dialogue kinds store their kind. loaded reads it back from dialogChangeType to tell
    // the three dialogue kinds apart.
    if (kind != DialogueNoteKind::Action) note.record.setValue(QStringLiteral("dialogChangeType"), int(kind));
    note.record.setValue(DialogueNoteKinds::textColumn(kind), text.trimmed());
    note.record.setValue(kInclude, included ? 1 : 0);
    note.record.setValue(QStringLiteral("rangeLocation"), location);
    note.record.setValue(QStringLiteral("rangeLength"), length);
    // The words under the clamped range are copied into selectedText.
    note.record.setValue(QStringLiteral("selectedText"), partText.mid(location, length));
    QStringList takes = takeUUIDs;
    // With no takes given, the note applies to every live take of the shot, in take-number order.
    if (takes.isEmpty())
        for (const auto& take : takesOfShot(shotUUID)) takes << take.first;
    for (const QString& takeUUID : takes) {
        Record take = production_.newRecord(DialogueNoteKinds::takeTable(kind));
        take.setValue(kTakeUUID, takeUUID);
        note.takes << take;
    }
    // The records are written before the push, and the command's first redo skips because of this.
    DialogueNoteCommand::store(production_, note);
    if (undoStack_)
        undoStack_->push(new DialogueNoteCommand(production_, note, true,
                                                 QStringLiteral("Add %1 Note").arg(DialogueNoteKinds::name(kind)),
                                                 [this] { emit changed(); }));
    emit changed();
    return note;
}

std::optional<DialogueNote> DialogueNotesController::addInsertedDialogueNote(const QString& shotUUID,
                                                                             const NoteSelection& s, const QString& t) {
    return addNote(DialogueNoteKind::Inserted, shotUUID, s, t);
}
std::optional<DialogueNote> DialogueNotesController::addAlternateDialogueNote(const QString& shotUUID,
                                                                              const NoteSelection& s, const QString& t) {
    return addNote(DialogueNoteKind::Alternate, shotUUID, s, t);
}
std::optional<DialogueNote> DialogueNotesController::addOmittedDialogueNote(const QString& shotUUID,
                                                                            const NoteSelection& s) {
    return addNote(DialogueNoteKind::Omitted, shotUUID, s, QString());
}
std::optional<DialogueNote> DialogueNotesController::addActionNote(const QString& shotUUID, const NoteSelection& s,
                                                                   const QString& t) {
    return addNote(DialogueNoteKind::Action, shotUUID, s, t);
}

// An action note keeps its kind. A dialogue note's kind comes from its row, and its takes are its
// live take rows in rowid order.
DialogueNote DialogueNotesController::loaded(DialogueNoteKind kind, const Record& record) const {
    DialogueNote note(kind == DialogueNoteKind::Action
                          ? kind
                          : DialogueNoteKind(record.integer(QStringLiteral("dialogChangeType"))),
                      record);
    note.takes = production_.store().select(DialogueNoteKinds::takeTable(kind),
                                            DialogueNoteKinds::takeKey(kind) + QStringLiteral(" = ?") + kLive,
                                            {record.uuid()}, QStringLiteral("rowid"));
    return note;
}

std::optional<DialogueNote> DialogueNotesController::note(const QString& uuid) const {
    // Inserted stands for all three dialogue kinds, which share one table. The dialogue table is
    // tried first, then the action table.
    for (DialogueNoteKind kind : {DialogueNoteKind::Inserted, DialogueNoteKind::Action})
        if (const std::optional<Record> record = production_.get(DialogueNoteKinds::table(kind), uuid))
            return loaded(kind, *record);
    return std::nullopt;
}

QList<DialogueNote> DialogueNotesController::notesWhere(const QString& where, const QVariantList& values) const {
    QList<DialogueNote> notes;
    // Dialogue notes come before action notes, each group in rowid order.
    for (DialogueNoteKind kind : {DialogueNoteKind::Inserted, DialogueNoteKind::Action})
        for (const Record& record :
             production_.store().select(DialogueNoteKinds::table(kind), where + kLive, values, QStringLiteral("rowid")))
            notes << loaded(kind, record);
    return notes;
}

QList<DialogueNote> DialogueNotesController::notesOfScriptPart(const QString& scriptPartUUID) const {
    return notesWhere(QStringLiteral("scriptPartUUID = ?"), {scriptPartUUID});
}

QList<DialogueNote> DialogueNotesController::notesOfShot(const QString& shotUUID) const {
    return notesWhere(QStringLiteral("shotUUID = ?"), {shotUUID});
}

bool DialogueNotesController::removeNote(const QString& uuid) {
    const std::optional<DialogueNote> found = note(uuid);
    if (!found) return false;
    // The note and its take rows are erased before the command is pushed, and the command keeps
    // the loaded rows for undo to store again.
    DialogueNoteCommand::erase(production_, *found);
    if (undoStack_)
        undoStack_->push(new DialogueNoteCommand(production_, *found, false, DialogueNoteKinds::deleteTitle(found->kind),
                                                 [this] { emit changed(); }));
    emit changed();
    return true;
}

// Only the note row is saved and its take rows are left as they are. The result is always true.
bool DialogueNotesController::saveRecord(DialogueNote& note) {
    production_.save(note.record);
    emit changed();
    return true;
}

bool DialogueNotesController::setText(const QString& uuid, const QString& text) {
    std::optional<DialogueNote> found = note(uuid);
    if (!found) return false;
    found->record.setValue(DialogueNoteKinds::textColumn(found->kind), text.trimmed());
    return saveRecord(*found);
}

bool DialogueNotesController::setIncluded(const QString& uuid, bool included) {
    std::optional<DialogueNote> found = note(uuid);
    if (!found) return false;
    found->record.setValue(kInclude, included ? 1 : 0);
    return saveRecord(*found);
}

// When not applying, every take row naming this take is deleted, duplicates included. When
// applying, a row is inserted only if none already matched.
bool DialogueNotesController::setAppliesToTake(const QString& uuid, const QString& takeUUID, bool applies) {
    const std::optional<DialogueNote> found = note(uuid);
    if (!found) return false;
    Transaction transaction(production_.database());
    bool has = false;
    for (const Record& take : found->takes) {
        if (take.text(kTakeUUID) != takeUUID) continue;
        has = true;
        if (!applies) production_.deleteRecord(take, QString());
    }
    if (applies && !has) {
        Record take = production_.newRecord(DialogueNoteKinds::takeTable(found->kind));
        take.setValue(DialogueNoteKinds::takeKey(found->kind), uuid);
        take.setValue(kTakeUUID, takeUUID);
        production_.insert(take);
    }
    transaction.commit();
    emit changed();
    return true;
}

bool DialogueNotesController::applyAll(const QString& uuid) {
    const std::optional<DialogueNote> found = note(uuid);
    if (!found) return false;
    Transaction transaction(production_.database());
    // Each call loads the note again and emits changed(), so one Apply All can emit once per take.
    // A shot without takes still returns true.
    for (const auto& take : takesOfShot(found->record.text(QStringLiteral("shotUUID"))))
        setAppliesToTake(uuid, take.first, true);
    transaction.commit();
    return true;
}

bool DialogueNotesController::deleteNote(const QString& uuid) {
    const std::optional<DialogueNote> found = note(uuid);
    if (!found) return false;
    // Goes on only when the alert returns 2; any other answer leaves the note and returns false.
    if (ui_.alert(Messages::text("MESSAGE124TITLE"), Messages::text("MESSAGE124"),
                  {QStringLiteral("NO"), QStringLiteral("YES")}) != 2)
        return false;
    // Unlike removeNote, no command is pushed, so this deletion is not on the undo stack.
    DialogueNoteCommand::erase(production_, *found);
    emit changed();
    return true;
}

// Each take is paired with its label, built from the shot's slates and the take number: slates
// "12A" and take 3 give "12A: 3". A missing shot gives an empty list.
QList<QPair<QString, QString>> DialogueNotesController::takesOfShot(const QString& shotUUID) const {
    const std::optional<Record> shot = production_.get(QStringLiteral("tblShot"), shotUUID);
    QList<QPair<QString, QString>> takes;
    if (!shot) return takes;
    for (const Record& take : production_.store().select(QStringLiteral("tblTake"), QStringLiteral("shotUUID = ?") + kLive,
                                                         {shotUUID}, QStringLiteral("takeNumber")))
        takes << qMakePair(take.uuid(), QStringLiteral("%1: %2").arg(shot->text(QStringLiteral("slates")))
                                            .arg(take.integer(QStringLiteral("takeNumber"))));
    return takes;
}

}  // namespace kestrix
