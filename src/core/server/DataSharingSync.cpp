/*
 * Moves a production between the local SQLite file and the sharing service. publishProject uploads
 * a trimmed copy of the whole file once. uploadAndDownload then sends waiting change-log batches
 * with their attachments, and applies the service's batches until it reports nothing more,
 * resuming from lastDataSharingBatchIDDownloaded in tblProduction. The static downloadProject
 * fetches a whole file for a new copy, and uploadFileToCloudServer replaces the service's copy.
 * Every refused reply or failed transfer becomes SyncFailure, with a prefix naming the step.
 */
#include "server/DataSharingSync.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "model/ProductionSchema.h"
#include "model/RecordStore.h"
#include "model/SchedulingDatabaseTables.h"
#include "model/SqliteDatabase.h"
#include "server/ServiceClient.h"
#include "sharing/BatchApplier.h"
#include "sharing/BatchCodec.h"
#include "sharing/BatchError.h"
#include "sharing/BatchLimits.h"
#include "sharing/ChangeLogBatcher.h"
#include "sharing/ServiceMethods.h"

namespace kestrix {

namespace sm = service_methods;

namespace {

// Size limit passed to getBlob for a downloaded production: 4 GiB.
constexpr qint64 kMaxProductionBytes = qint64(4) * 1024 * 1024 * 1024;

ServiceReply required(ServiceReply reply, const QString& what) {
    if (!reply.succeeded()) throw SyncFailure(QStringLiteral("%1: %2").arg(what, reply.failureMessage()));
    return reply;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw SyncFailure(QStringLiteral("Cannot read %1").arg(path));
    return file.readAll();
}

}  // namespace

DataSharingSync::DataSharingSync(ServiceClient& client, SqliteDatabase& db, RecordStore& store)
    : client_(client), db_(db), store_(store) {}

QString DataSharingSync::productionUUID() {
    auto& query = db_.statement(QStringLiteral("SELECT productionUUID, title FROM tblProduction LIMIT 1"));
    // No row and an empty UUID both count as no production; the statement is reset so it can be
    // used again.
    const QString uuid = query.step() ? query.text(0) : QString();
    query.reset();
    if (uuid.isEmpty()) throw SyncFailure(QStringLiteral("The file holds no production."));
    return uuid;
}

qint64 DataSharingSync::lastDownloaded() {
    auto& query = db_.statement(QStringLiteral("SELECT lastDataSharingBatchIDDownloaded FROM tblProduction LIMIT 1"));
    // With no production row this reads as 0.
    const qint64 last = query.step() ? query.integer(0) : 0;
    query.reset();
    return last;
}

DataSharingSync::Published DataSharingSync::publishProject(const QString& temporaryFolder) {
    const QString uuid = productionUUID();
    auto& title = db_.statement(QStringLiteral("SELECT title FROM tblProduction LIMIT 1"));
    const QString name = title.step() ? title.text(0) : QString();
    title.reset();
    // Registration and the publish request come first, so a refusal throws before the file is
    // changed.
    required(client_.call(sm::kRegisterFileCreator, {uuid, name}), QStringLiteral("Register Project"));
    const ServiceReply place = required(client_.call(sm::kPrepareToPublish, {uuid}), QStringLiteral("Publish File"));

    const QString copyPath = QDir(temporaryFolder).filePath(RecordStore::newUuid() + QStringLiteral(".kestrixss"));
    {
        // Soft-deleted rows and the change log are purged and the published date is set, then
        // committed before copying, so the uploaded copy already carries them. These local changes
        // stay even if a later step throws.
        Transaction transaction(db_);
        for (const TableDefinition& table : productionTableDefinitions())
            db_.execute(QStringLiteral("DELETE FROM %1 WHERE DeletedFlag = 1").arg(QLatin1String(table.name)));
        db_.execute(QStringLiteral("DELETE FROM tblDataChangeLog"));
        auto& published = db_.statement(QStringLiteral("UPDATE tblProduction SET publishedDate = ?, lastDataSharingBatchIDDownloaded = 0"));
        published.bind(1, QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        published.execute();
        transaction.commit();
    }
    db_.copyInto(copyPath);
    QString error;
    // Field 1 of the prepare reply is where the bytes go; field 2 is passed back when asking the
    // service to parse the upload.
    const bool uploaded = client_.putBlob(place.field(1), fileBytes(copyPath), error);
    QFile::remove(copyPath);
    if (!uploaded) throw SyncFailure(QStringLiteral("Publish File: %1").arg(error));
    const ServiceReply done = required(client_.call(sm::kParsePublishedFile, {uuid, place.field(2)}),
                                       QStringLiteral("Publish File"));
    // Field 1 of the parse reply is stored as the last batch number, so later downloads resume
    // after it; a non-number reads as 0.
    Published result{uuid, done.field(1).toLongLong()};
    auto& last = db_.statement(QStringLiteral("UPDATE tblProduction SET lastDataSharingBatchIDDownloaded = ?"));
    last.bind(1, result.lastBatchID);
    last.execute();
    return result;
}

DataSharingSync::Synced DataSharingSync::uploadAndDownload() {
    Synced result;
    // Upload runs before download, so local changes reach the service before its batches are
    // applied here.
    result.uploaded = uploadBatches();
    result.applied = downloadBatches();
    result.lastBatchID = lastDownloaded();
    return result;
}

int DataSharingSync::uploadBatches() {
    const QString uuid = productionUUID();
    ChangeLogBatcher batcher(db_);
    int sent = 0;
    // Loops until the batcher has no batch left; each batch is marked sent before the next one is
    // taken.
    while (auto batch = batcher.nextBatch()) {
        const ServiceReply place =
            client_.call(sm::kPrepareToSendUpdate, {uuid, QString::number(batch->blobs.size())});
        QString error;
        // Attachments go before the batch file, and the first failing step skips the rest with
        // error set.
        bool stored = place.succeeded() && sendAttachments(*batch, place, error) &&
                      client_.putBlob(place.field(1), BatchCodec::encode(batch->records), error);
        const ServiceReply numbered = stored ? client_.call(sm::kParseUpdateFile, {uuid, batch->batchUUID, place.field(2)})
                                             : ServiceReply{};
        if (!numbered.succeeded()) {
            // Refused or never stored: the rows wait again. Lost in transit
            // after the file was stored, they keep their stamp and are resent
            // under it, so the service can give its first number again.
            const bool mayHaveBeenNumbered = stored && numbered.fields.isEmpty();
            // A refused prepare or a failed upload returns the rows to waiting. A stored file
            // whose parse call came back with no fields keeps its rows marked under the same batch
            // UUID.
            if (!mayHaveBeenNumbered) batcher.returnToWaiting(batch->batchUUID);
            const QString reason = !place.succeeded() ? place.failureMessage()
                                   : !stored          ? error
                                                      : numbered.failureMessage();
            throw SyncFailure(QStringLiteral("Send File Updates: %1").arg(reason));
        }
        // Field 1 of the parse reply is recorded as the batch's service number; sent counts change
        // records, not batches.
        batcher.markSent(batch->batchUUID, numbered.field(1).toLongLong());
        sent += batch->records.size();
    }
    return sent;
}

// The files travel under the blob names the service issued (fields 3 and
// on: an upload URL and a name for each); the batch names them instead of
// the names it was built with.
bool DataSharingSync::sendAttachments(OutgoingBatch& batch, const ServiceReply& place, QString& error) {
    // With two blobs at least 7 fields are needed: fields 3 and 4 serve the first blob, 5 and 6
    // the second.
    if (place.fields.size() < 3 + 2 * batch.blobs.size()) {
        error = QStringLiteral("the service gave no place for the files");
        return false;
    }
    for (int i = 0; i < batch.blobs.size(); ++i) {
        const BlobToSend& blob = batch.blobs[i];
        const QString issued = place.field(4 + 2 * i);
        // Every record value equal to the built name is replaced, so the batch encoded after this
        // loop names the issued blob.
        for (ChangeRecord& record : batch.records)
            if (record.value == blob.blobName) record.value = issued;
        auto& query = db_.statement(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                        .arg(blob.columnName, blob.tableName, SchedulingDatabaseTables::keyColumnForTable(blob.tableName)));
        query.bind(1, blob.recordUUID);
        // A missing row uploads empty bytes rather than failing.
        const QByteArray bytes = query.step() ? query.value(0).toByteArray() : QByteArray();
        query.reset();
        if (!client_.putBlob(place.field(3 + 2 * i), bytes, error)) return false;
    }
    return true;
}

DataSharingSync::Indicators DataSharingSync::checkForDataUpdates() {
    Indicators indicators;
    auto& published = db_.statement(QStringLiteral("SELECT publishedDate FROM tblProduction LIMIT 1"));
    const bool shared = published.step() && !published.text(0).isEmpty();
    published.reset();
    // An unshared file returns the default indicators without calling the service.
    if (!shared) return indicators;
    indicators.changesToUpload = ChangeLogBatcher(db_).waitingCount();
    const ServiceReply reply = required(client_.call(sm::kCheckForDataUpdates, {productionUUID(), QString::number(lastDownloaded())}),
                                        QStringLiteral("Check for Updates"));
    indicators.changesToDownload = reply.field(1).toLongLong();
    return indicators;
}

void DataSharingSync::uploadFileToCloudServer(const QString& temporaryFolder) {
    const QString title = QStringLiteral("Upload File");
    // The copy is taken only with no waiting changes; the last downloaded batch number goes to the
    // service with it.
    if (ChangeLogBatcher(db_).waitingCount() > 0)
        throw SyncFailure(QStringLiteral("%1: send the waiting changes first.").arg(title));
    const QString uuid = productionUUID();
    const qint64 holds = lastDownloaded();
    const ServiceReply place = required(client_.call(sm::kPrepareToUploadNewCopyOfFile, {uuid}), title);
    const QString copyPath = QDir(temporaryFolder).filePath(RecordStore::newUuid() + QStringLiteral(".kestrixss"));
    db_.copyInto(copyPath);
    QString error;
    const bool uploaded = client_.putBlob(place.field(1), fileBytes(copyPath), error);
    QFile::remove(copyPath);
    if (!uploaded) throw SyncFailure(QStringLiteral("%1: %2").arg(title, error));
    required(client_.call(sm::kNewCopyOfFileUploaded, {uuid, place.field(2), QString::number(holds)}), title);
}

QByteArray DataSharingSync::fetchAttachment(const QString& blobName) {
    const ServiceReply place = required(client_.call(sm::kRequestAttachmentFile, {productionUUID(), blobName}),
                                        QStringLiteral("Download Changes"));
    QString error;
    const auto bytes = client_.getBlob(place.field(1), qint64(batch_limits::kMaxAttachmentBytes), error);
    if (!bytes) throw SyncFailure(QStringLiteral("Download Changes: %1").arg(error));
    return *bytes;
}

int DataSharingSync::downloadBatches() {
    const QString uuid = productionUUID();
    int applied = 0;
    // The applier pulls attachments on demand through fetchAttachment, one service request and one
    // download for each blob name.
    BatchApplier applier(store_, [this](const QString& blobName) { return fetchAttachment(blobName); });
    for (;;) {
        // Each round asks from the last downloaded number currently stored; the loop ends only
        // when the service answers with its nothing-to-download marker.
        const ServiceReply list = required(client_.call(sm::kRequestUpdatesFast, {uuid, QString::number(lastDownloaded())}),
                                           QStringLiteral("Download Changes"));
        if (list.field(1) == QLatin1String(sm::kNothingToDownload)) return applied;
        // From field 1, the list holds pairs of a batch number and its blob place. Batches are
        // fetched and applied in order, and a refused batch stops the whole download with its
        // number in the message.
        for (int i = 1; i + 1 < list.fields.size(); i += 2) {
            QString error;
            const auto text = client_.getBlob(list.fields[i + 1], qint64(batch_limits::kMaxBatchBytes), error);
            if (!text) throw SyncFailure(QStringLiteral("Download Changes: %1").arg(error));
            try {
                applied += applier.apply(*text, list.fields[i].toLongLong()).applied;
            } catch (const BatchError& refused) {
                throw SyncFailure(QStringLiteral("Download Changes: batch %1 refused, %2").arg(list.fields[i], refused.message()));
            }
        }
    }
}

// An invited participant's copy knows its account at once, as the owner's
// copy will once it has checked for accepted invitations (the same values,
// so the copies agree); nothing is change-logged.
void DataSharingSync::tieParticipantToAccount(SqliteDatabase& db, const ServiceReply& place) {
    // Fields 3 to 5 of the reply give the participant UUID, the acceptance date and the account;
    // with no participant UUID nothing is tied.
    const QString participantUUID = place.field(3);
    if (participantUUID.isEmpty()) return;
    auto& tie = db.statement(QStringLiteral(
        "UPDATE tblParticipant SET vizirivuDavuroUserUUID = ?, dataSharingStatus = 3, invitationAcceptedDate = ? "
        "WHERE participantUUID = ?"));
    // The bind order matches the placeholders: account, date, participant.
    tie.bindAll({place.field(5), place.field(4), participantUUID});
    tie.execute();
}

DataSharingSync::Published DataSharingSync::downloadProject(ServiceClient& client, const QString& productionUUID,
                                                            const QString& path) {
    const ServiceReply place = required(client.call(sm::kRequestProjectFile, {productionUUID}), QStringLiteral("Download File"));
    QString error;
    const auto bytes = client.getBlob(place.field(1), kMaxProductionBytes, error);
    if (!bytes) throw SyncFailure(QStringLiteral("Download File: %1").arg(error));
    // The download is written under a .downloading name beside the target and renamed over it only
    // after the checks pass, so a failure before the rename leaves any file at path in place.
    const QString partial = path + QStringLiteral(".downloading");
    QFile::remove(partial);
    {
        QFile file(partial);
        if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size())
            throw SyncFailure(QStringLiteral("Download File: cannot write %1").arg(partial));
    }
    Published result{productionUUID, place.field(2).toLongLong()};
    try {
        SqliteDatabase db;
        db.open(partial, SqliteDatabase::OpenMode::ReadWrite);
        auto& check = db.statement(QStringLiteral("SELECT productionUUID FROM tblProduction"));
        // Only the first row is compared; a file holding another production is deleted and
        // refused.
        const bool expected = check.step() && check.text(0) == productionUUID;
        check.reset();
        if (!expected) throw SyncFailure(QStringLiteral("Download File: the file does not hold the expected production."));
        // The copy starts with an empty change log and with the batch number from field 2, so its
        // first download resumes after what the file already holds.
        db.execute(QStringLiteral("DELETE FROM tblDataChangeLog"));
        tieParticipantToAccount(db, place);
        auto& last = db.statement(QStringLiteral("UPDATE tblProduction SET lastDataSharingBatchIDDownloaded = ?"));
        last.bind(1, result.lastBatchID);
        last.execute();
        db.close();
    } catch (const SyncFailure&) {
        QFile::remove(partial);
        throw;
    } catch (const std::exception& failed) {
        QFile::remove(partial);
        throw SyncFailure(QStringLiteral("Download File: %1").arg(QString::fromUtf8(failed.what())));
    }
    // QFile::rename does not overwrite an existing file, so the old one is removed first.
    QFile::remove(path);
    if (!QFile::rename(partial, path)) throw SyncFailure(QStringLiteral("Download File: cannot write %1").arg(path));
    return result;
}

}  // namespace kestrix
