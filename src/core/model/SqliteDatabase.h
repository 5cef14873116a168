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
    enum class OpenMode { ReadWrite, ReadWriteCreate, ReadOnly };

    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Throws DatabaseError with SQLite's message when the file cannot be opened.
    void open(const QString& path, OpenMode mode);
    // Finalises every statement and closes the handle; throws when SQLite refuses.
    void close();
    bool isOpen() const { return db_ != nullptr; }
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
    sqlite3* db_ = nullptr;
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
