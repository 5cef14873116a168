#pragma once

#include <QString>
#include <QStringList>

#include "model/SchemaTypes.h"

namespace kestrix {

class SqliteDatabase;

// The production file's table layout, derived from the one declarative schema.
// Column numbers: 0 is the UUID key, 1..n the schema columns in order, n+1
// DeletedFlag. Columns are only ever appended, so numbers stay stable.
class SchedulingDatabaseTables {
public:
    // The layout version written to PRAGMA user_version. Raise it whenever a
    // table or column is added; a file with a higher number is from a newer
    // version of the application and is not opened.
    static constexpr int kSchemaVersion = 1;
    static constexpr const char* kChangeLogTable = "tblDataChangeLog";

    // Creates every table, the change log and the indexes on an empty file.
    static void verifyTablesInDatabase(SqliteDatabase& db);
    // Adds missing tables, columns and indexes to an older file, keeping every
    // row. A file already up to date is only read, never locked for writing.
    static void updateProductionTablesInDatabase(SqliteDatabase& db);
    // True when the file has every table, column and index of this version.
    static bool productionTablesAreCurrent(SqliteDatabase& db);

    static QStringList tablesList();
    static const TableDefinition& table(const QString& tableName);
    static const TableDefinition* findTable(const QString& tableName);
    static int tableNumberForTable(const QString& tableName);
    static QString tableNameForTableNumber(int number);
    // The table of a batch's table number, nullptr when there is none.
    static const TableDefinition* tableForNumber(int number);
    static int columnNumberForTable(const QString& tableName, const QString& columnName);
    static QString columnNameForColumnNumber(const QString& tableName, int number);
    static ColumnType dataTypeForColumnNumber(const QString& tableName, int number);
    static QString keyColumnForTable(const QString& tableName);
    // Columns that belong to each copy of a shared production (its sharing
    // state): they are never change-logged, sent, accepted from others or
    // compared between copies.
    static bool isCopyLocalColumn(const QString& tableName, const QString& columnName);

    // DDL shared with the master-data file.
    static QString createTableStatement(const TableDefinition& table);
    static void addMissingTablesAndColumns(SqliteDatabase& db, const std::vector<TableDefinition>& tables);
};

}  // namespace kestrix
