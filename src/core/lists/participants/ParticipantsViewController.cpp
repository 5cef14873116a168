/*
 * Lists and edits participants in one of two modes fixed at construction: a production's
 * participants, or the saved participants in master data. `store()` picks the record store for the
 * mode, and most production-only methods return false or empty in saved mode. Edits go through
 * `saveParticipant`, which writes the row, refreshes the cached current user and rebuilds the
 * filtered `participants_` list. Permissions come from `ParticipantRules` and the file-owner
 * check. Data sharing changes are sent to `DataSharingService`, and the local status changes only
 * when the service does not report a failure.
 */
#include "lists/participants/ParticipantsViewController.h"

#include <algorithm>

#include "lists/participants/DataSharingService.h"
#include "lists/participants/ParticipantRules.h"
#include "model/MasterData.h"
#include "model/Production.h"
#include "model/RecordStore.h"
#include "model/SqliteDatabase.h"
#include "ui/Messages.h"
#include "ui/NotificationCenter.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

const QString kParticipants = QStringLiteral("tblParticipant");
const QString kMasterParticipants = QStringLiteral("tblMasterParticipant");
const QString kStatus = QStringLiteral("dataSharingStatus");
const QString kOwner = QStringLiteral("fileOwnerFlag");
const QString kCancelSharing = QStringLiteral("Cancel Data Sharing");
// The only columns `editText` lets the list change inline.
const QStringList kTextColumns{QStringLiteral("firstName"), QStringLiteral("lastName"), QStringLiteral("emailAddress"),
                               QStringLiteral("phone")};
// Person columns copied from a saved participant into the production by `addSavedParticipant`.
// Production-specific flags are set separately there.
const QStringList kPersonColumns{QStringLiteral("firstName"),
                                 QStringLiteral("lastName"),
                                 QStringLiteral("emailAddress"),
                                 QStringLiteral("phone"),
                                 QStringLiteral("address1"),
                                 QStringLiteral("address2"),
                                 QStringLiteral("address3"),
                                 QStringLiteral("city"),
                                 QStringLiteral("state"),
                                 QStringLiteral("postalCode"),
                                 QStringLiteral("masterCountryUUID"),
                                 QStringLiteral("dataMethod"),
                                 QStringLiteral("sidesSize"),
                                 QStringLiteral("nameForSignature"),
                                 QStringLiteral("signatureFontName"),
                                 QStringLiteral("signatureFontSize"),
                                 QStringLiteral("vizirivuDavuroUserUUID")};

// Case-insensitive ordering by title, used to sort both departments and department titles.
bool byTitle(const Record& a, const Record& b) {
    return a.text(QStringLiteral("title")).compare(b.text(QStringLiteral("title")), Qt::CaseInsensitive) < 0;
}

}  // namespace

ParticipantsViewController::ParticipantsViewController(Production* production, MasterData* master, QString accountUUID,
                                                       UserInterface& ui, NotificationCenter& notifications,
                                                       DataSharingService& sharing, bool managingMasterParticipants)
    : production_(production),
      master_(master),
      accountUUID_(accountUUID.toLower()),
      ui_(ui),
      notifications_(notifications),
      sharing_(sharing),
      managingMaster_(managingMasterParticipants) {}

QString ParticipantsViewController::windowTitle() const {
    if (managingMaster_) return QStringLiteral("Saved Participants");
    return QStringLiteral("%1 - Production/Crew").arg(production_->title());
}

// Dereferences `master_` in saved mode and `production_` otherwise, so the pointer for the chosen
// mode must be set before any method that reaches this.
RecordStore& ParticipantsViewController::store() const {
    return managingMaster_ ? master_->store() : production_->store();
}

// Joining and then trimming drops the stray space when one part is empty, so a participant with
// only the last name "Lee" gives "Lee".
QString ParticipantsViewController::fullName(const Record& participant) {
    return QStringList{participant.text(QStringLiteral("firstName")), participant.text(QStringLiteral("lastName"))}
        .join(QLatin1Char(' '))
        .trimmed();
}

