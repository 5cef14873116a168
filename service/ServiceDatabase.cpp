#include "ServiceDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace kestrix::service {

namespace {

const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS tblAccount (accountUUID TEXT PRIMARY KEY, login TEXT NOT NULL UNIQUE, "
    "passwordHash TEXT NOT NULL, firstName TEXT, lastName TEXT, phone TEXT, email TEXT NOT NULL UNIQUE, "
    "secretHint TEXT, secretAnswerHash TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS tblDevice (tokenHash TEXT PRIMARY KEY, accountUUID TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS tblProject (productionUUID TEXT PRIMARY KEY, title TEXT, "
    "ownerAccountUUID TEXT NOT NULL, fileBlobName TEXT NOT NULL DEFAULT '', "
    "publishedBatchID INTEGER NOT NULL DEFAULT 0, lastBatchID INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS tblIssuedBlob (blobName TEXT PRIMARY KEY, productionUUID TEXT NOT NULL, "
    "accountUUID TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS tblBatch (productionUUID TEXT NOT NULL, batchNumber INTEGER NOT NULL, "
    "batchUUID TEXT NOT NULL, blobName TEXT NOT NULL, accountUUID TEXT NOT NULL, "
    "PRIMARY KEY (productionUUID, batchNumber), UNIQUE (productionUUID, batchUUID))",
};

}  // namespace

ServiceDatabase::ServiceDatabase(const QString& location) : path_(location.startsWith(QLatin1String("sqlite:")) ? location.mid(7) : QString()) {}

QSqlDatabase ServiceDatabase::connection() const {
    const QString name = QStringLiteral("kestrix-%1").arg(quintptr(QThread::currentThreadId()));
    if (QSqlDatabase::contains(name)) return QSqlDatabase::database(name);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=15000"));
    db.open();
    return db;
}

bool ServiceDatabase::prepare(QString& error) {
    if (path_.isEmpty()) {
        error = QStringLiteral("--db takes sqlite:PATH");
        return false;
    }
    QSqlDatabase db = connection();
    if (!db.isOpen()) {
        error = db.lastError().text();
        return false;
    }
    QSqlQuery query(db);
    query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    for (const char* statement : kSchema)
        if (!query.exec(QString::fromLatin1(statement))) {
            error = query.lastError().text();
            return false;
        }
    return true;
}

}  // namespace kestrix::service
