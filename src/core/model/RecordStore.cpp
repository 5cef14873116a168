/*
 * Turns Record objects into SQL against one SqliteDatabase and reads result rows back into
 * Records. Each write (insert, save, remove) opens a Transaction, runs one statement built from
 * the record's column names with every value bound as a parameter, and calls logChange before
 * committing, so the row and its log rows commit together. insert and save then call markSaved, so
 * a later save sees only later edits. select lists the columns in Record storage order, which lets
 * readRow map result column i straight to slot i.
 */
#include "model/RecordStore.h"

#include <QDateTime>
#include <QUuid>

#include "model/DatabaseError.h"
#include "model/SchedulingDatabaseTables.h"
#include "model/SqliteDatabase.h"

namespace kestrix {

// tables_ is a reference, so the vector passed in must outlive the store.
RecordStore::RecordStore(SqliteDatabase& db, const std::vector<TableDefinition>& tables, bool logsChanges)
    : db_(&db), tables_(tables), logsChanges_(logsChanges) {}

// A lower-case UUID without braces, the form stored in key columns.
QString RecordStore::newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower(); }

const TableDefinition& RecordStore::table(const QString& tableName) const {
    for (const auto& table : tables_)
        if (tableName.compare(QLatin1String(table.name), Qt::CaseInsensitive) == 0) return table;
    // An unknown table name throws DatabaseError.
    throw DatabaseError("Unknown table " + tableName.toStdString());
}

Record RecordStore::newRecord(const QString& tableName) const { return Record(table(tableName)); }

void RecordStore::insert(Record& record, bool generateID) {
    // An empty key is replaced even when generateID is false, so a row never goes in with a blank
    // key.
    if (generateID || record.uuid().isEmpty()) record.setUuid(newUuid());
    const QStringList columns = record.columnNames();
    QStringList placeholders;
    // There is one ? per column. For example, a table with 3 schema columns gets 5 (key, 3
    // columns, DeletedFlag).
    for (int i = 0; i < columns.size(); ++i) placeholders << QStringLiteral("?");
    Transaction transaction(*db_);
    auto& query = db_->statement(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(record.tableName(), columns.join(QLatin1Char(',')),
                                          placeholders.join(QLatin1Char(','))));
    // SQLite parameters start at 1, so slot i binds to i+1. The raw slots are bound, including the
    // key.
    for (int i = 0; i < record.columnCount(); ++i) query.bind(i + 1, record.valueAt(i));
    query.execute();
    // An insert logs a single row with an empty column name, not one row per column.
    logChange(QStringLiteral("I"), record.tableName(), record.uuid(), {}, {});
    transaction.commit();
    // This is reached only if nothing before it threw, so a failed write keeps the changed set.
    record.markSaved();
}

void RecordStore::save(Record& record) {
    const QStringList changed = record.changedColumns();
    // With no changes there is no statement, no transaction and no log row.
    if (changed.isEmpty()) return;
    QStringList assignments;
    for (const QString& column : changed) assignments << column + QStringLiteral("=?");
    Transaction transaction(*db_);
    auto& query = db_->statement(QStringLiteral("UPDATE %1 SET %2 WHERE %3=?")
                                     .arg(record.tableName(), assignments.join(QLatin1Char(',')),
                                          QLatin1String(record.table().keyColumn)));
    // The changed values take parameters 1..n in SET order, and the key takes n+1 for the WHERE.
    int index = 1;
    for (const QString& column : changed) query.bind(index++, record.value(column));
    query.bind(index, record.uuid());
    query.execute();
    // Copy-local tblProduction columns are still written but never logged. Every other changed
    // column gets its own 'U' row.
    for (const QString& column : changed)
        if (!SchedulingDatabaseTables::isCopyLocalColumn(record.tableName(), column))
            logChange(QStringLiteral("U"), record.tableName(), record.uuid(), column, {});
    transaction.commit();
    record.markSaved();
}