// The list is cleared first, so a closed or missing master store shows an empty list. SQL orders
// rows by last name and then first name, case-insensitively. The search is trimmed and matches any
// part of the full name in upper case; for example, " ann " matches "Joanne Smith".
void ParticipantsViewController::refreshView() {
    participants_.clear();
    if (managingMaster_ && (!master_ || !master_->isOpen())) return;
    QList<Record> all =
        store().select(managingMaster_ ? kMasterParticipants : kParticipants, QStringLiteral("DeletedFlag = 0"), {},
                       QStringLiteral("lastName COLLATE NOCASE, firstName COLLATE NOCASE"));
    const QString search = searchText_.trimmed().toUpper();
    for (const Record& participant : all)
        if (search.isEmpty() || fullName(participant).toUpper().contains(search)) participants_ << participant;
}

QList<Record> ParticipantsViewController::departments() const {
    if (managingMaster_) return {};
    QList<Record> found =
        production_->store().select(QStringLiteral("tblDepartment"), QStringLiteral("DeletedFlag = 0"));
    std::sort(found.begin(), found.end(), byTitle);
    return found;
}

QList<Record> ParticipantsViewController::titlesOfDepartment(const QString& departmentUUID) const {
    if (managingMaster_) return {};
    QList<Record> found =
        production_->store().select(QStringLiteral("tblDepartmentParticipantTitle"),
                                    QStringLiteral("departmentUUID=? AND DeletedFlag = 0"), {departmentUUID});
    std::sort(found.begin(), found.end(), byTitle);
    return found;
}

// In saved mode everything except the production columns is available, and delete needs a
// selection. In production mode, add and delete follow the management rules, and delete also needs
// a deletable selection. Invite and check-accepted are shown only to file owners, and only while
// some live participant has status 1 or 5, or status 2, respectively.
ParticipantButtons ParticipantsViewController::configureForCurrentUser(const QString& selectedUUID) const {
    ParticipantButtons buttons;
    if (managingMaster_) {
        buttons.add = true;
        buttons.deleteSelected = !selectedUUID.isEmpty();
        buttons.updateContactInfo = true;
        buttons.productionColumns = false;
        return buttons;
    }
    const ParticipantRules rules(*production_);
    const bool manages = rules.currentUserManagesParticipants();
    buttons.add = manages;
    buttons.deleteSelected = manages && !selectedUUID.isEmpty() && rules.isOKToDeleteParticipantUUID(selectedUUID);
    const bool owner = production_->currentUserIsFileOwner();
    buttons.invite = owner && production_->store().count(
                                  kParticipants, QStringLiteral("dataSharingStatus IN (1, 5) AND DeletedFlag = 0")) > 0;
    buttons.checkAccepted =
        owner &&
        production_->store().count(kParticipants, QStringLiteral("dataSharingStatus = 2 AND DeletedFlag = 0")) > 0;
    return buttons;
}

// Soft-deleted rows count as missing, so every edit that goes through this lookup refuses deleted
// participants.
std::optional<Record> ParticipantsViewController::participant(const QString& uuid) const {
    std::optional<Record> found = store().get(managingMaster_ ? kMasterParticipants : kParticipants, uuid);
    if (!found || found->integer(QStringLiteral("DeletedFlag")) != 0) return std::nullopt;
    return found;
}

// Refreshing re-applies the search filter, so a row edited so that it no longer matches drops out
// of `participants_`.
void ParticipantsViewController::saveParticipant(Record& participant) {
    store().save(participant);
    if (!managingMaster_ && production_->currentUser() && production_->currentUser()->uuid() == participant.uuid())
        production_->setCurrentUser(participant);
    refreshView();
}

bool ParticipantsViewController::editText(const QString& participantUUID, const QString& column, const QString& value) {
    // Saved participants are edited in their form only; the list shows them read-only.
    if (managingMaster_ || !kTextColumns.contains(column)) return false;
    std::optional<Record> found = participant(participantUUID);
    if (!found) return false;
    // Among the editable columns only `firstName` and `lastName` end in "Name", so only those can
    // trigger the name-changed notification, and only when the trimmed value differs.
    const bool nameChanged = column.endsWith(QLatin1String("Name")) && found->text(column) != value.trimmed();
    found->setValue(column, value.trimmed());
    saveParticipant(*found);
    if (nameChanged) notifications_.post(QStringLiteral("KXParticipantNameChangedNotification"), participantUUID);
    return true;
}

