/*
 * Builds and upgrades the SQLite schema from the declarative table definitions, and maps table and
 * column names to and from their stable numbers. verifyTablesInDatabase issues CREATE … IF NOT
 * EXISTS for every production table, the change log and the indexes inside one transaction.
 * updateProductionTablesInDatabase first rejects a file whose user_version is higher. It then
 * returns early when productionTablesAreCurrent finds everything present; otherwise it adds
 * missing tables and columns and stamps the version. Column numbers here follow Record's storage
 * order: 0 is the key, 1..n the schema columns, n+1 DeletedFlag.
 */
#include "model/SchedulingDatabaseTables.h"

#include "model/DatabaseError.h"
#include "model/ProductionSchema.h"
#include "model/SqliteDatabase.h"

namespace kestrix {

namespace {

// Date, Time and DateTime fall to TEXT, matching the string defaults Record gives them.
QString sqlType(ColumnType type) {
    switch (type) {
    case ColumnType::Integer: return QStringLiteral("INTEGER");
    case ColumnType::Real: return QStringLiteral("REAL");
    case ColumnType::FileObject:
    case ColumnType::Thumbnail: return QStringLiteral("BLOB");
    default: return QStringLiteral("TEXT");
    }
}

// An explicit defaultValue wins over the per-type fallback.
QString defaultLiteral(const ColumnDefinition& column) {
    if (column.defaultValue) return QString::fromLatin1(column.defaultValue);
    switch (column.type) {
    case ColumnType::Integer: return QStringLiteral("0");
    case ColumnType::Real: return QStringLiteral("0.0");
    case ColumnType::FileObject:
    case ColumnType::Thumbnail: return QStringLiteral("NULL");
    default: return QStringLiteral("''");
    }
}

// For example, a Real column named x gives "x REAL DEFAULT 0.0".
QString columnClause(const ColumnDefinition& column) {
    return QStringLiteral("%1 %2 DEFAULT %3")
        .arg(QLatin1String(column.name), sqlType(column.type), defaultLiteral(column));
}

// Every column has a default, so RecordStore's insert only needs to supply its eight columns.
const QString kChangeLogDdl = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS tblDataChangeLog ("
    "DataChangeLogID INTEGER PRIMARY KEY AUTOINCREMENT, "
    "ChangeType TEXT NOT NULL DEFAULT '', TableName TEXT NOT NULL DEFAULT '', "
    "RecordUUID TEXT NOT NULL DEFAULT '', ColumnName TEXT NOT NULL DEFAULT '', "
    "DeleteGroupUUID TEXT NOT NULL DEFAULT '', UTFDateTime TEXT NOT NULL DEFAULT '', "
    "BatchUUID TEXT NOT NULL DEFAULT '', ServerBatchID INTEGER NOT NULL DEFAULT 0, "
    "DeletedFlag INTEGER NOT NULL DEFAULT 0)");

void createChangeLog(SqliteDatabase& db) {
    db.execute(kChangeLogDdl);
    db.execute(QStringLiteral(
        "CREATE INDEX IF NOT EXISTS idxDataChangeLogBatch ON tblDataChangeLog (BatchUUID)"));
}

// IF NOT EXISTS lets this run again on every open without failing.
void createIndexes(SqliteDatabase& db) {
    for (const IndexDefinition& index : productionIndexDefinitions())
        db.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                       .arg(QLatin1String(index.name), QLatin1String(index.table), QLatin1String(index.columns)));
}

QStringList lowerCase(QStringList names) {
    for (QString& name : names) name = name.toLower();
    return names;
}

// Names are compared in lower case. Only DeletedFlag and the schema columns are checked; the key
// column is not.
bool hasEveryColumn(SqliteDatabase& db, const TableDefinition& table) {
    const QStringList existing = lowerCase(db.columnsOfTable(QString::fromLatin1(table.name)));
    if (!existing.contains(QStringLiteral("deletedflag"))) return false;
    for (const ColumnDefinition& column : table.columns)
        if (!existing.contains(QString::fromLatin1(column.name).toLower())) return false;
    return true;
}

}  // namespace