void RecordStore::remove(const Record& record, const QString& deleteGroupUUID) {
    Transaction transaction(*db_);
    auto& query = db_->statement(
        QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(record.tableName(), QLatin1String(record.table().keyColumn)));
    query.bind(1, record.uuid());
    query.execute();
    // The deleteGroupUUID travels only in the log row. The table row itself is gone.
    logChange(QStringLiteral("D"), record.tableName(), record.uuid(), {}, deleteGroupUUID);
    transaction.commit();
}

std::optional<Record> RecordStore::get(const QString& tableName, const QString& uuid) const {
    const TableDefinition& definition = table(tableName);
    const QList<Record> found =
        select(tableName, QStringLiteral("%1=?").arg(QLatin1String(definition.keyColumn)), {uuid});
    if (found.isEmpty()) return std::nullopt;
    // Only the first match is returned. The key condition should match at most one row.
    return found.first();
}

QList<Record> RecordStore::select(const QString& tableName, const QString& where, const QVariantList& values,
                                  const QString& orderBy) const {
    const TableDefinition& definition = table(tableName);
    // This Record exists only to supply the column list in storage order.
    const Record prototype(definition);
    QString sql = QStringLiteral("SELECT %1 FROM %2")
                      .arg(prototype.columnNames().join(QLatin1Char(',')), QLatin1String(definition.name));
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    if (!orderBy.isEmpty()) sql += QStringLiteral(" ORDER BY ") + orderBy;
    auto& query = db_->statement(sql);
    // The values fill the ? marks in `where` in order. orderBy takes no parameters.
    query.bindAll(values);
    QList<Record> records;
    while (query.step()) records << readRow(definition, query);
    // Resets the statement that db_->statement returned, so a later call can step it again.
    query.reset();
    return records;
}

int RecordStore::count(const QString& tableName, const QString& where, const QVariantList& values) const {
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table(tableName).name));
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    auto& query = db_->statement(sql);
    query.bindAll(values);
    // A query that returns no row yields 0.
    const int result = query.step() ? int(query.integer(0)) : 0;
    query.reset();
    return result;
}

Record RecordStore::readRow(const TableDefinition& definition, const SqliteStatement& query) const {
    Record record(definition);
    for (int i = 0; i < record.columnCount(); ++i) {
        QVariant value = query.value(i);
        // Keep the record's own storage class for columns SQLite returned as
        // another type (e.g. an integer typed into a text column).
        const QVariant& prototype = record.valueAt(i);
        // Converts to the slot's own type. For example, 42 read from a text column becomes "42".
        // Blob slots start invalid, so blob data passes through unchanged.
        if (value.isValid() && prototype.isValid() && value.typeId() != prototype.typeId()) {
            if (prototype.typeId() == QMetaType::QString) value = value.toString();
            else if (prototype.typeId() == QMetaType::LongLong) value = value.toLongLong();
            else if (prototype.typeId() == QMetaType::Double) value = value.toDouble();
        } else if (!value.isValid() && prototype.isValid()) {
            // SQL NULL in a non-blob column falls back to the constructor default, such as 0 or
            // "".
            value = prototype;
        }
        // setValueAt is used so that loading does not mark any column as changed.
        record.setValueAt(i, value);
    }
    return record;
}

void RecordStore::logChange(const QString& type, const QString& table, const QString& uuid, const QString& column,
                            const QString& deleteGroupUUID) {
    // Nothing is logged when the store was built without logging or while a ChangeLogSuspension is
    // alive.
    if (!logsChanges()) return;
    auto& query = db_->statement(QStringLiteral(
        "INSERT INTO tblDataChangeLog (ChangeType, TableName, RecordUUID, ColumnName, DeleteGroupUUID, "
        "UTFDateTime, BatchUUID, ServerBatchID) VALUES (?,?,?,?,?,?,'',0)"));
    // The timestamp is UTC with milliseconds. BatchUUID stays '' and ServerBatchID 0 from the SQL
    // text. The insert runs inside the caller's open transaction.
    query.bindAll({type, table, uuid, column, deleteGroupUUID,
                   QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))});
    query.execute();
}

}  // namespace kestrix