// An empty department UUID clears the department, and an unknown one is refused. The title is
// always cleared because titles belong to a department.
bool ParticipantsViewController::chooseDepartment(const QString& participantUUID, const QString& departmentUUID) {
    std::optional<Record> found = managingMaster_ ? std::nullopt : participant(participantUUID);
    if (!found) return false;
    if (!departmentUUID.isEmpty() && !production_->get(QStringLiteral("tblDepartment"), departmentUUID)) return false;
    found->setValue(QStringLiteral("departmentUUID"), departmentUUID);
    found->setValue(QStringLiteral("departmentParticipantTitleUUID"), QString());
    saveParticipant(*found);
    return true;
}

// Needs a non-blank title and a participant that already has a department. Existing titles are
// matched case-insensitively. An unknown title is created only after the first button, "YES", is
// chosen.
bool ParticipantsViewController::chooseTitle(const QString& participantUUID, const QString& title) {
    std::optional<Record> found = managingMaster_ ? std::nullopt : participant(participantUUID);
    if (!found || title.trimmed().isEmpty()) return false;
    const QString departmentUUID = found->text(QStringLiteral("departmentUUID"));
    if (departmentUUID.isEmpty()) return false;
    QString titleUUID;
    int highest = 0;
    for (const Record& existing : titlesOfDepartment(departmentUUID)) {
        highest = std::max(highest, int(existing.integer(QStringLiteral("sortOrder"))));
        if (existing.text(QStringLiteral("title")).compare(title.trimmed(), Qt::CaseInsensitive) == 0)
            titleUUID = existing.uuid();
    }
    if (titleUUID.isEmpty()) {
        if (ui_.alert(QStringLiteral("New Title"),
                      QStringLiteral("The title you entered is not in the list. Do you want to add it?"),
                      {QStringLiteral("YES"), QStringLiteral("NO")}) != 1)
            return false;
        Record created = production_->newRecord(QStringLiteral("tblDepartmentParticipantTitle"));
        created.setValue(QStringLiteral("departmentUUID"), departmentUUID);
        created.setValue(QStringLiteral("title"), title.trimmed());
        // The new title sorts after the department's current highest order. For example, orders 1
        // and 3 give 4, and a department with no titles gives 1.
        created.setValue(QStringLiteral("sortOrder"), highest + 1);
        production_->insert(created);
        titleUUID = created.uuid();
    }
    found->setValue(QStringLiteral("departmentParticipantTitleUUID"), titleUUID);
    saveParticipant(*found);
    return true;
}

// Applies the same rules as the form's owner check, except that a non-owner caller is refused
// without an alert. An unchanged flag returns true without saving.
bool ParticipantsViewController::fileOwnerChanged(const QString& participantUUID, bool owner) {
    std::optional<Record> found = managingMaster_ ? std::nullopt : participant(participantUUID);
    if (!found || !production_->currentUserIsFileOwner()) return false;
    if ((found->integer(kOwner) == 1) == owner) return true;
    if (owner) {
        if (ui_.alert(QStringLiteral("File Owner"),
                      QStringLiteral("Making someone a File Owner gives them permission to do anything and everything "
                                     "in the file.\n\nAre you sure you want to do that?"),
                      {QStringLiteral("Yes"), QStringLiteral("No")}) != 1)
            return false;
    } else if (ParticipantRules(*production_).fileOwnerCount() <= 1) {
        ui_.alert(QStringLiteral("File Owner"), QStringLiteral("A production needs at least one file owner."),
                  {QStringLiteral("OK")});
        return false;
    }
    found->setValue(kOwner, owner ? 1 : 0);
    saveParticipant(*found);
    return true;
}

