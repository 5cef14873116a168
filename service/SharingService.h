#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

#include "BlobStore.h"
#include "ServiceDatabase.h"
#include "sharing/ChangeRecord.h"

namespace kestrix::service {

// Answers the requests: accounts, registering and publishing a production,
// its participants and their invitations, taking its change batches
// (numbered one after another under the project row's lock), the files
// beside them, and each account's backups. Every answer is the plain reply
// text "SUCCESS|..." or "FAILURE|code|reason". Every request but creating an
// account and logging in carries the device token of a logged-in account;
// reading a project needs a participant, changing it its owner.
class SharingService {
public:
    SharingService(ServiceDatabase& database, BlobStore& blobs);

    // `deviceToken` is the caller's bearer token, empty when none was sent.
    QString handle(const QString& method, const QStringList& values, const QString& deviceToken);

private:
    struct Caller {
        QString account;
        QString deviceToken;
    };
    using Handler = std::function<QString(SharingService&, const QStringList&, const Caller&)>;
    struct Method {
        Handler handler;
        int valueCount;
        bool needsAccount;
        bool takesMoreValues = false;  // valueCount is the least
    };
    static const std::map<QString, Method>& methods();

    QString accountForToken(const QString& token);
    // Accounts
    QString addAccount(const QStringList& values, const Caller&);
    QString validateLogin(const QStringList& values, const Caller&);
    QString logout(const QStringList& values, const Caller& caller);
    // Projects
    QString registerFileCreator(const QStringList& values, const Caller& caller);
    QString prepareToPublish(const QStringList& values, const Caller& caller);
    QString parsePublishedFile(const QStringList& values, const Caller& caller);
    QString requestProjectFile(const QStringList& values, const Caller& caller);
    QString getProjectsList(const QStringList& values, const Caller& caller);
    QString removeProjectFromDataSharing(const QStringList& values, const Caller& caller);
    QString prepareToUploadNewCopyOfFile(const QStringList& values, const Caller& caller);
    QString newCopyOfFileUploaded(const QStringList& values, const Caller& caller);
    // Batches and their files
    QString prepareToSendUpdate(const QStringList& values, const Caller& caller);
    QString parseUpdateFile(const QStringList& values, const Caller& caller);
    QString requestUpdatesFast(const QStringList& values, const Caller& caller);
    QString checkForDataUpdates(const QStringList& values, const Caller& caller);
    QString requestAttachmentFile(const QStringList& values, const Caller& caller);
    // Participants (SharingServiceParticipants.cpp)
    QString inviteParticipant(const QStringList& values, const Caller& caller);
    QString checkForAcceptedInvitations(const QStringList& values, const Caller& caller);
    QString updateAcceptedInvitations(const QStringList& values, const Caller& caller);
    QString checkParticipantDataSharingStatus(const QStringList& values, const Caller& caller);
    QString removeParticipantFromDataSharing(const QStringList& values, const Caller& caller);
    QString updateDataSharingParticipantName(const QStringList& values, const Caller& caller);
    // Backups (SharingServiceBackups.cpp)
    QString prepareToSendBackup(const QStringList& values, const Caller& caller);
    QString backupSent(const QStringList& values, const Caller& caller);
    QString retrieveBackupsList(const QStringList& values, const Caller& caller);
    QString deleteBackup(const QStringList& values, const Caller& caller);
    QString downloadBackup(const QStringList& values, const Caller& caller);

    enum class Role { None, Participant, Owner };
    Role roleInProject(const QString& productionUUID, const QString& account);
    // An invitation to the account's e-mail address becomes its participation.
    void acceptInvitation(const QString& productionUUID, const QString& account);
    // Blob names are bare UUIDs; the stored blob sits under its production.
    QString issueBlob(const QString& productionUUID, const QString& account, const QString& kind);
    bool blobWasIssued(const QString& blobName, const QString& productionUUID, const QString& account, const QString& kind);
    // Every file a batch names was issued to the sender and is stored, within its limit.
    bool attachmentsAreStored(const QList<ChangeRecord>& records, const QString& productionUUID, const QString& account,
                              QString& reason);
    static QString storagePath(const QString& productionUUID, const QString& blobName);
    QString newDeviceFor(const QString& account);

    ServiceDatabase& database_;
    BlobStore& blobs_;
};

}  // namespace kestrix::service
