#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace kestrix {

class ServiceClient;
class SqliteDatabase;

// Backups of production files in the signed-in account's backup store
// (menuKestrixBackup and the backups window). A backup is a consistent copy
// made with VACUUM INTO, sent in parts of at most 50 MiB; the production
// file itself is never changed. Failures throw SyncFailure with the message
// to show.
class KestrixBackups {
public:
    static constexpr qint64 kPartBytes = 52428800;

    struct Backup {
        QString backupID;
        QString title;
        QString backupDate;  // "yyyy-MM-dd HH:mm:ss", UTC
        QString originalFileName;
        int numberOfParts = 1;
    };

    explicit KestrixBackups(ServiceClient& client) : client_(client) {}

    // Sends a backup of the open production; returns its ID.
    QString sendBackup(SqliteDatabase& db, const QString& filePath, const QString& temporaryFolder);
    // The account's backups of one production ("" for all), newest first.
    QList<Backup> list(const QString& productionUUID);
    void remove(const QString& backupID);
    // Writes the backup's parts, joined in order, to `path` (whole or not at all).
    void download(const QString& backupID, const QString& path);

    // How many parts of kPartBytes a file of `bytes` is sent in.
    static int numberOfParts(qint64 bytes);
    // "1024.00 KB", "1.00 MB", "2.50 GB"
    static QString sizeText(qint64 bytes);

private:
    ServiceClient& client_;
};

}  // namespace kestrix