void ParticipantsViewController::setStatus(Record& participant, int status) {
    participant.setValue(kStatus, status);
    saveParticipant(participant);
}

// The file creator's row never changes status. The transitions are 0 to 1, 1 to 0 and 5 to 4 with
// no prompt, and 4 to 5 after the first button, "YES". From 2, and from 3 or 99, the participant
// is removed through the service after confirmation, with option "0" or "7" respectively. Any
// other status returns false.
bool ParticipantsViewController::dataSharingChanged(const QString& participantUUID) {
    std::optional<Record> found = managingMaster_ ? std::nullopt : participant(participantUUID);
    if (!found || !production_->currentUserIsFileOwner()) return false;
    if (found->integer(QStringLiteral("fileCreatorFlag")) == 1) return false;
    const QStringList yesNo{QStringLiteral("YES"), QStringLiteral("NO")};
    switch (found->integer(kStatus)) {
        case 0:
            setStatus(*found, 1);
            return true;
        case 1:
            setStatus(*found, 0);
            return true;
        case 2:
            if (ui_.alert(kCancelSharing,
                          QStringLiteral("Are you sure you want to remove this participant from data sharing?"),
                          yesNo) != 1)
                return false;
            return removeParticipantFromDataSharing(participantUUID, QStringLiteral("0"));
        case 3:
        case 99:
            // The second button removes; "OK" alone could never be answered with it.
            if (ui_.alert(kCancelSharing, Messages::text("CANCELSHARINGMESSAGE"),
                          {QStringLiteral("Cancel"), QStringLiteral("Remove")}) != 2)
                return false;
            return removeParticipantFromDataSharing(participantUUID, QStringLiteral("7"));
        case 4:
            if (ui_.alert(
                    kCancelSharing,
                    QStringLiteral("This participant had once been included in data sharing but was removed. If you "
                                   "would like to reinvite them, there is a reinstatement fee. Do you still want to "
                                   "include them in data sharing?"),
                    yesNo) != 1)
                return false;
            setStatus(*found, 5);
            return true;
        case 5:
            setStatus(*found, 4);
            return true;
        default:
            return false;
    }
}

// On a failure reply the local status is kept and the reason is shown. On success the status
// becomes 0 and a confirmation alert follows.
bool ParticipantsViewController::removeParticipantFromDataSharing(const QString& participantUUID,
                                                                  const QString& option) {
    std::optional<Record> found = participant(participantUUID);
    if (!found) return false;
    const QString reply =
        sharing_.removeParticipantFromDataSharing(production_->productionUUID(), participantUUID, option);
    if (DataSharingService::isFailure(reply)) {
        ui_.alert(kCancelSharing,
                  QStringLiteral("Unable to cancel data sharing due to:\n\n%1").arg(DataSharingService::reason(reply)),
                  {QStringLiteral("OK")});
        return false;
    }
    setStatus(*found, 0);
    ui_.alert(kCancelSharing, QStringLiteral("Participant removed from data sharing."), {QStringLiteral("OK")});
    return true;
}

// An episode holds a single script manager, so setting one replaces any previous manager. Clearing
// only takes effect when this participant is the current manager. The episode is saved in either
// case.
bool ParticipantsViewController::setScriptManager(const QString& participantUUID, const QString& episodeUUID,
                                                  bool manager) {
    if (managingMaster_ || !production_->currentUserIsFileOwner() || !participant(participantUUID)) return false;
    std::optional<Record> episode = production_->get(QStringLiteral("tblEpisode"), episodeUUID);
    if (!episode) return false;
    const QString column = QStringLiteral("scriptManagerParticipantUUID");
    if (manager)
        episode->setValue(column, participantUUID);
    else if (episode->text(column) == participantUUID)
        episode->setValue(column, QString());
    production_->save(*episode);
    return true;
}

QList<Record> ParticipantsViewController::reportGroups() const {
    if (managingMaster_) return {};
    return production_->store().select(QStringLiteral("tblKestrixReportGroup"), QStringLiteral("DeletedFlag = 0"), {},
                                       QStringLiteral("sortOrder"));
}

