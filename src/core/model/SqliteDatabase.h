#pragma once

#include <QHash>
#include <QString>
#include <memory>

#include "model/SqliteStatement.h"

struct sqlite3;

namespace kestrix {

// One open SQLite connection with a cache of prepared statements.
class SqliteDatabase {
public:
    // QueryOnly: a read-write connection that refuses every change, so that
    // closing it can still fold and remove the write-ahead log.
    enum class OpenMode { ReadWrite, ReadWriteCreate, ReadOnly, QueryOnly };

    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Throws DatabaseError with SQLite's message when the file cannot be opened.
    void open(const QString& path, OpenMode mode);
    // Checkpoints the write-ahead log, finalises every statement and closes
    // the handle; throws when SQLite refuses.
    void close();
    // Moves what the write-ahead log holds into the file itself.
    void checkpoint();
    // Writes a complete copy of the database, with every committed change, to
    // a new file at `path` (which must not exist). The only way to copy an
    // open production: a plain file copy would miss the log's changes.
    void copyInto(const QString& path);
    bool isOpen() const { return db_ != nullptr; }
    bool isReadOnly() const { return readOnly_; }
    QString path() const { return path_; }
    sqlite3* handle() const { return db_; }

    // Runs one or more statements without parameters (DDL, PRAGMA, VACUUM).
    void execute(const QString& sql);
    // A cached prepared statement, reset and ready to bind.
    SqliteStatement& statement(const QString& sql);
    void finalizeAllStatements();

    qint64 lastInsertRowId() const;
    int changes() const;
    bool tableExists(const QString& table);
    QStringList columnsOfTable(const QString& table);
    int userVersion();
    void setUserVersion(int version);

    // Nesting-aware transactions: only the outermost one talks to SQLite.
    void beginTransaction();
    void commit();
    void rollback();
    bool inTransaction() const { return transactionDepth_ > 0; }

private:
    void useWriteAheadLog();

    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
    QString path_;
    QHash<QString, std::shared_ptr<SqliteStatement>> statements_;
    int transactionDepth_ = 0;
    bool rollbackOnly_ = false;
};

// One user action: commits when `commit()` is called, rolls back otherwise.
class Transaction {
public:
    explicit Transaction(SqliteDatabase& db) : db_(db) { db_.beginTransaction(); }
    ~Transaction() {
        if (!done_) db_.rollback();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit() {
        db_.commit();
        done_ = true;
    }

private:
    SqliteDatabase& db_;
    bool done_ = false;
};

}  // namespace kestrix
