/*
 * Sends, lists, deletes and fetches production backups through the service. sendBackup copies the
 * open file to a temporary file, gets one upload URL per part from prepareToSendBackup, PUTs the
 * parts in order and registers them with backupSent; download joins the fetched parts into a
 * QSaveFile. Service refusals pass through required, so each method returns its result or throws
 * SyncFailure.
 */
#include "server/KestrixBackups.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "model/RecordStore.h"
#include "model/SqliteDatabase.h"
#include "server/DataSharingSync.h"
#include "server/ServiceClient.h"
#include "sharing/ServiceMethods.h"

namespace kestrix {

namespace sm = service_methods;

namespace {

const QString kTitle = QStringLiteral("Kestrix Backup");

// Passes a successful reply through; otherwise throws with the title, the caller's message and the
// service's failure text.
ServiceReply required(ServiceReply reply, const QString& message) {
    if (!reply.succeeded()) throw SyncFailure(QStringLiteral("%1: %2 %3").arg(kTitle, message, reply.failureMessage()));
    return reply;
}

// Removes the temporary copy however the backup ends.
struct TemporaryFile {
    QString path;
    // Runs during stack unwinding too, so a SyncFailure thrown after the copy was made still
    // deletes it.
    ~TemporaryFile() { QFile::remove(path); }
};

}  // namespace

// Rounds up, with at least one part: 0 or 52428800 bytes give 1 part, 52428801 bytes give 2.
int KestrixBackups::numberOfParts(qint64 bytes) { return bytes <= kPartBytes ? 1 : int((bytes + kPartBytes - 1) / kPartBytes); }

QString KestrixBackups::sizeText(qint64 bytes) {
    // Each bound is one byte past a unit, so 1048576 bytes read "1024.00 KB" and 1048577 bytes
    // read "1.00 MB".
    if (bytes < 1048577) return QStringLiteral("%1 KB").arg(double(bytes) / 1024.0, 0, 'f', 2);
    if (bytes < 1073741825) return QStringLiteral("%1 MB").arg(double(bytes) / 1048576.0, 0, 'f', 2);
    return QStringLiteral("%1 GB").arg(double(bytes) / 1073741824.0, 0, 'f', 2);
}

QString KestrixBackups::sendBackup(SqliteDatabase& db, const QString& filePath, const QString& temporaryFolder) {
    auto& query = db.statement(QStringLiteral("SELECT productionUUID, title FROM tblProduction LIMIT 1"));
    const bool found = query.step();
    const QString production = found ? query.text(0) : QString();
    const QString title = found ? query.text(1) : QString();
    query.reset();
    if (!found) throw SyncFailure(QStringLiteral("%1: The file holds no production.").arg(kTitle));

    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString baseName = QFileInfo(filePath).completeBaseName();
    const TemporaryFile copy{QDir(temporaryFolder).filePath(RecordStore::newUuid() + QStringLiteral(".kestrixss"))};
    db.copyInto(copy.path);
    // Declared after copy, so it is closed before the temporary copy is removed when the method
    // ends.
    QFile file(copy.path);
    if (!file.open(QIODevice::ReadOnly)) throw SyncFailure(QStringLiteral("%1: Unable to send the backup.").arg(kTitle));
    const int parts = numberOfParts(file.size());
    const ServiceReply place = required(client_.call(sm::kPrepareToSendBackup, {production, QString::number(parts)}),
                                        QStringLiteral("Failed sending the backup because prepareToSendBackup returned error."));
    // Fields 2 to 1+parts must be the upload URLs; part n goes to field n+1, each read taking the
    // next kPartBytes of the copy.
    if (place.fields.size() != 2 + parts) throw SyncFailure(QStringLiteral("%1: Unable to send the backup.").arg(kTitle));
    for (int part = 1; part <= parts; ++part) {
        QString error;
        if (!client_.putBlob(place.field(1 + part), file.read(kPartBytes), error))
            throw SyncFailure(QStringLiteral("%1: Failed sending the backup file because of error %2").arg(kTitle, error));
    }
    // Base name plus the UTC time to the second, so two backups of one file sent within the same
    // second share a name.
    const QString backupName = QStringLiteral("%1 %2.kestrixss").arg(baseName, now.toString(QStringLiteral("yyyyMMddHHmmss")));
    const ServiceReply sent = required(
        client_.call(sm::kBackupSent, {production, place.field(1), backupName, title,
                                       now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), QString::number(parts)}),
        QStringLiteral("Failed finalizing the backup because backupSent returned error"));
    return sent.field(1);
}

QList<KestrixBackups::Backup> KestrixBackups::list(const QString& productionUUID) {
    const ServiceReply reply = required(client_.call(sm::kRetrieveBackupsList, {productionUUID}),
                                        QStringLiteral("Unable to retrieve backup file list."));
    QList<Backup> backups;
    // Five fields per backup after field 0; a trailing group of fewer than five is dropped, so 11
    // fields give two backups.
    for (int i = 1; i + 4 < reply.fields.size(); i += 5)
        backups.append({reply.fields[i], reply.fields[i + 1], reply.fields[i + 2], reply.fields[i + 3],
                        reply.fields[i + 4].toInt()});
    return backups;
}

void KestrixBackups::remove(const QString& backupID) {
    required(client_.call(sm::kDeleteBackup, {backupID}), QStringLiteral("Unable to delete this backup.."));
}

void KestrixBackups::download(const QString& backupID, const QString& path) {
    const ServiceReply place = required(client_.call(sm::kDownloadBackup, {backupID}), QStringLiteral("Unable to download this backup."));
    const int parts = place.field(1).toInt();
    QSaveFile file(path);
    // A part count below 1, or one that does not match the number of URLs, is refused before
    // anything is written.
    if (parts < 1 || place.fields.size() != 2 + parts || !file.open(QIODevice::WriteOnly))
        throw SyncFailure(QStringLiteral("%1: Unable to download this backup.").arg(kTitle));
    for (int part = 1; part <= parts; ++part) {
        QString error;
        const auto bytes = client_.getBlob(place.field(1 + part), kPartBytes, error);
        // Throwing destroys the QSaveFile uncommitted, so a file already at path is left as it
        // was.
        if (!bytes || file.write(*bytes) != bytes->size())
            throw SyncFailure(QStringLiteral("%1: Unable to download this backup. %2").arg(kTitle, error));
    }
    if (!file.commit()) throw SyncFailure(QStringLiteral("%1: Cannot write %2.").arg(kTitle, path));
}

}  // namespace kestrix