QSet<QString> ParticipantsViewController::reportGroupsOfParticipant(const QString& participantUUID) const {
    QSet<QString> groups;
    if (managingMaster_) return groups;
    for (const Record& member :
         production_->store().select(QStringLiteral("tblKestrixReportGroupParticipant"),
                                     QStringLiteral("participantUUID=? AND DeletedFlag = 0"), {participantUUID}))
        groups.insert(member.text(QStringLiteral("kestrixReportGroupUUID")));
    return groups;
}

// Links are looked up without a deleted-row filter. A new link is inserted only when none matched.
// Removing deletes every matching link, each under its own fresh delete-group UUID, which also
// clears any duplicates.
bool ParticipantsViewController::setReportGroup(const QString& participantUUID, const QString& reportGroupUUID,
                                                bool member) {
    if (managingMaster_ || !participant(participantUUID) ||
        !production_->get(QStringLiteral("tblKestrixReportGroup"), reportGroupUUID))
        return false;
    const QString table = QStringLiteral("tblKestrixReportGroupParticipant");
    const QList<Record> existing = production_->store().select(
        table, QStringLiteral("participantUUID=? AND kestrixReportGroupUUID=?"), {participantUUID, reportGroupUUID});
    if (member && existing.isEmpty()) {
        Record link = production_->newRecord(table);
        link.setValue(QStringLiteral("participantUUID"), participantUUID);
        link.setValue(QStringLiteral("kestrixReportGroupUUID"), reportGroupUUID);
        production_->insert(link);
    }
    if (!member)
        for (const Record& link : existing) production_->deleteRecord(link, RecordStore::newUuid());
    return true;
}

// All unit and report-group links are removed under the caller's single delete-group UUID. Any
// episode naming the participant as script manager is cleared.
void ParticipantsViewController::removeMemberships(const QString& participantUUID, const QString& deleteGroupUUID) {
    RecordStore& production = production_->store();
    for (const char* table : {"tblUnitParticipant", "tblKestrixReportGroupParticipant"})
        for (const Record& link :
             production.select(QString::fromLatin1(table), QStringLiteral("participantUUID=?"), {participantUUID}))
            production.remove(link, deleteGroupUUID);
    for (Record& episode : production.select(QStringLiteral("tblEpisode"),
                                             QStringLiteral("scriptManagerParticipantUUID=?"), {participantUUID})) {
        episode.setValue(QStringLiteral("scriptManagerParticipantUUID"), QString());
        production.save(episode);
    }
}

// Saved participants need only confirmation, with "Yes" as the second button, and are removed from
// the master store. Production participants must also pass the management and deletion rules
// before the prompt appears.
bool ParticipantsViewController::deleteParticipant(const QString& participantUUID) {
    std::optional<Record> found = participant(participantUUID);
    if (!found) return false;
    if (managingMaster_) {
        if (ui_.alert(QStringLiteral("Delete Saved Participant"),
                      QStringLiteral("Are you sure you want to delete this saved participant?"),
                      {QStringLiteral("No"), QStringLiteral("Yes")}) != 2)
            return false;
        master_->store().remove(*found, RecordStore::newUuid());
        refreshView();
        return true;
    }
    const ParticipantRules rules(*production_);
    if (!rules.currentUserManagesParticipants() || !rules.isOKToDeleteParticipantUUID(participantUUID)) {
        ui_.alert(QStringLiteral("Delete Participant"),
                  QStringLiteral("This participant cannot be deleted: the file's creator, yourself and the last file "
                                 "owner stay, and only file owners and unit managers delete participants."),
                  {QStringLiteral("OK")});
        return false;
    }
    if (ui_.alert(QStringLiteral("Delete Participant"),
                  QStringLiteral("Are you sure you want to delete this participant?"),
                  {QStringLiteral("No"), QStringLiteral("Yes")}) != 2)
        return false;
    // A shared participant leaves sharing first; if the service refuses, it stays.
    if (found->integer(kStatus) != 0) {
        // Option "1" is sent here. On success the status reset is only set in memory, and it is
        // saved together with the deleted flag below.
        const QString reply = sharing_.removeParticipantFromDataSharing(production_->productionUUID(), participantUUID,
                                                                        QStringLiteral("1"));
        if (DataSharingService::isFailure(reply)) {
            ui_.alert(
                kCancelSharing,
                QStringLiteral("Unable to cancel data sharing due to:\n\n%1").arg(DataSharingService::reason(reply)),
                {QStringLiteral("OK")});
            return false;
        }
        found->setValue(kStatus, 0);
    }
    Transaction transaction(production_->database());
    // One group UUID ties all membership removals of this deletion together.
    const QString group = RecordStore::newUuid();
    removeMemberships(participantUUID, group);
    // Kept as a deleted row: notes and elements still name their author, and
    // adding the saved participant again restores it.
    found->setValue(QStringLiteral("DeletedFlag"), 1);
    production_->save(*found);
    transaction.commit();
    refreshView();
    return true;
}

