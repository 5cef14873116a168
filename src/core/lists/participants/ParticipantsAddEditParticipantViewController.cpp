/*
 * Loads, checks and saves one participant of a production for the add/edit form, and can remove
 * the participant's photo. `participantUUID_` is empty for a new participant, and `save` sets it
 * to the stored row's UUID, so later calls to `save` or `clearHeadShot` act on that same row.
 * `save` first runs the owner-flag checks and then writes the record inside a transaction. After
 * the commit it updates the matching saved participant in master data, posts notifications and
 * tells the sharing service about a name change.
 */
#include "lists/participants/ParticipantsAddEditParticipantViewController.h"

#include "lists/MasterCopy.h"
#include "lists/participants/DataSharingService.h"
#include "lists/participants/ParticipantRules.h"
#include "model/MasterData.h"
#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "ui/NotificationCenter.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

const QString kParticipants = QStringLiteral("tblParticipant");
const QString kOwner = QStringLiteral("fileOwnerFlag");
// Columns that `addToMaster` copies from the production participant into a new saved participant;
// any column not listed stays at the new record's defaults.
const QStringList kCopiedToMaster{QStringLiteral("firstName"),
                                  QStringLiteral("lastName"),
                                  QStringLiteral("emailAddress"),
                                  QStringLiteral("phone"),
                                  QStringLiteral("dataMethod"),
                                  QStringLiteral("sidesSize"),
                                  QStringLiteral("vizirivuDavuroUserUUID")};

}  // namespace

ParticipantsAddEditParticipantViewController::ParticipantsAddEditParticipantViewController(
    Production& production, MasterData* master, QString accountUUID, UserInterface& ui,
    NotificationCenter& notifications, DataSharingService& sharing, QString participantUUID)
    : production_(production),
      master_(master),
      accountUUID_(accountUUID.toLower()),
      ui_(ui),
      notifications_(notifications),
      sharing_(sharing),
      participantUUID_(std::move(participantUUID)) {}

// With no UUID or no matching row, the form gets default-constructed fields. Stored values are
// normalized: only a flag of exactly 1 counts as owner, and any sides size other than 2 reads as
// 1, so a stored 0 shows as 1.
ParticipantFields ParticipantsAddEditParticipantViewController::fields() const {
    ParticipantFields fields;
    const std::optional<Record> found = production_.get(kParticipants, participantUUID_);
    if (!found) return fields;
    fields.firstName = found->text(QStringLiteral("firstName"));
    fields.lastName = found->text(QStringLiteral("lastName"));
    fields.emailAddress = found->text(QStringLiteral("emailAddress"));
    fields.phone = found->text(QStringLiteral("phone"));
    fields.departmentUUID = found->text(QStringLiteral("departmentUUID"));
    fields.departmentParticipantTitleUUID = found->text(QStringLiteral("departmentParticipantTitleUUID"));
    fields.fileOwner = found->integer(kOwner) == 1;
    fields.sidesSize = found->integer(QStringLiteral("sidesSize")) == 2 ? 2 : 1;
    fields.dataMethod = int(found->integer(QStringLiteral("dataMethod")));
    return fields;
}

// Returns true without asking when the flag is unchanged. A new participant starts from a fresh
// record, so for it only the granting path can run. Granting needs the first button, "Yes".
// Revoking is refused when the stored owner count is 1 or less, and that count includes this
// participant.
bool ParticipantsAddEditParticipantViewController::ownerChangeAllowed(bool wasOwner, bool owner) {
    if (wasOwner == owner) return true;
    if (!production_.currentUserIsFileOwner()) {
        ui_.alert(QStringLiteral("File Owner"), QStringLiteral("Only a file owner can change who owns the file."),
                  {QStringLiteral("OK")});
        return false;
    }
    if (owner)
        return ui_.alert(QStringLiteral("File Owner"),
                         QStringLiteral("Making someone a File Owner gives them permission to do anything and "
                                        "everything in the file.\n\nAre you sure you want to do that?"),
                         {QStringLiteral("Yes"), QStringLiteral("No")}) == 1;
    if (ParticipantRules(production_).fileOwnerCount() <= 1) {
        ui_.alert(QStringLiteral("File Owner"), QStringLiteral("A production needs at least one file owner."),
                  {QStringLiteral("OK")});
        return false;
    }
    return true;
}

