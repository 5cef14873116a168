#include "model/SqliteDatabase.h"

#include <sqlite3.h>

#include <QStringList>

#include "model/DatabaseError.h"

namespace kestrix {

namespace {
// Every connection waits as long for another's write to finish: an import
// writes the whole script in one transaction.
constexpr int kBusyTimeoutMilliseconds = 60000;
}

SqliteDatabase::~SqliteDatabase() {
    try {
        close();
    } catch (const DatabaseError&) {
        // The destructor cannot report; close() already finalised what it could.
    }
}

void SqliteDatabase::open(const QString& path, OpenMode mode) {
    close();
    int flags = SQLITE_OPEN_FULLMUTEX;
    switch (mode) {
    case OpenMode::ReadWrite: flags |= SQLITE_OPEN_READWRITE; break;
    case OpenMode::ReadWriteCreate: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    case OpenMode::ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
    case OpenMode::QueryOnly: flags |= SQLITE_OPEN_READWRITE; break;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        throw DatabaseError(message);
    }
    db_ = db;
    path_ = path;
    readOnly_ = mode == OpenMode::ReadOnly || mode == OpenMode::QueryOnly;
    sqlite3_busy_timeout(db_, kBusyTimeoutMilliseconds);
    sqlite3_extended_result_codes(db_, 0);
    if (mode != OpenMode::ReadOnly) useWriteAheadLog();
    if (mode == OpenMode::QueryOnly) execute(QStringLiteral("PRAGMA query_only = ON"));
}

// Write-ahead logging with full synchronous commits: each committed
// transaction costs one disk sync and survives a crash or power cut, and
// readers never wait for a writer.
void SqliteDatabase::useWriteAheadLog() {
    try {
        execute(QStringLiteral("PRAGMA journal_mode = WAL"));
        execute(QStringLiteral("PRAGMA synchronous = FULL"));
    } catch (const DatabaseError&) {
        // Another connection holds the file in a transaction; it keeps the
        // mode it has, which a later open switches.
    }
}

void SqliteDatabase::checkpoint() {
    if (!db_) return;
    // Folds the log into the file as far as no reader or writer of another
    // connection needs it, without waiting for them; the last connection to
    // close folds in the rest and removes the log.
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void SqliteDatabase::copyInto(const QString& path) {
    SqliteStatement& vacuum = statement(QStringLiteral("VACUUM INTO ?"));
    vacuum.bind(1, path);
    vacuum.step();
    vacuum.reset();
}

void SqliteDatabase::close() {
    if (!db_) return;
    finalizeAllStatements();
    checkpoint();
    const int rc = sqlite3_close(db_);
    if (rc != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db_);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw DatabaseError("Error: failed to close _database with message '" + message + "'.");
    }
    db_ = nullptr;
    transactionDepth_ = 0;
}

void SqliteDatabase::execute(const QString& sql) {
    if (!db_) throw DatabaseError("The database is not open.");
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw DatabaseError(message);
    }
}

SqliteStatement& SqliteDatabase::statement(const QString& sql) {
    if (!db_) throw DatabaseError("The database is not open.");
    auto it = statements_.find(sql);
    if (it == statements_.end()) it = statements_.insert(sql, std::make_shared<SqliteStatement>(db_, sql));
    (*it)->reset();
    return **it;
}

void SqliteDatabase::finalizeAllStatements() { statements_.clear(); }

qint64 SqliteDatabase::lastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }
int SqliteDatabase::changes() const { return sqlite3_changes(db_); }

bool SqliteDatabase::tableExists(const QString& table) {
    auto& query = statement(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    query.bind(1, table);
    const bool exists = query.step();
    query.reset();
    return exists;
}

QStringList SqliteDatabase::columnsOfTable(const QString& table) {
    // PRAGMA arguments cannot be bound; the name comes from our own schema or
    // sqlite_master, and is quoted as an identifier.
    QString quoted = table;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    SqliteStatement query(db_, QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted));
    QStringList columns;
    while (query.step()) columns << query.text(1);
    return columns;
}

int SqliteDatabase::userVersion() {
    SqliteStatement query(db_, QStringLiteral("PRAGMA user_version"));
    return query.step() ? int(query.integer(0)) : 0;
}

void SqliteDatabase::setUserVersion(int version) {
    execute(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

void SqliteDatabase::beginTransaction() {
    if (transactionDepth_ == 0) {
        execute(QStringLiteral("BEGIN IMMEDIATE"));
        rollbackOnly_ = false;
    }
    ++transactionDepth_;
}

void SqliteDatabase::commit() {
    if (transactionDepth_ == 0) return;
    if (--transactionDepth_ > 0) return;
    if (rollbackOnly_) {
        execute(QStringLiteral("ROLLBACK"));
        throw DatabaseError("An inner step of the transaction failed; nothing was stored.");
    }
    execute(QStringLiteral("COMMIT"));
}

void SqliteDatabase::rollback() {
    if (transactionDepth_ == 0) return;
    if (--transactionDepth_ > 0) {
        // An inner step failed: the whole action must not be committed.
        rollbackOnly_ = true;
        return;
    }
    if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace kestrix
