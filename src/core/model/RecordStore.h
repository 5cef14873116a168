#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

#include "model/Record.h"

namespace kestrix {

class SqliteDatabase;

// Reads and writes records of one schema. When change logging is on, every
// insert, changed column and delete is written to tblDataChangeLog in the same
// transaction as the change itself, so no caller can forget it.
class RecordStore {
public:
    RecordStore(SqliteDatabase& db, const std::vector<TableDefinition>& tables, bool logsChanges);

    void setDatabase(SqliteDatabase& db) { db_ = &db; }
    SqliteDatabase& database() const { return *db_; }

    const TableDefinition& table(const QString& tableName) const;
    Record newRecord(const QString& tableName) const;

    // Inserts every column; with generateID a new lower-case UUID is set first.
    void insert(Record& record, bool generateID = true);
    // Writes only the changed columns, one change-log row per column.
    void save(Record& record);
    void remove(const Record& record, const QString& deleteGroupUUID);

    std::optional<Record> get(const QString& tableName, const QString& uuid) const;
    // `where` and `orderBy` are written by our own code; values are always bound.
    QList<Record> select(const QString& tableName, const QString& where = {}, const QVariantList& values = {},
                         const QString& orderBy = {}) const;
    int count(const QString& tableName, const QString& where = {}, const QVariantList& values = {}) const;

    bool logsChanges() const { return logsChanges_ && !suspended_; }
    // Applying changes made elsewhere must not log them again.
    void setChangeLogSuspended(bool suspended) { suspended_ = suspended; }

    static QString newUuid();

private:
    void logChange(const QString& type, const QString& table, const QString& uuid, const QString& column,
                   const QString& deleteGroupUUID);
    Record readRow(const TableDefinition& table, const class SqliteStatement& query) const;

    SqliteDatabase* db_;
    const std::vector<TableDefinition>& tables_;
    bool logsChanges_;
    bool suspended_ = false;
};

// Suspends change logging for its lifetime.
class ChangeLogSuspension {
public:
    explicit ChangeLogSuspension(RecordStore& store) : store_(store) { store_.setChangeLogSuspended(true); }
    ~ChangeLogSuspension() { store_.setChangeLogSuspended(false); }
    ChangeLogSuspension(const ChangeLogSuspension&) = delete;
    ChangeLogSuspension& operator=(const ChangeLogSuspension&) = delete;

private:
    RecordStore& store_;
};

}  // namespace kestrix
