/*
 * Lists, adds, edits and deletes the notes attached to one record, the one whose UUID is
 * entityUUID_. Other participants' private notes are hidden. notes() and visibleNote() both filter
 * through isVisible, so editNote and deleteNote can only reach notes the current participant is
 * allowed to see. Each new note takes the sortOrder after the notes that are currently visible.
 */
#include "lists/notes/EntityNotes.h"

#include <QDateTime>

#include "model/Production.h"
#include "model/RecordStore.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

const QString kNotes = QStringLiteral("tblNote");
const QString kText = QStringLiteral("noteText");

}  // namespace

EntityNotes::EntityNotes(Production& production, UserInterface& ui, QString entityUUID)
    : production_(production), ui_(ui), entityUUID_(std::move(entityUUID)) {}

QString EntityNotes::currentParticipantUUID() const {
    // Returns an empty string when Production has no current user.
    return production_.currentUser() ? production_.currentUser()->uuid() : QString();
}

// A note is hidden only when privateFlag is exactly 1 and its noteOwnerUUID differs from the
// current participant's UUID.
bool EntityNotes::isVisible(const Record& note) const {
    return note.integer(QStringLiteral("privateFlag")) != 1 ||
           note.text(QStringLiteral("noteOwnerUUID")) == currentParticipantUUID();
}

QList<Record> EntityNotes::notes() const {
    QList<Record> visible;
    // The query excludes deleted rows and orders by sortOrder, with creationDate breaking ties
    // between equal sortOrder values.
    for (const Record& note : production_.store().select(kNotes, QStringLiteral("entityUUID = ? AND DeletedFlag = 0"),
                                                         {entityUUID_}, QStringLiteral("sortOrder, creationDate")))
        if (isVisible(note)) visible << note;
    return visible;
}

std::optional<Record> EntityNotes::visibleNote(const QString& noteUUID) const {
    std::optional<Record> note = production_.get(kNotes, noteUUID);
    // A missing note and a soft-deleted note both return nothing.
    if (!note || note->integer(QStringLiteral("DeletedFlag")) != 0) return std::nullopt;
    // The entityUUID check stops this object from acting on a note that belongs to another record,
    // even when the caller knows that note's UUID.
    if (note->text(QStringLiteral("entityUUID")) != entityUUID_ || !isVisible(*note)) return std::nullopt;
    return note;
}

QString EntityNotes::addNote(const QString& text, bool isPrivate, int noteType) {
    // Text that is blank after trimming inserts nothing and returns an empty UUID.
    if (text.trimmed().isEmpty()) return {};
    Record note = production_.newRecord(kNotes);
    note.setValue(QStringLiteral("entityUUID"), entityUUID_);
    note.setValue(QStringLiteral("noteType"), noteType);
    note.setValue(kText, text.trimmed());
    note.setValue(QStringLiteral("privateFlag"), isPrivate ? 1 : 0);
    note.setValue(QStringLiteral("noteOwnerUUID"), currentParticipantUUID());
    note.setValue(QStringLiteral("creationDate"), QDateTime::currentDateTime().toString(Qt::ISODate));
    // The count covers only visible notes. With two visible notes the new one gets 3, even if
    // another participant holds a hidden private note.
    note.setValue(QStringLiteral("sortOrder"), int(notes().size()) + 1);
    production_.insert(note);
    return note.uuid();
}

bool EntityNotes::editNote(const QString& noteUUID, const QString& text) {
    std::optional<Record> note = visibleNote(noteUUID);
    // Returns false without saving when the new text is blank, or when it equals the stored text
    // after trimming, e.g. "Hi " against a stored "Hi".
    if (!note || text.trimmed().isEmpty() || note->text(kText) == text.trimmed()) return false;
    note->setValue(kText, text.trimmed());
    production_.save(*note);
    return true;
}

bool EntityNotes::deleteNote(const QString& noteUUID) {
    const std::optional<Record> note = visibleNote(noteUUID);
    if (!note) return false;
    const int answer = ui_.alert(QStringLiteral("Delete Note"), QStringLiteral("Are you sure you want to delete this note?"),
                                 {QStringLiteral("NO"), QStringLiteral("YES")});
    // Only an answer of 2 deletes the note; any other answer leaves it in place.
    if (answer != 2) return false;
    production_.deleteRecord(*note, {});
    return true;
}

}  // namespace kestrix