QString SchedulingDatabaseTables::createTableStatement(const TableDefinition& table) {
    QStringList clauses;
    // The key is declared first, so it stays column 0 in the table's order.
    clauses << QStringLiteral("%1 TEXT PRIMARY KEY NOT NULL").arg(QLatin1String(table.keyColumn));
    for (const auto& column : table.columns) clauses << columnClause(column);
    clauses << QStringLiteral("DeletedFlag INTEGER DEFAULT 0");
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
        .arg(QLatin1String(table.name), clauses.join(QStringLiteral(", ")));
}

void SchedulingDatabaseTables::addMissingTablesAndColumns(SqliteDatabase& db,
                                                          const std::vector<TableDefinition>& tables) {
    for (const auto& table : tables) {
        const QString name = QString::fromLatin1(table.name);
        // A missing table is created whole, so there is no need to check its columns.
        if (!db.tableExists(name)) {
            db.execute(createTableStatement(table));
            continue;
        }
        QStringList existing = db.columnsOfTable(name);
        // Lower-casing makes the check case-insensitive, like SQLite's column names.
        for (QString& column : existing) column = column.toLower();
        for (const auto& column : table.columns) {
            if (existing.contains(QString::fromLatin1(column.name).toLower())) continue;
            // ADD COLUMN with a DEFAULT gives existing rows that value instead of NULL for
            // non-blob types.
            db.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(name, columnClause(column)));
        }
        // Added last, after the schema columns, for tables that lack it.
        if (!existing.contains(QStringLiteral("deletedflag")))
            db.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN DeletedFlag INTEGER DEFAULT 0").arg(name));
    }
}

void SchedulingDatabaseTables::verifyTablesInDatabase(SqliteDatabase& db) {
    Transaction transaction(db);
    for (const auto& table : productionTableDefinitions()) db.execute(createTableStatement(table));
    createChangeLog(db);
    createIndexes(db);
    // The version is only ever raised here, never lowered.
    if (db.userVersion() < kSchemaVersion) db.setUserVersion(kSchemaVersion);
    transaction.commit();
}

void SchedulingDatabaseTables::updateProductionTablesInDatabase(SqliteDatabase& db) {
    // Checked before any transaction, so a newer file is never written to.
    if (db.userVersion() > kSchemaVersion)
        throw DatabaseError("The file was written by a newer version of Kestrix S.");
    // A current file returns before a write transaction is opened.
    if (productionTablesAreCurrent(db)) return;
    Transaction transaction(db);
    addMissingTablesAndColumns(db, productionTableDefinitions());
    createChangeLog(db);
    createIndexes(db);
    if (db.userVersion() != kSchemaVersion) db.setUserVersion(kSchemaVersion);
    transaction.commit();
}

