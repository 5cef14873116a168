/*
 * Turns the --db location into connection settings, gives each thread its own named QtSql
 * connection, and creates the schema. The constructor only parses. prepare then reports an
 * unusable location, a missing driver or a failed open, and runs kSchema in order, so the tables
 * exist only once prepare has returned true. connection can be called from any thread and reuses
 * that thread's connection while it is open.
 */
#include "ServiceDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>

namespace kestrix::service {

namespace {

// Plain SQL that SQLite and PostgreSQL both take.
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS tblAccount (accountUUID TEXT PRIMARY KEY, login TEXT NOT NULL UNIQUE, "
    "passwordHash TEXT NOT NULL, firstName TEXT, lastName TEXT, phone TEXT, email TEXT NOT NULL UNIQUE, "
    "secretHint TEXT, secretAnswerHash TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS tblDevice (tokenHash TEXT PRIMARY KEY, accountUUID TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS tblLoginFailure (login TEXT NOT NULL, atUtc TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS tblProject (productionUUID TEXT PRIMARY KEY, title TEXT, "
    "ownerAccountUUID TEXT NOT NULL, fileBlobName TEXT NOT NULL DEFAULT '', "
    "publishedBatchID BIGINT NOT NULL DEFAULT 0, lastBatchID BIGINT NOT NULL DEFAULT 0, "
    "publishedDate TEXT NOT NULL DEFAULT '', removedFlag INTEGER NOT NULL DEFAULT 0)",
    // Invited participants; accountUUID is set when the invitation is accepted
    // (status 2 invited, 3 accepted, 4 removed).
    "CREATE TABLE IF NOT EXISTS tblProjectParticipant (productionUUID TEXT NOT NULL, participantUUID TEXT NOT NULL, "
    "firstName TEXT NOT NULL DEFAULT '', lastName TEXT NOT NULL DEFAULT '', email TEXT NOT NULL, "
    "accountUUID TEXT NOT NULL DEFAULT '', status INTEGER NOT NULL DEFAULT 2, acceptedUtc TEXT NOT NULL DEFAULT '', "
    "recordedFlag INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (productionUUID, participantUUID))",
    // Every blob name the service handed out, to whom and what for.
    "CREATE TABLE IF NOT EXISTS tblIssuedBlob (blobName TEXT PRIMARY KEY, productionUUID TEXT NOT NULL, "
    "accountUUID TEXT NOT NULL, kind TEXT NOT NULL DEFAULT 'file')",
    "CREATE TABLE IF NOT EXISTS tblBatch (productionUUID TEXT NOT NULL, batchNumber BIGINT NOT NULL, "
    "batchUUID TEXT NOT NULL, blobName TEXT NOT NULL, accountUUID TEXT NOT NULL, "
    "PRIMARY KEY (productionUUID, batchNumber), UNIQUE (productionUUID, batchUUID))",
    "CREATE TABLE IF NOT EXISTS tblBackup (backupID TEXT PRIMARY KEY, accountUUID TEXT NOT NULL, "
    "productionUUID TEXT NOT NULL, title TEXT NOT NULL, originalFileName TEXT NOT NULL, backupDate TEXT NOT NULL, "
    "blobName TEXT NOT NULL, numberOfParts INTEGER NOT NULL)",
};

}  // namespace

ServiceDatabase::ServiceDatabase(const QString& location) {
    // An unknown prefix or a refused URL leaves driver_ empty, and prepare reports that as a usage
    // mistake.
    if (location.startsWith(QLatin1String("sqlite:"))) {
        driver_ = QStringLiteral("QSQLITE");
        // Everything after the 7 characters of "sqlite:" is the file path, e.g. "sqlite:/var/k.db"
        // gives "/var/k.db".
        path_ = location.mid(7);
    } else if (location.startsWith(QLatin1String("postgres:"))) {
        const QUrl url(location.mid(9));
        if (url.isValid() && (url.scheme() == QLatin1String("postgresql") || url.scheme() == QLatin1String("postgres")) &&
            url.password().isEmpty() && !url.host().isEmpty()) {
            driver_ = QStringLiteral("QPSQL");
            host_ = url.host();
            port_ = url.port(5432);
            user_ = url.userName();
            databaseName_ = url.path().mid(1);
        }
    }
}

QSqlDatabase ServiceDatabase::connection() const {
    // The name is keyed by the calling thread's id because a QtSql connection may only be used in
    // the thread that created it.
    const QString name = QStringLiteral("kestrix-%1").arg(quintptr(QThread::currentThreadId()));
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name);
        if (db.isOpen()) return db;
    }
    // A connection that exists under this name but is closed, e.g. after a failed open, is set up
    // and opened again instead of being added a second time.
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(driver_, name);
    if (isPostgres()) {
        db.setHostName(host_);
        db.setPort(port_);
        db.setUserName(user_);
        db.setDatabaseName(databaseName_);
        // Caps how long libpq waits to connect, in seconds.
        db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    } else {
        db.setDatabaseName(path_);
        // SQLite waits up to 15000 ms on a locked database instead of failing at once, which
        // matters when several threads write.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=15000"));
    }
    // The open result is not checked here. prepare checks isOpen, and a closed connection is
    // opened again on the thread's next call.
    db.open();
    return db;
}

bool ServiceDatabase::prepare(QString& error) {
    if (driver_.isEmpty()) {
        error = QStringLiteral("--db takes sqlite:PATH or postgres:postgresql://USER@HOST:PORT/DATABASE "
                               "(the password in the file PGPASSFILE names)");
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(driver_)) {
        error = QStringLiteral("the Qt SQL driver %1 is not installed").arg(driver_);
        return false;
    }
    QSqlDatabase db = connection();
    if (!db.isOpen()) {
        error = db.lastError().text();
        return false;
    }
    QSqlQuery query(db);
    // WAL lets readers go on while a writer commits. The result of this statement is ignored.
    if (!isPostgres()) query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    // Two instances starting at once must not race on creating the tables.
    if (isPostgres()) {
        // The transaction-scoped advisory lock on a fixed key makes a second instance wait here
        // until the first has committed its CREATE statements.
        db.transaction();
        query.exec(QStringLiteral("SELECT pg_advisory_xact_lock(4711)"));
    }
    // IF NOT EXISTS lets this run on every start. The first failing statement stops the loop, and
    // on PostgreSQL the rollback also undoes tables created earlier in the transaction.
    for (const char* statement : kSchema)
        if (!query.exec(QString::fromLatin1(statement))) {
            error = query.lastError().text();
            if (isPostgres()) db.rollback();
            return false;
        }
    if (isPostgres()) db.commit();
    return true;
}

}  // namespace kestrix::service