// When the saved participant has no photo, or its attachment row is missing, the head shot is
// cleared. Otherwise the attachment is copied into the production under the same UUID, unless it
// is already there, and the copy is tied to this participant through `entityUUID`.
void ParticipantsViewController::copyHeadShot(Record& participant, const Record& master) {
    const QString attachment = master.text(QStringLiteral("headShotAttachmentUUID"));
    const std::optional<Record> picture =
        attachment.isEmpty() ? std::nullopt : master_->store().get(QStringLiteral("tblMasterAttachment"), attachment);
    if (!picture) {
        participant.setValue(QStringLiteral("headShotAttachmentUUID"), QString());
        return;
    }
    if (!production_->get(QStringLiteral("tblAttachment"), attachment)) {
        Record copy = production_->newRecord(QStringLiteral("tblAttachment"));
        copy.setUuid(attachment);
        for (const char* column :
             {"description", "fileName", "attachmentOwnerUUID", "privateFlag", "fileObject", "thumbnail"})
            copy.setValue(QString::fromLatin1(column), picture->value(QString::fromLatin1(column)));
        copy.setValue(QStringLiteral("entityUUID"), participant.uuid());
        production_->store().insert(copy, false);
    }
    participant.setValue(QStringLiteral("headShotAttachmentUUID"), attachment);
}

// Works only in production mode with an open master store. A live participant with the saved
// participant's UUID is returned unchanged, so adding the same person twice creates no duplicate.
// A deleted one is revived in place.
std::optional<QString> ParticipantsViewController::addSavedParticipant(const QString& masterParticipantUUID) {
    if (managingMaster_ || !master_ || !master_->isOpen()) return std::nullopt;
    const std::optional<Record> saved = master_->store().get(kMasterParticipants, masterParticipantUUID);
    if (!saved) return std::nullopt;
    std::optional<Record> existing = production_->get(kParticipants, masterParticipantUUID);
    if (existing && existing->integer(QStringLiteral("DeletedFlag")) == 0) return existing->uuid();
    Transaction transaction(production_->database());
    Record participant = existing ? *existing : production_->newRecord(kParticipants);
    participant.setUuid(masterParticipantUUID);
    for (const QString& column : kPersonColumns) participant.setValue(column, saved->value(column));
    participant.setValue(QStringLiteral("productionUUID"), production_->productionUUID());
    // Whatever the saved data holds, the added participant is never the creator or an owner and
    // starts outside data sharing.
    participant.setValue(QStringLiteral("fileCreatorFlag"), 0);
    participant.setValue(kOwner, 0);
    participant.setValue(kStatus, 0);
    participant.setValue(QStringLiteral("DeletedFlag"), 0);
    copyHeadShot(participant, *saved);
    // A revived row is updated with save, while a new row is inserted with the UUID set just
    // above.
    if (existing)
        production_->save(participant);
    else
        production_->store().insert(participant, false);
    transaction.commit();
    notifications_.post(QStringLiteral("KXParticipantAddedNotification"), participant.uuid());
    refreshView();
    return participant.uuid();
}

}  // namespace kestrix
