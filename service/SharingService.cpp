/*
 * Implements the sharing service's requests over ServiceDatabase and BlobStore. handle finds the
 * method in a static table, checks the number of values, turns the device token into an account
 * when the method needs one, and calls the handler, which returns SUCCESS or FAILURE reply text.
 * File contents never pass through the service. Handlers record each blob name they issue in
 * tblIssuedBlob, hand out short-lived upload or download URLs, and later accept only names issued
 * for that project, caller and kind. Access is decided on each call by roleInProject, from the
 * project's owner and its accepted participants.
 */
#include "SharingService.h"

#include "PasswordHasher.h"
#include "ServiceSql.h"
#include "model/SchedulingDatabaseTables.h"
#include "sharing/BatchCodec.h"
#include "sharing/BatchError.h"
#include "sharing/BatchLimits.h"
#include "sharing/BatchValidator.h"
#include "sharing/ColumnValueParser.h"
#include "sharing/ServiceMethods.h"

namespace kestrix::service {

namespace sm = service_methods;

namespace {

// Reaching this many failures inside validateLogin's 15-minute window blocks that login.
constexpr int kMaxFailedLogins = 5;
// Caps the batches in one requestUpdatesFast reply. The client asks again from the last number it
// got.
constexpr int kBatchesPerReply = 50;
// Values of tblIssuedBlob.kind. A name issued as one kind is never accepted as another.
const QString kFile = QStringLiteral("file");
const QString kBatch = QStringLiteral("batch");
const QString kAttachment = QStringLiteral("attachment");

QString notParticipant() { return failure(sm::kNotAllowed, QStringLiteral("You are not a participant of this project.")); }
QString notShared() { return failure(sm::kProjectNotShared, QStringLiteral("The project is no longer shared.")); }

}  // namespace

SharingService::SharingService(ServiceDatabase& database, BlobStore& blobs) : database_(database), blobs_(blobs) {}

const std::map<QString, SharingService::Method>& SharingService::methods() {
    using S = SharingService;
    // Each entry holds the handler, the number of values, whether an account is needed, and, for
    // one entry only, a fourth flag that lets extra values through. The function-local static is
    // built once, on first use.
    static const std::map<QString, Method> table = {
        {QLatin1String(sm::kAddAccount), {&S::addAccount, 8, false}},
        {QLatin1String(sm::kValidateLogin), {&S::validateLogin, 2, false}},
        {QLatin1String(sm::kLogout), {&S::logout, 0, true}},
        {QLatin1String(sm::kRegisterFileCreator), {&S::registerFileCreator, 2, true}},
        {QLatin1String(sm::kPrepareToPublish), {&S::prepareToPublish, 1, true}},
        {QLatin1String(sm::kParsePublishedFile), {&S::parsePublishedFile, 2, true}},
        {QLatin1String(sm::kRequestProjectFile), {&S::requestProjectFile, 1, true}},
        {QLatin1String(sm::kGetProjectsList), {&S::getProjectsList, 0, true}},
        {QLatin1String(sm::kRemoveProjectFromDataSharing), {&S::removeProjectFromDataSharing, 2, true}},
        {QLatin1String(sm::kPrepareToUploadNewCopyOfFile), {&S::prepareToUploadNewCopyOfFile, 1, true}},
        {QLatin1String(sm::kNewCopyOfFileUploaded), {&S::newCopyOfFileUploaded, 3, true}},
        {QLatin1String(sm::kPrepareToSendUpdate), {&S::prepareToSendUpdate, 2, true}},
        {QLatin1String(sm::kParseUpdateFile), {&S::parseUpdateFile, 3, true}},
        {QLatin1String(sm::kRequestUpdatesFast), {&S::requestUpdatesFast, 2, true}},
        {QLatin1String(sm::kCheckForDataUpdates), {&S::checkForDataUpdates, 2, true}},
        {QLatin1String(sm::kRequestAttachmentFile), {&S::requestAttachmentFile, 2, true}},
        {QLatin1String(sm::kInviteParticipant), {&S::inviteParticipant, 5, true}},
        {QLatin1String(sm::kCheckForAcceptedInvitations), {&S::checkForAcceptedInvitations, 2, true}},
        {QLatin1String(sm::kUpdateAcceptedInvitations), {&S::updateAcceptedInvitations, 1, true, true}},
        {QLatin1String(sm::kCheckParticipantDataSharingStatus), {&S::checkParticipantDataSharingStatus, 2, true}},
        {QLatin1String(sm::kRemoveParticipantFromDataSharing), {&S::removeParticipantFromDataSharing, 3, true}},
        {QLatin1String(sm::kUpdateDataSharingParticipantName), {&S::updateDataSharingParticipantName, 5, true}},
        {QLatin1String(sm::kPrepareToSendBackup), {&S::prepareToSendBackup, 2, true}},
        {QLatin1String(sm::kBackupSent), {&S::backupSent, 6, true}},
        {QLatin1String(sm::kRetrieveBackupsList), {&S::retrieveBackupsList, 1, true}},
        {QLatin1String(sm::kDeleteBackup), {&S::deleteBackup, 1, true}},
        {QLatin1String(sm::kDownloadBackup), {&S::downloadBackup, 1, true}},
    };
    return table;
}

QString SharingService::handle(const QString& method, const QStringList& values, const QString& deviceToken) {
    const auto found = methods().find(method);
    if (found == methods().end()) return failure(sm::kBadRequest, QStringLiteral("unknown request"));
    const Method& called = found->second;
    // With the fourth flag the count is a minimum, otherwise it must match exactly, so handlers
    // can index v[0] to v[count-1] unchecked; e.g. validateLogin always gets exactly two values.
    if (called.takesMoreValues ? values.size() < called.valueCount : values.size() != called.valueCount)
        return failure(sm::kBadRequest, QStringLiteral("wrong number of values"));
    try {
        Caller caller{QString(), deviceToken};
        if (called.needsAccount) {
            // Methods without needsAccount, such as addAccount and validateLogin, run with an
            // empty caller.account.
            caller.account = accountForToken(deviceToken);
            if (caller.account.isEmpty()) return failure(sm::kNotAllowed, QStringLiteral("not logged in"));
        }
        return called.handler(*this, values, caller);
    } catch (const std::exception&) {
        return failure(sm::kBadRequest, QStringLiteral("the service could not complete the request"));
    }
}

QString SharingService::accountForToken(const QString& token) {
    // An empty token is refused without a query.
    if (token.isEmpty()) return {};
    // Looked up by the token's SHA-256, as newDeviceFor stored it; the token itself is never
    // stored.
    QSqlQuery query = run(database_.connection(), QStringLiteral("SELECT accountUUID FROM tblDevice WHERE tokenHash = ?"),
                          {PasswordHasher::tokenHash(token)});
    return query.next() ? query.value(0).toString() : QString();
}

QString SharingService::newDeviceFor(const QString& account) {
    // Each log-in adds a row, so one account can have several working device tokens at once.
    const QString token = PasswordHasher::newDeviceToken();
    run(database_.connection(), QStringLiteral("INSERT INTO tblDevice (tokenHash, accountUUID) VALUES (?, ?)"),
        {PasswordHasher::tokenHash(token), account});
    return token;
}

// login, password, first name, last name, phone, email, secret hint, secret answer
QString SharingService::addAccount(const QStringList& v, const Caller&) {
    // Sizes count UTF-16 code units. Login and password are not trimmed, while e-mail and phone
    // must contain something other than whitespace.
    if (v[0].size() < 4) return failure(sm::kBadRequest, QStringLiteral("The Username cannot be blank and must be at least four characters."));
    if (v[1].size() < 6) return failure(sm::kBadRequest, QStringLiteral("The Password cannot be blank and must be at least six characters."));
    if (v[5].trimmed().isEmpty()) return failure(sm::kBadRequest, QStringLiteral("The email address cannot be blank."));
    if (v[4].trimmed().isEmpty()) return failure(sm::kBadRequest, QStringLiteral("The phone number cannot be blank."));
    const QSqlDatabase db = database_.connection();
    // Both duplicate checks ignore case, e.g. an existing "Anna" blocks "anna".
    if (run(db, QStringLiteral("SELECT 1 FROM tblAccount WHERE lower(login) = lower(?)"), {v[0]}).next())
        return failure(sm::kLoginInUse, QStringLiteral("The username is already in use."));
    if (run(db, QStringLiteral("SELECT 1 FROM tblAccount WHERE lower(email) = lower(?)"), {v[5].trimmed()}).next())
        return failure(sm::kEmailInUse, QStringLiteral("An account already exists for that email address."));
    const QString account = newUuid();
    // The password and the secret answer are stored only as Argon2id strings, and the e-mail is
    // stored trimmed.
    run(db, QStringLiteral("INSERT INTO tblAccount (accountUUID, login, passwordHash, firstName, lastName, phone, email, "
                           "secretHint, secretAnswerHash) VALUES (?,?,?,?,?,?,?,?,?)"),
        {account, v[0], PasswordHasher::hash(v[1]), v[2], v[3], v[4], v[5].trimmed(), v[6], PasswordHasher::hash(v[7])});
    // Registering also logs the new account in: the reply is its UUID and a fresh device token.
    return success({account, newDeviceFor(account)});
}

// login, password. Failed attempts are counted per login; after five within
// a quarter of an hour the login waits.
QString SharingService::validateLogin(const QStringList& v, const Caller&) {
    const QSqlDatabase db = database_.connection();
    // The window start uses nowUtc's text format so the string comparison with atUtc follows time
    // order; e.g. at 10:20:00 only failures after 10:05:00 count.
    const QString since = QDateTime::currentDateTimeUtc().addSecs(-15 * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QSqlQuery failures = run(db, QStringLiteral("SELECT COUNT(*) FROM tblLoginFailure WHERE lower(login) = lower(?) AND atUtc > ?"),
                             {v[0], since});
    // The limit is checked before the password, so while five recent failures exist even a correct
    // password is refused. Failures are not cleared by a successful log-in.
    if (failures.next() && failures.value(0).toInt() >= kMaxFailedLogins)
        return failure(sm::kTooManyAttempts, QStringLiteral("Too many failed log-ins; try again later."));
    QSqlQuery query = run(db, QStringLiteral("SELECT accountUUID, passwordHash FROM tblAccount WHERE lower(login) = lower(?)"), {v[0]});
    // An unknown login and a wrong password get the same reply, and both are recorded as a
    // failure.
    if (query.next() && PasswordHasher::verify(v[1], query.value(1).toString())) {
        const QString account = query.value(0).toString();
        return success({account, newDeviceFor(account)});
    }
    // The login is stored as typed, and the lower() comparison above counts different cases of it
    // together.
    run(db, QStringLiteral("INSERT INTO tblLoginFailure (login, atUtc) VALUES (?, ?)"), {v[0], nowUtc()});
    return failure(sm::kNotAllowed, QStringLiteral("Log in failed."));
}

// The device's token stops working.
QString SharingService::logout(const QStringList&, const Caller& caller) {
    // Only this device's token row is deleted; other devices of the account stay logged in.
    run(database_.connection(), QStringLiteral("DELETE FROM tblDevice WHERE tokenHash = ?"),
        {PasswordHasher::tokenHash(caller.deviceToken)});
    return success();
}

// The owner is recognised before removedFlag is read, so the owner keeps access to a project they
// stopped sharing while participants lose it. Only participants in status 3 (accepted) count.
SharingService::Role SharingService::roleInProject(const QString& productionUUID, const QString& account) {
    const QSqlDatabase db = database_.connection();
    QSqlQuery project = run(db, QStringLiteral("SELECT ownerAccountUUID, removedFlag FROM tblProject WHERE productionUUID = ?"),
                            {productionUUID});
    if (!project.next()) return Role::None;
    if (project.value(0).toString() == account) return Role::Owner;
    if (project.value(1).toInt() != 0) return Role::None;
    QSqlQuery participant = run(db, QStringLiteral("SELECT 1 FROM tblProjectParticipant WHERE productionUUID = ? AND "
                                                   "accountUUID = ? AND status = 3"),
                                {productionUUID, account});
    return participant.next() ? Role::Participant : Role::None;
}

// Binds this account to pending invitations (status 2) whose e-mail matches the account's,
// ignoring case, and stamps the acceptance time. Without a match nothing changes.
void SharingService::acceptInvitation(const QString& productionUUID, const QString& account) {
    const QSqlDatabase db = database_.connection();
    QSqlQuery email = run(db, QStringLiteral("SELECT email FROM tblAccount WHERE accountUUID = ?"), {account});
    if (!email.next()) return;
    run(db, QStringLiteral("UPDATE tblProjectParticipant SET accountUUID = ?, status = 3, acceptedUtc = ? "
                           "WHERE productionUUID = ? AND status = 2 AND lower(email) = lower(?)"),
        {account, nowUtc(), productionUUID, email.value(0).toString()});
}

// All blobs of a project share its prefix in the container: "<production UUID>/<blob name>".
QString SharingService::storagePath(const QString& productionUUID, const QString& blobName) {
    return productionUUID + QLatin1Char('/') + blobName;
}

QString SharingService::issueBlob(const QString& productionUUID, const QString& account, const QString& kind) {
    // Each name is a fresh UUID recorded before any URL goes out, so blobWasIssued can later prove
    // the service handed it to this caller.
    const QString blobName = newUuid();
    run(database_.connection(),
        QStringLiteral("INSERT INTO tblIssuedBlob (blobName, productionUUID, accountUUID, kind) VALUES (?,?,?,?)"),
        {blobName, productionUUID, account, kind});
    return blobName;
}

bool SharingService::blobWasIssued(const QString& blobName, const QString& productionUUID, const QString& account,
                                   const QString& kind) {
    // Text that is not a UUID is refused before any lookup. Stored names are lowercase, so the
    // given name is lowercased for the comparison.
    if (!ColumnValueParser::isUuid(blobName)) return false;
    return run(database_.connection(),
               QStringLiteral("SELECT 1 FROM tblIssuedBlob WHERE blobName = ? AND productionUUID = ? AND accountUUID = ? AND kind = ?"),
               {blobName.toLower(), productionUUID, account, kind})
        .next();
}

// production UUID, title
QString SharingService::registerFileCreator(const QStringList& v, const Caller& caller) {
    if (!ColumnValueParser::isUuid(v[0])) return failure(sm::kBadRequest, QStringLiteral("not a production UUID"));
    // Stored lowercase so later lookups of the same project match whatever case the client sent.
    const QString production = v[0].toLower();
    const QSqlDatabase db = database_.connection();
    QSqlQuery owner = run(db, QStringLiteral("SELECT ownerAccountUUID FROM tblProject WHERE productionUUID = ?"), {production});
    if (owner.next()) {
        // Only the owner can register the project again: that renames it and clears removedFlag,
        // so it is shared again.
        if (owner.value(0).toString() != caller.account)
            return failure(sm::kNotAllowed, QStringLiteral("The project belongs to another account."));
        run(db, QStringLiteral("UPDATE tblProject SET title = ?, removedFlag = 0 WHERE productionUUID = ?"), {v[1], production});
    } else {
        run(db, QStringLiteral("INSERT INTO tblProject (productionUUID, title, ownerAccountUUID) VALUES (?,?,?)"),
            {production, v[1], caller.account});
    }
    return success();
}

// production UUID: a place for the whole file
QString SharingService::prepareToPublish(const QStringList& v, const Caller& caller) {
    if (roleInProject(v[0], caller.account) != Role::Owner)
        return failure(sm::kNotAllowed, QStringLiteral("Only the project's owner publishes it."));
    // Issued as kind "file", the only kind parsePublishedFile and newCopyOfFileUploaded accept.
    const QString blobName = issueBlob(v[0], caller.account, kFile);
    // The reply is the upload URL with create and write rights, then the blob name, which the
    // client sends back once the upload is done.
    return success({blobs_.uploadUrl(storagePath(v[0], blobName)), blobName});
}

// production UUID, blob name: the file is in place
QString SharingService::parsePublishedFile(const QStringList& v, const Caller& caller) {
    if (roleInProject(v[0], caller.account) != Role::Owner)
        return failure(sm::kNotAllowed, QStringLiteral("Only the project's owner publishes it."));
    if (!blobWasIssued(v[1], v[0], caller.account, kFile)) return failure(sm::kBadRequest, QStringLiteral("unknown file"));
    const QSqlDatabase db = database_.connection();
    // publishedBatchID takes lastBatchID, so the file counts as holding every batch numbered so
    // far, and clients fetch the batches after the number returned.
    run(db, QStringLiteral("UPDATE tblProject SET fileBlobName = ?, publishedBatchID = lastBatchID, publishedDate = ? "
                           "WHERE productionUUID = ?"),
        {v[1].toLower(), nowUtc(), v[0]});
    QSqlQuery last = run(db, QStringLiteral("SELECT lastBatchID FROM tblProject WHERE productionUUID = ?"), {v[0]});
    return success({last.next() ? last.value(0).toString() : QStringLiteral("0")});
}

// production UUID: where to fetch the whole file, the batch it is current
// to, and the caller's participant UUID, acceptance date and account (empty
// for the owner). Downloading with the invited e-mail's account accepts the invitation.
QString SharingService::requestProjectFile(const QStringList& v, const Caller& caller) {
    // The first check fails for an invitee not yet bound to this account. acceptInvitation binds
    // it by e-mail, and the second check decides.
    if (roleInProject(v[0], caller.account) == Role::None) acceptInvitation(v[0], caller.account);
    if (roleInProject(v[0], caller.account) == Role::None) return notParticipant();
    const QSqlDatabase db = database_.connection();
    QSqlQuery project = run(db, QStringLiteral("SELECT fileBlobName, publishedBatchID FROM tblProject WHERE productionUUID = ?"), {v[0]});
    // An empty fileBlobName means the project was never published or its owner stopped sharing it,
    // which clears the name.
    if (!project.next() || project.value(0).toString().isEmpty())
        return failure(sm::kProjectNotShared, QStringLiteral("The project has not been published."));
    QSqlQuery participant = run(db, QStringLiteral("SELECT participantUUID, acceptedUtc FROM tblProjectParticipant "
                                                   "WHERE productionUUID = ? AND accountUUID = ? AND status = 3"),
                                {v[0], caller.account});
    const bool invited = participant.next();
    // Fields: download URL, the batch number the file holds, then participant UUID, acceptance
    // date and account, the last three empty for the owner.
    return success({blobs_.downloadUrl(storagePath(v[0], project.value(0).toString())), project.value(1).toString(),
                    invited ? participant.value(0).toString() : QString(), invited ? participant.value(1).toString() : QString(),
                    invited ? caller.account : QString()});
}

// The projects the account owns or takes part in: production UUID, title,
// owner flag and published date for each.
QString SharingService::getProjectsList(const QStringList&, const Caller& caller) {
    // Owners also see their removed projects. Participants see a project only while it is not
    // removed and their status is 3.
    QSqlQuery projects = run(database_.connection(),
                             QStringLiteral("SELECT p.productionUUID, p.title, p.ownerAccountUUID, p.publishedDate FROM tblProject p "
                                            "WHERE p.ownerAccountUUID = ? OR (p.removedFlag = 0 AND EXISTS (SELECT 1 FROM "
                                            "tblProjectParticipant t WHERE t.productionUUID = p.productionUUID AND "
                                            "t.accountUUID = ? AND t.status = 3)) ORDER BY p.title"),
                             {caller.account, caller.account});
    QStringList fields;
    while (projects.next())
        fields << projects.value(0).toString() << projects.value(1).toString()
               << (projects.value(2).toString() == caller.account ? QStringLiteral("1") : QStringLiteral("0"))
               << projects.value(3).toString();
    // No projects is still a success, carrying the kNoProjects marker instead of zero fields.
    if (fields.isEmpty()) return success({QLatin1String(sm::kNoProjects)});
    return success(fields);
}

// production UUID, participant UUID: the owner stops sharing the project;
// a participant leaves it.
QString SharingService::removeProjectFromDataSharing(const QStringList& v, const Caller& caller) {
    const Role role = roleInProject(v[0], caller.account);
    if (role == Role::None) return notParticipant();
    const QSqlDatabase db = database_.connection();
    // The owner's removal keeps the rows but sets removedFlag, which shuts out participants, and
    // clears the file name. A participant's status 4 is no longer counted by roleInProject.
    if (role == Role::Owner)
        run(db, QStringLiteral("UPDATE tblProject SET removedFlag = 1, fileBlobName = '' WHERE productionUUID = ?"), {v[0]});
    else
        run(db, QStringLiteral("UPDATE tblProjectParticipant SET status = 4 WHERE productionUUID = ? AND accountUUID = ?"),
            {v[0], caller.account});
    return success();
}

// production UUID: a place for a new copy of the whole file
QString SharingService::prepareToUploadNewCopyOfFile(const QStringList& v, const Caller& caller) {
    if (roleInProject(v[0], caller.account) != Role::Owner)
        return failure(sm::kNotAllowed, QStringLiteral("Only the project's owner uploads a new copy."));
    const QString blobName = issueBlob(v[0], caller.account, kFile);
    return success({blobs_.uploadUrl(storagePath(v[0], blobName)), blobName});
}

// production UUID, blob name, the last batch the copy holds: downloads start
// from this copy. A copy older than the current one, or claiming a batch not
// yet numbered, is refused.
QString SharingService::newCopyOfFileUploaded(const QStringList& v, const Caller& caller) {
    if (roleInProject(v[0], caller.account) != Role::Owner)
        return failure(sm::kNotAllowed, QStringLiteral("Only the project's owner uploads a new copy."));
    if (!blobWasIssued(v[1], v[0], caller.account, kFile)) return failure(sm::kBadRequest, QStringLiteral("unknown file"));
    bool ok = false;
    const qint64 holds = v[2].toLongLong(&ok);
    if (!ok) return failure(sm::kBadRequest, QStringLiteral("not a batch number"));
    // One conditional UPDATE checks and writes at once. holds must lie between publishedBatchID
    // and lastBatchID; e.g. with 7 and 12, holds 9 is taken, while 5 or 13 changes no row and is
    // refused. A removed project is refused the same way.
    QSqlQuery updated = run(database_.connection(),
                            QStringLiteral("UPDATE tblProject SET fileBlobName = ?, publishedBatchID = ? WHERE productionUUID = ? "
                                           "AND publishedBatchID <= ? AND lastBatchID >= ? AND removedFlag = 0"),
                            {v[1].toLower(), holds, v[0], holds, holds});
    if (updated.numRowsAffected() != 1)
        return failure(sm::kBadRequest, QStringLiteral("The copy is older than the project's current file."));
    return success();
}

// production UUID, number of files beside the batch: a place for the batch
// and one for each file.
QString SharingService::prepareToSendUpdate(const QStringList& v, const Caller& caller) {
    if (roleInProject(v[0], caller.account) == Role::None) return notShared();
    bool ok = false;
    const int files = v[1].toInt(&ok);
    // Bounded by kMaxChanges, so one request issues at most that many attachment names plus the
    // batch's.
    if (!ok || files < 0 || files > batch_limits::kMaxChanges)
        return failure(sm::kBadRequest, QStringLiteral("not a number of files"));
    const QString batchName = issueBlob(v[0], caller.account, kBatch);
    // Reply: the batch's upload URL and name, then an upload URL and name for each file, in order.
    QStringList fields{blobs_.uploadUrl(storagePath(v[0], batchName)), batchName};
    for (int i = 0; i < files; ++i) {
        const QString fileName = issueBlob(v[0], caller.account, kAttachment);
        fields << blobs_.uploadUrl(storagePath(v[0], fileName)) << fileName;
    }
    return success(fields);
}

bool SharingService::attachmentsAreStored(const QList<ChangeRecord>& records, const QString& productionUUID,
                                          const QString& account, QString& reason) {
    for (int i = 0; i < records.size(); ++i) {
        const ChangeRecord& record = records[i];
        const TableDefinition* table = SchedulingDatabaseTables::tableForNumber(record.tableNumber);
        // Only updates that carry a value in a table SchedulingDatabaseTables knows are checked,
        // and of those only columns whose type isBlob accepts.
        if (record.type != ChangeRecord::Type::Update || !record.value || !table) continue;
        if (!ColumnValueParser::isBlob(table->columns[size_t(record.columnNumber - 1)].type)) continue;
        // Such a value is an attachment's blob name. It must have been issued to this caller for
        // this project as an attachment and be present in storage; size is asked only for issued
        // names.
        const auto stored = blobWasIssued(*record.value, productionUUID, account, kAttachment)
                                ? blobs_.size(storagePath(productionUUID, record.value->toLower()))
                                : std::nullopt;
        if (!stored || *stored > qint64(batch_limits::kMaxAttachmentBytes)) {
            // The record's index and UUID go into the message so the client can find the refused
            // change.
            reason = BatchError(i, record.recordUUID,
                                stored ? QStringLiteral("file larger than 100 MiB") : QStringLiteral("file not issued or not stored"))
                         .message();
            return false;
        }
    }
    return true;
}

// production UUID, batch UUID, blob name: the batch is checked whole and numbered
QString SharingService::parseUpdateFile(const QStringList& v, const Caller& caller) {
    if (roleInProject(v[0], caller.account) == Role::None) return notShared();
    if (!ColumnValueParser::isUuid(v[1])) return failure(sm::kBadRequest, QStringLiteral("not a batch UUID"));
    QSqlDatabase db = database_.connection();
    // A batch UUID seen before returns its existing number, so a client retrying after a lost
    // reply gets no second batch.
    QSqlQuery repeated = run(db, QStringLiteral("SELECT batchNumber FROM tblBatch WHERE productionUUID = ? AND batchUUID = ?"),
                             {v[0], v[1].toLower()});
    if (repeated.next()) return success({repeated.value(0).toString()});
    if (!blobWasIssued(v[2], v[0], caller.account, kBatch)) return failure(sm::kBadRequest, QStringLiteral("unknown file"));
    // Read with a size cap; a missing blob or one above kMaxBatchBytes is refused.
    const auto text = blobs_.read(storagePath(v[0], v[2].toLower()), qint64(batch_limits::kMaxBatchBytes));
    if (!text) return failure(sm::kBatchRefused, QStringLiteral("the batch file is missing or too large"));
    try {
        // Decoding, validation and the attachment check all finish before numbering, so a refused
        // batch uses up no number.
        const QList<ChangeRecord> records = BatchCodec::decode(*text);
        BatchValidator::validate(records);
        QString reason;
        if (!attachmentsAreStored(records, v[0], caller.account, reason)) return failure(sm::kBatchRefused, reason);
    } catch (const BatchError& error) {
        return failure(sm::kBatchRefused, error.message());
    }
    // The project row's update takes its lock until the commit: batches are
    // numbered one at a time, by every instance of the service.
    db.transaction();
    try {
        // Incrementing first takes the row lock. Reading back in the same transaction gives this
        // batch's number, e.g. lastBatchID 12 becomes 13 and the batch is stored as 13.
        run(db, QStringLiteral("UPDATE tblProject SET lastBatchID = lastBatchID + 1 WHERE productionUUID = ?"), {v[0]});
        QSqlQuery number = run(db, QStringLiteral("SELECT lastBatchID FROM tblProject WHERE productionUUID = ?"), {v[0]});
        number.next();
        const qint64 batchNumber = number.value(0).toLongLong();
        run(db, QStringLiteral("INSERT INTO tblBatch (productionUUID, batchNumber, batchUUID, blobName, accountUUID) VALUES (?,?,?,?,?)"),
            {v[0], batchNumber, v[1].toLower(), v[2].toLower(), caller.account});
        // A failed commit throws so the catch below rolls back.
        if (!db.commit()) throw std::runtime_error("service database: commit failed");
        return success({QString::number(batchNumber)});
    } catch (...) {
        // Rethrown after the rollback so handle's catch builds the reply.
        db.rollback();
        throw;
    }
}

// production UUID, last downloaded batch number: the batches after it
QString SharingService::requestUpdatesFast(const QStringList& v, const Caller& caller) {
    if (roleInProject(v[0], caller.account) == Role::None) return notShared();
    bool ok = false;
    const qint64 after = v[1].toLongLong(&ok);
    if (!ok) return failure(sm::kBadRequest, QStringLiteral("not a batch number"));
    // Batches numbered above `after`, in ascending order, at most kBatchesPerReply; e.g. after 10
    // with 120 waiting, numbers 11 to 60 come back.
    QSqlQuery batches = run(database_.connection(),
                            QStringLiteral("SELECT batchNumber, blobName FROM tblBatch WHERE productionUUID = ? AND batchNumber > ? "
                                           "ORDER BY batchNumber LIMIT %1").arg(kBatchesPerReply),
                            {v[0], after});
    QStringList fields;
    while (batches.next())
        fields << batches.value(0).toString() << blobs_.downloadUrl(storagePath(v[0], batches.value(1).toString()));
    if (fields.isEmpty()) return success({QLatin1String(sm::kNothingToDownload)});
    return success(fields);
}

// production UUID, last downloaded batch number: how many batches wait
QString SharingService::checkForDataUpdates(const QStringList& v, const Caller& caller) {
    if (roleInProject(v[0], caller.account) == Role::None) return notShared();
    bool ok = false;
    const qint64 after = v[1].toLongLong(&ok);
    if (!ok) return failure(sm::kBadRequest, QStringLiteral("not a batch number"));
    // Counts every waiting batch, without requestUpdatesFast's per-reply limit.
    QSqlQuery count = run(database_.connection(),
                          QStringLiteral("SELECT COUNT(*) FROM tblBatch WHERE productionUUID = ? AND batchNumber > ?"), {v[0], after});
    return success({count.next() ? count.value(0).toString() : QStringLiteral("0")});
}

// production UUID, blob name: where to read a file a batch named
QString SharingService::requestAttachmentFile(const QStringList& v, const Caller& caller) {
    if (roleInProject(v[0], caller.account) == Role::None) return notShared();
    // The query ignores who uploaded the attachment, so any participant of the project can read an
    // attachment issued in it.
    if (!ColumnValueParser::isUuid(v[1]) ||
        !run(database_.connection(),
             QStringLiteral("SELECT 1 FROM tblIssuedBlob WHERE blobName = ? AND productionUUID = ? AND kind = ?"),
             {v[1].toLower(), v[0], kAttachment})
             .next())
        return failure(sm::kBadRequest, QStringLiteral("unknown file"));
    return success({blobs_.downloadUrl(storagePath(v[0], v[1].toLower()))});
}

}  // namespace kestrix::service
