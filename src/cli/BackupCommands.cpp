/*
 * Implements the backup and backups commands against the account's backup store. Each command
 * loads the secrets file named by the context to get the service URL and device token, and builds
 * a ServiceClient from them. It then opens the production file read-only and hands the work to
 * KestrixBackups, printing results to standard output as indented JSON. A SyncFailure raised by
 * the store is passed to fail with its message, so the console sees only that text.
 */
#include "BackupCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QUrl>

#include "SecretsFile.h"
#include "model/SqliteDatabase.h"
#include "server/DataSharingSync.h"
#include "server/KestrixBackups.h"
#include "server/ServiceClient.h"

namespace kestrix::cli {

namespace {

void print(const QJsonDocument& document) { QTextStream(stdout) << document.toJson(QJsonDocument::Indented); }

// Reads the production's UUID from the first row of tblProduction; a file with no such row gives
// an empty string. The statement is reset after the step because db.statement hands back a
// reference, and resetting leaves that statement object ready to step again.
QString productionOf(SqliteDatabase& db) {
    auto& query = db.statement(QStringLiteral("SELECT productionUUID FROM tblProduction LIMIT 1"));
    const QString uuid = query.step() ? query.text(0) : QString();
    query.reset();
    return uuid;
}

// Checks the path first so that a missing file is reported by name before open is tried.
void openProduction(SqliteDatabase& db, const QString& path, SqliteDatabase::OpenMode mode) {
    if (!QFileInfo::exists(path)) fail(QStringLiteral("No file %1.").arg(path));
    db.open(path, mode);
}

}  // namespace

int backup(CliContext& context, const CliArguments& arguments) {
    const SecretsFile secrets = SecretsFile::load(context.secretsPath());
    ServiceClient client(QUrl(secrets.serviceUrl), secrets.deviceToken);
    const QString path = arguments.positional(0, QStringLiteral("FILE"));
    SqliteDatabase db;
    openProduction(db, path, SqliteDatabase::OpenMode::ReadOnly);
    try {
        // The system temporary folder is passed as the third argument; the printed JSON holds only
        // the ID the store returns.
        const QString backupID = KestrixBackups(client).sendBackup(db, path, QDir::tempPath());
        print(QJsonDocument(QJsonObject{{QStringLiteral("backupID"), backupID}}));
    } catch (const SyncFailure& failure) {
        fail(failure.message());
    }
    return 0;
}

int backups(CliContext& context, const CliArguments& arguments) {
    const SecretsFile secrets = SecretsFile::load(context.secretsPath());
    ServiceClient client(QUrl(secrets.serviceUrl), secrets.deviceToken);
    SqliteDatabase db;
    // The file is opened even for --delete and --download, so FILE must exist for those too.
    openProduction(db, arguments.positional(0, QStringLiteral("FILE")), SqliteDatabase::OpenMode::ReadOnly);
    KestrixBackups store(client);
    try {
        // --delete is checked before --download, so when both are given only the delete runs.
        if (arguments.has(QStringLiteral("delete"))) {
            store.remove(arguments.option(QStringLiteral("delete")));
            print(QJsonDocument(QJsonObject{{QStringLiteral("deleted"), arguments.option(QStringLiteral("delete"))}}));
            return 0;
        }
        if (arguments.has(QStringLiteral("download"))) {
            // --to is required only on the download path.
            const QString to = arguments.requiredOption(QStringLiteral("to"));
            store.download(arguments.option(QStringLiteral("download")), to);
            print(QJsonDocument(QJsonObject{{QStringLiteral("downloaded"), to}}));
            return 0;
        }
        QJsonArray list;
        // Without --delete or --download, lists the backups stored under this file's production
        // UUID, which is empty text when tblProduction has no row.
        for (const auto& found : store.list(productionOf(db)))
            list.append(QJsonObject{{QStringLiteral("backupID"), found.backupID},
                                    {QStringLiteral("title"), found.title},
                                    {QStringLiteral("backupDate"), found.backupDate},
                                    {QStringLiteral("fileName"), found.originalFileName},
                                    {QStringLiteral("parts"), found.numberOfParts}});
        print(QJsonDocument(list));
    } catch (const SyncFailure& failure) {
        fail(failure.message());
    }
    return 0;
}

}  // namespace kestrix::cli
