// Each account's backups of its production files: sent in parts of at most
// 50 MiB, listed, fetched back and deleted. Only the account that sent a
// backup sees it.
#include "SharingService.h"
#include "ServiceSql.h"
#include "sharing/ColumnValueParser.h"
#include "sharing/ServiceMethods.h"

namespace kestrix::service {

namespace sm = service_methods;

namespace {

const QString kBackup = QStringLiteral("backup");
constexpr int kMaxParts = 200;  // 10 GB in parts of 50 MiB

QString partName(const QString& blobName, int part, int parts) {
    return parts == 1 ? blobName : blobName + QString::number(part);
}

QString unknownBackup() { return failure(sm::kBadRequest, QStringLiteral("Unable to find this backup.")); }

}  // namespace

// production UUID, number of parts: the backup's blob name and a place for each part
QString SharingService::prepareToSendBackup(const QStringList& v, const Caller& caller) {
    bool ok = false;
    const int parts = v[1].toInt(&ok);
    if (!ColumnValueParser::isUuid(v[0]) || !ok || parts < 1 || parts > kMaxParts)
        return failure(sm::kBadRequest, QStringLiteral("not a production UUID and number of parts"));
    const QString production = v[0].toLower();
    const QString blobName = issueBlob(production, caller.account, kBackup);
    QStringList fields{blobName};
    for (int part = 1; part <= parts; ++part)
        fields << blobs_.uploadUrl(storagePath(production, partName(blobName, part, parts)));
    return success(fields);
}

// production UUID, blob name, original file name, title, backup date, number
// of parts: every part is stored; the backup is listed.
QString SharingService::backupSent(const QStringList& v, const Caller& caller) {
    bool ok = false;
    const int parts = v[5].toInt(&ok);
    if (!ok || parts < 1 || parts > kMaxParts) return failure(sm::kBadRequest, QStringLiteral("not a number of parts"));
    const QString production = v[0].toLower();
    if (!blobWasIssued(v[1], production, caller.account, kBackup)) return failure(sm::kBadRequest, QStringLiteral("unknown file"));
    for (int part = 1; part <= parts; ++part)
        if (!blobs_.size(storagePath(production, partName(v[1].toLower(), part, parts))))
            return failure(sm::kBadRequest, QStringLiteral("part %1 of the backup is missing").arg(part));
    const QString backupID = newUuid();
    run(database_.connection(),
        QStringLiteral("INSERT INTO tblBackup (backupID, accountUUID, productionUUID, title, originalFileName, backupDate, "
                       "blobName, numberOfParts) VALUES (?,?,?,?,?,?,?,?)"),
        {backupID, caller.account, production, v[3], v[2], v[4], v[1].toLower(), parts});
    return success({backupID});
}

// production UUID ("" for every production): backup ID, title, backup date,
// original file name and number of parts of each of the account's backups.
QString SharingService::retrieveBackupsList(const QStringList& v, const Caller& caller) {
    const QString columns = QStringLiteral("SELECT backupID, title, backupDate, originalFileName, numberOfParts FROM tblBackup ");
    QSqlQuery backups =
        v[0].isEmpty()
            ? run(database_.connection(), columns + QStringLiteral("WHERE accountUUID = ? ORDER BY backupDate DESC"), {caller.account})
            : run(database_.connection(),
                  columns + QStringLiteral("WHERE accountUUID = ? AND productionUUID = ? ORDER BY backupDate DESC"),
                  {caller.account, v[0].toLower()});
    QStringList fields;
    while (backups.next())
        for (int column = 0; column < 5; ++column) fields << backups.value(column).toString();
    return success(fields);
}

// backup ID
QString SharingService::deleteBackup(const QStringList& v, const Caller& caller) {
    const QSqlDatabase db = database_.connection();
    QSqlQuery backup = run(db, QStringLiteral("SELECT productionUUID, blobName, numberOfParts FROM tblBackup "
                                              "WHERE backupID = ? AND accountUUID = ?"),
                           {v[0].toLower(), caller.account});
    if (!backup.next()) return unknownBackup();
    const int parts = backup.value(2).toInt();
    for (int part = 1; part <= parts; ++part)
        blobs_.remove(storagePath(backup.value(0).toString(), partName(backup.value(1).toString(), part, parts)));
    run(db, QStringLiteral("DELETE FROM tblBackup WHERE backupID = ?"), {v[0].toLower()});
    return success();
}

// backup ID: the number of parts and where to read each
QString SharingService::downloadBackup(const QStringList& v, const Caller& caller) {
    QSqlQuery backup = run(database_.connection(),
                           QStringLiteral("SELECT productionUUID, blobName, numberOfParts FROM tblBackup "
                                          "WHERE backupID = ? AND accountUUID = ?"),
                           {v[0].toLower(), caller.account});
    if (!backup.next()) return unknownBackup();
    const int parts = backup.value(2).toInt();
    QStringList fields{QString::number(parts)};
    for (int part = 1; part <= parts; ++part)
        fields << blobs_.downloadUrl(storagePath(backup.value(0).toString(), partName(backup.value(1).toString(), part, parts)));
    return success(fields);
}

}  // namespace kestrix::service
