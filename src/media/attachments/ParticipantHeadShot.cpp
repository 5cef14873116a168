/*
 * Sets and shows a participant's head shot, which is an attachment of the participant whose UUID
 * is kept in the participant record's headShotAttachmentUUID column. setFromFile() reads and
 * checks the picture with AttachmentStore's static helpers before opening a transaction. Inside
 * it, it adds the attachment, deletes the previous one and saves the new UUID, then commits.
 * thumbnail() rereads the column on each call and asks a fresh AttachmentStore for the picture.
 */
#include "attachments/ParticipantHeadShot.h"

#include <QFileInfo>

#include "attachments/AttachmentStore.h"
#include "model/Production.h"
#include "model/RecordStore.h"
#include "model/SqliteDatabase.h"

namespace kestrix {

namespace {

const QString kParticipants = QStringLiteral("tblParticipant");
const QString kHeadShot = QStringLiteral("headShotAttachmentUUID");

}  // namespace

ParticipantHeadShot::ParticipantHeadShot(Production& production, QString participantUUID)
    : production_(production), participantUUID_(std::move(participantUUID)) {}

AttachmentOutcome ParticipantHeadShot::setFromFile(const QString& path) {
    std::optional<Record> participant = production_.get(kParticipants, participantUUID_);
    // The participant is checked first, so a removed participant is refused before any file is
    // read.
    if (!participant) return AttachmentOutcome::refusal(QStringLiteral("The participant no longer exists."));
    QByteArray content;
    const AttachmentOutcome read = AttachmentStore::readFile(path, &content);
    if (!read.done) return read;
    // An empty thumbnail means the content is no image or is over the pixel limit; both are
    // refused, so every head shot has a thumbnail to show.
    if (AttachmentStore::thumbnailFor(content).isEmpty())
        return AttachmentOutcome::refusal(
            QStringLiteral("%1 is not a picture that can be shown as a head shot.").arg(QFileInfo(path).fileName()));
    Transaction transaction(production_.database());
    AttachmentStore store(production_);
    const AttachmentOutcome added =
        store.addContent(participantUUID_, content, QFileInfo(path).fileName(), QStringLiteral("Head shot"), false);
    if (!added.done) return added;
    const QString previous = participant->text(kHeadShot);
    // When the stored UUID names no attachment, as with a participant that had no head shot,
    // nothing is deleted.
    if (const std::optional<Record> old = production_.get(QStringLiteral("tblAttachment"), previous))
        production_.deleteRecord(*old, RecordStore::newUuid());
    participant->setValue(kHeadShot, added.value);
    production_.save(*participant);
    transaction.commit();
    return added;
}

QImage ParticipantHeadShot::thumbnail() const {
    const std::optional<Record> participant = production_.get(kParticipants, participantUUID_);
    // A null image when the participant is gone or has no head shot.
    if (!participant || participant->text(kHeadShot).isEmpty()) return {};
    return AttachmentStore(production_).thumbnail(participant->text(kHeadShot));
}

}  // namespace kestrix