bool SchedulingDatabaseTables::productionTablesAreCurrent(SqliteDatabase& db) {
    if (db.userVersion() != kSchemaVersion) return false;
    QStringList names;
    // Table and index names share one list, compared in lower case.
    SqliteStatement& query =
        db.statement(QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type IN ('table', 'index')"));
    while (query.step()) names << query.text(0);
    query.reset();
    if (!names.contains(QString::fromLatin1(kChangeLogTable).toLower())) return false;
    for (const IndexDefinition& index : productionIndexDefinitions())
        if (!names.contains(QString::fromLatin1(index.name).toLower())) return false;
    for (const TableDefinition& table : productionTableDefinitions())
        if (!names.contains(QString::fromLatin1(table.name).toLower()) || !hasEveryColumn(db, table)) return false;
    return true;
}

QStringList SchedulingDatabaseTables::tablesList() {
    QStringList names;
    for (const auto& table : productionTableDefinitions()) names << QString::fromLatin1(table.name);
    return names;
}

const TableDefinition* SchedulingDatabaseTables::findTable(const QString& tableName) {
    for (const auto& table : productionTableDefinitions())
        if (tableName.compare(QLatin1String(table.name), Qt::CaseInsensitive) == 0) return &table;
    return nullptr;
}

const TableDefinition& SchedulingDatabaseTables::table(const QString& tableName) {
    const TableDefinition* found = findTable(tableName);
    if (!found) throw DatabaseError("Unknown table " + tableName.toStdString());
    return *found;
}

int SchedulingDatabaseTables::tableNumberForTable(const QString& tableName) {
    const TableDefinition* found = findTable(tableName);
    return found ? found->number : -1;
}

const TableDefinition* SchedulingDatabaseTables::tableForNumber(int number) {
    // Built once on first call, as a vector indexed by table number with nullptr in the gaps. For
    // example, tables numbered 1 and 3 give size 4, with slots 0 and 2 null.
    static const std::vector<const TableDefinition*> byNumber = [] {
        std::vector<const TableDefinition*> tables;
        for (const auto& table : productionTableDefinitions()) {
            if (size_t(table.number) >= tables.size()) tables.resize(size_t(table.number) + 1, nullptr);
            tables[size_t(table.number)] = &table;
        }
        return tables;
    }();
    // A negative or too-large number yields nullptr instead of indexing out of range.
    return number >= 0 && size_t(number) < byNumber.size() ? byNumber[size_t(number)] : nullptr;
}

QString SchedulingDatabaseTables::tableNameForTableNumber(int number) {
    const TableDefinition* table = tableForNumber(number);
    return table ? QString::fromLatin1(table->name) : QString();
}

int SchedulingDatabaseTables::columnNumberForTable(const QString& tableName, const QString& columnName) {
    // Throws for an unknown table; -1 is returned only for an unknown column.
    const TableDefinition& definition = table(tableName);
    if (columnName.compare(QLatin1String(definition.keyColumn), Qt::CaseInsensitive) == 0) return 0;
    for (size_t i = 0; i < definition.columns.size(); ++i)
        if (columnName.compare(QLatin1String(definition.columns[i].name), Qt::CaseInsensitive) == 0)
            return int(i) + 1;
    if (columnName.compare(QLatin1String("DeletedFlag"), Qt::CaseInsensitive) == 0)
        return int(definition.columns.size()) + 1;
    return -1;
}

QString SchedulingDatabaseTables::columnNameForColumnNumber(const QString& tableName, int number) {
    const TableDefinition& definition = table(tableName);
    if (number == 0) return QString::fromLatin1(definition.keyColumn);
    if (number >= 1 && number <= int(definition.columns.size()))
        return QString::fromLatin1(definition.columns[size_t(number - 1)].name);
    if (number == int(definition.columns.size()) + 1) return QStringLiteral("DeletedFlag");
    return {};
}

ColumnType SchedulingDatabaseTables::dataTypeForColumnNumber(const QString& tableName, int number) {
    const TableDefinition& definition = table(tableName);
    if (number >= 1 && number <= int(definition.columns.size()))
        return definition.columns[size_t(number - 1)].type;
    // 0 is the text key. Any other number outside 1..n, including DeletedFlag, reports Integer.
    return number == 0 ? ColumnType::Text : ColumnType::Integer;
}

bool SchedulingDatabaseTables::isCopyLocalColumn(const QString& tableName, const QString& columnName) {
    // The names match case-insensitively, and only within tblProduction.
    static const QStringList copyLocal{QStringLiteral("publishedDate"), QStringLiteral("lastDataSharingBatchIDDownloaded"),
                                       QStringLiteral("fileCreatorRegisteredFlag"), QStringLiteral("changesForUpload")};
    return tableName.compare(QLatin1String("tblProduction"), Qt::CaseInsensitive) == 0 &&
           copyLocal.contains(columnName, Qt::CaseInsensitive);
}

QString SchedulingDatabaseTables::keyColumnForTable(const QString& tableName) {
    return QString::fromLatin1(table(tableName).keyColumn);
}

}  // namespace kestrix