std::optional<QString> ParticipantsAddEditParticipantViewController::save(const ParticipantFields& fields) {
    // A non-empty UUID whose row is gone makes `save` return nothing, rather than creating a new
    // participant under a fresh UUID.
    std::optional<Record> existing =
        participantUUID_.isEmpty() ? std::nullopt : production_.get(kParticipants, participantUUID_);
    if (!participantUUID_.isEmpty() && !existing) return std::nullopt;
    Record participant = existing ? *existing : production_.newRecord(kParticipants);
    if (!ownerChangeAllowed(participant.integer(kOwner) == 1, fields.fileOwner)) return std::nullopt;
    // Only existing records can count as renamed, and both sides are compared trimmed. For
    // example, re-saving " Ann" over a stored "Ann" is not a change, and a new participant never
    // posts the name-changed notification.
    const bool nameChanged = existing && (participant.text(QStringLiteral("firstName")) != fields.firstName.trimmed() ||
                                          participant.text(QStringLiteral("lastName")) != fields.lastName.trimmed());
    participant.setValue(QStringLiteral("firstName"), fields.firstName.trimmed());
    participant.setValue(QStringLiteral("lastName"), fields.lastName.trimmed());
    participant.setValue(QStringLiteral("emailAddress"), fields.emailAddress.trimmed());
    participant.setValue(QStringLiteral("phone"), fields.phone.trimmed());
    participant.setValue(QStringLiteral("departmentUUID"), fields.departmentUUID);
    participant.setValue(QStringLiteral("departmentParticipantTitleUUID"), fields.departmentParticipantTitleUUID);
    participant.setValue(kOwner, fields.fileOwner ? 1 : 0);
    // The sides size is clamped the same way `fields()` reads it, so anything but 2 is stored as
    // 1.
    participant.setValue(QStringLiteral("sidesSize"), fields.sidesSize == 2 ? 2 : 1);
    participant.setValue(QStringLiteral("dataMethod"), fields.dataMethod);
    // Only the participant write is inside the transaction. The master-data update, the
    // notifications and the sharing call below run after the commit, so a failure in any of them
    // leaves the participant saved.
    Transaction transaction(production_.database());
    if (existing) {
        production_.save(participant);
    } else {
        // The production link is set only on insert; existing rows keep theirs.
        participant.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
        production_.insert(participant);
    }
    transaction.commit();
    // Remembering the UUID makes a second `save` from the same form update the row instead of
    // inserting another.
    participantUUID_ = participant.uuid();
    // When users edit themselves, the cached current user is replaced so that later owner and
    // permission checks see the new values.
    if (production_.currentUser() && production_.currentUser()->uuid() == participant.uuid())
        production_.setCurrentUser(participant);
    if (master_ && master_->isOpen()) {
        // The sides size follows the person to the saved participant.
        if (std::optional<Record> saved =
                master_->store().get(QStringLiteral("tblMasterParticipant"), participant.uuid())) {
            saved->setValue(QStringLiteral("sidesSize"), participant.integer(QStringLiteral("sidesSize")));
            master_->save(*saved);
        }
        if (fields.addToMaster) addToMaster(participant.uuid());
    }
    if (!existing) notifications_.post(QStringLiteral("KXParticipantAddedNotification"), participant.uuid());
    if (nameChanged) {
        // Only participants with a sharing status of 1 or more are reported. A refusal from the
        // service only shows an alert, because the local rename is already committed.
        if (participant.integer(QStringLiteral("dataSharingStatus")) >= 1) {
            const QString reply = sharing_.updateDataSharingParticipantName(
                production_.productionUUID(), participant.uuid(), participant.text(QStringLiteral("firstName")),
                participant.text(QStringLiteral("lastName")), participant.text(QStringLiteral("emailAddress")));
            if (DataSharingService::isFailure(reply))
                ui_.alert(QStringLiteral("Update Participant Name"),
                          QStringLiteral("The sharing service was not told of the new name:\n\n%1")
                              .arg(DataSharingService::reason(reply)),
                          {QStringLiteral("OK")});
        }
        notifications_.post(QStringLiteral("KXParticipantNameChangedNotification"), participant.uuid());
    }
    return participant.uuid();
}

// Dereferences the lookup unchecked, so the participant must exist; `save` calls this right after
// storing it. A non-empty email that already matches a saved participant that is not deleted,
// compared case-insensitively, skips the copy. An empty email always copies.
void ParticipantsAddEditParticipantViewController::addToMaster(const QString& participantUUID) {
    const Record participant = *production_.get(kParticipants, participantUUID);
    const QString email = participant.text(QStringLiteral("emailAddress"));
    if (!email.isEmpty() &&
        master_->store().count(QStringLiteral("tblMasterParticipant"),
                               QStringLiteral("lower(emailAddress)=lower(?) AND DeletedFlag = 0"), {email}) > 0)
        return;
    Record copy = master_->store().newRecord(QStringLiteral("tblMasterParticipant"));
    // The copy keeps the participant's UUID so that later saves can find it again through the
    // sides-size sync above.
    copy.setUuid(participantUUID);
    for (const QString& column : kCopiedToMaster) copy.setValue(column, participant.value(column));
    MasterCopy::insertKeepingUUID(master_->store(), copy);
}

// Returns false with no prompt when there is no participant or no photo reference, and also when
// the user declines.
bool ParticipantsAddEditParticipantViewController::clearHeadShot() {
    std::optional<Record> participant = production_.get(kParticipants, participantUUID_);
    if (!participant || participant->text(QStringLiteral("headShotAttachmentUUID")).isEmpty()) return false;
    if (ui_.alert(QStringLiteral("Clear Participant Photo"),
                  QStringLiteral("Are you sure you want to remove the photo?"),
                  {QStringLiteral("Yes"), QStringLiteral("No")}) != 1)
        return false;
    Transaction transaction(production_.database());
    // The attachment row is deleted under a fresh delete-group UUID if it exists. The reference is
    // cleared even if the row is already gone.
    if (const std::optional<Record> photo = production_.get(
            QStringLiteral("tblAttachment"), participant->text(QStringLiteral("headShotAttachmentUUID"))))
        production_.deleteRecord(*photo, RecordStore::newUuid());
    participant->setValue(QStringLiteral("headShotAttachmentUUID"), QString());
    production_.save(*participant);
    transaction.commit();
    return true;
}

}  // namespace kestrix
