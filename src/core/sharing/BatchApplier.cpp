/*
 * Applies one incoming batch to the local production database. apply decodes and validates the
 * whole text, then either only moves the last-batch marker when the batch is this copy's own, or
 * fetches every file named in it, loads the local changes that outrank it and writes each record
 * inside one transaction. localChanges_ and locallyDeleted_ are refilled per batch by
 * loadLocalChanges and read by keepsLocal and applyInsert, so they must be loaded before any
 * record is applied. statementTexts_ keeps built SQL text across batches.
 */
#include "sharing/BatchApplier.h"

#include "model/RecordStore.h"
#include "model/SchedulingDatabaseTables.h"
#include "model/SqliteDatabase.h"
#include "sharing/BatchCodec.h"
#include "sharing/BatchError.h"
#include "sharing/BatchLimits.h"
#include "sharing/BatchValidator.h"
#include "sharing/ColumnValueParser.h"

namespace kestrix {

namespace {

// Column n of a table: 0 the key, 1..k the schema columns, k+1 DeletedFlag.
QString columnName(const TableDefinition& table, int number) {
    // Example for a table with four schema columns: 0 is the key, 1 to 4 map to columns[0..3], and
    // 5 or any higher number yields DeletedFlag.
    if (number == 0) return QString::fromLatin1(table.keyColumn);
    if (number <= int(table.columns.size())) return QString::fromLatin1(table.columns[size_t(number - 1)].name);
    return QStringLiteral("DeletedFlag");
}

ColumnType columnType(const TableDefinition& table, int number) {
    if (number >= 1 && number <= int(table.columns.size())) return table.columns[size_t(number - 1)].type;
    // The key is treated as text and anything past the schema columns, DeletedFlag, as an integer.
    return number == 0 ? ColumnType::Text : ColumnType::Integer;
}

}  // namespace

BatchApplier::BatchApplier(RecordStore& store, BlobFetcher fetchBlob)
    : store_(store), fetchBlob_(std::move(fetchBlob)) {}

BatchApplier::Result BatchApplier::apply(const QByteArray& batchText, qint64 serverBatchID) {
    const QList<ChangeRecord> records = BatchCodec::decode(batchText);
    // Both steps run before any statement, so a BatchError leaves the database unchanged.
    BatchValidator::validate(records);
    Result result;
    SqliteDatabase& db = store_.database();
    // markSent in ChangeLogBatcher stamps this copy's log rows with the number the service gave
    // their batch, so finding that number here means the batch is this copy's own changes coming
    // back.
    if (isOwnBatch(serverBatchID)) {
        result.ownBatch = true;
        Transaction transaction(db);
        recordLastBatch(serverBatchID);
        transaction.commit();
        return result;
    }
    // Files are fetched before the transaction opens, so a missing fetcher or an oversized file
    // throws before anything is written.
    const QHash<QString, QByteArray> blobs = fetchBlobs(records);
    loadLocalChanges(serverBatchID);
    // Declared before the transaction, the suspension is destroyed after it, so it covers every
    // write up to and including the commit.
    ChangeLogSuspension suspension(store_);
    Transaction transaction(db);
    for (const ChangeRecord& record : records) {
        // A record refused by keepsLocal, an insert for a locally deleted record, or an update
        // whose row matched nothing counts as keptLocal.
        if (applyRecord(record, blobs)) ++result.applied;
        else ++result.keptLocal;
    }
    // Recorded inside the same transaction, so the marker moves only together with the applied
    // records.
    recordLastBatch(serverBatchID);
    transaction.commit();
    return result;
}

bool BatchApplier::isOwnBatch(qint64 serverBatchID) {
    auto& query = store_.database().statement(
        QStringLiteral("SELECT 1 FROM tblDataChangeLog WHERE ServerBatchID = ? LIMIT 1"));
    query.bind(1, serverBatchID);
    const bool own = query.step();
    query.reset();
    return own;
}

void BatchApplier::loadLocalChanges(qint64 serverBatchID) {
    localChanges_.clear();
    locallyDeleted_.clear();
    auto& query = store_.database().statement(QStringLiteral(
        "SELECT RecordUUID, ChangeType, ColumnName FROM tblDataChangeLog "
        "WHERE DeletedFlag = 0 AND (ServerBatchID = 0 OR ServerBatchID > ?)"));
    query.bind(1, serverBatchID);
    while (query.step()) {
        const QString type = query.text(1);
        // Column names are stored lowercased so keepsLocal matches them regardless of case; a
        // delete row still creates an entry, but one with no columns that keeps nothing.
        LocalChanges& changes = localChanges_[query.text(0)];
        if (type == QLatin1String("I")) changes.wholeRecord = true;
        else if (type == QLatin1String("D")) locallyDeleted_.insert(query.text(0));
        else changes.columns.insert(query.text(2).toLower());
    }
    query.reset();
}

QHash<QString, QByteArray> BatchApplier::fetchBlobs(const QList<ChangeRecord>& records) {
    QHash<QString, QByteArray> blobs;
    for (int i = 0; i < records.size(); ++i) {
        const ChangeRecord& record = records[i];
        // Only updates with a non-NULL value can name a file; that value is the blob's name, as
        // ChangeLogBatcher writes it.
        if (record.type != ChangeRecord::Type::Update || !record.value) continue;
        if (!ColumnValueParser::isBlob(columnType(*SchedulingDatabaseTables::tableForNumber(record.tableNumber), record.columnNumber)))
            continue;
        if (!fetchBlob_) throw BatchError(i, record.recordUUID, QStringLiteral("no way to fetch its file"));
        const QByteArray bytes = fetchBlob_(*record.value);
        if (std::size_t(bytes.size()) > batch_limits::kMaxAttachmentBytes)
            throw BatchError(i, record.recordUUID, QStringLiteral("file larger than 100 MiB"));
        blobs.insert(*record.value, bytes);
    }
    return blobs;
}

bool BatchApplier::keepsLocal(const QString& recordUUID, const QString& column) const {
    const auto found = localChanges_.constFind(recordUUID);
    // An insert logged locally keeps every column of that record; otherwise only the logged
    // columns are kept.
    return found != localChanges_.constEnd() && (found->wholeRecord || found->columns.contains(column.toLower()));
}

bool BatchApplier::applyRecord(const ChangeRecord& record, const QHash<QString, QByteArray>& blobs) {
    const TableDefinition& definition = *SchedulingDatabaseTables::tableForNumber(record.tableNumber);
    const QString table = QString::fromLatin1(definition.name);
    const QString key = QString::fromLatin1(definition.keyColumn);
    SqliteDatabase& db = store_.database();
    switch (record.type) {
    case ChangeRecord::Type::Delete: {
        // Column number -1 reserves the cache slot for this table's delete statement.
        auto& remove = db.statement(statementText(record.tableNumber, -1, [&] {
            return QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, key);
        }));
        remove.bind(1, record.recordUUID);
        remove.execute();
        // Deletes are applied regardless of local changes.
        return true;
    }
    case ChangeRecord::Type::Restore: {
        auto& restore = db.statement(QStringLiteral("UPDATE %1 SET DeletedFlag = 0 WHERE %2 = ?").arg(table, key));
        restore.bind(1, record.recordUUID);
        restore.execute();
        return true;
    }
    case ChangeRecord::Type::Insert: return applyInsert(record, definition);
    case ChangeRecord::Type::Update: {
        if (keepsLocal(record.recordUUID, columnName(definition, record.columnNumber))) return false;
        const ColumnType type = columnType(definition, record.columnNumber);
        // The dereference relies on validation having already checked that the value parses for
        // this column's type.
        QVariant value = *ColumnValueParser::parse(type, record.value);
        // For a file or thumbnail column the parsed blob name is replaced by the bytes fetched for
        // it; a NULL value stays NULL.
        if (ColumnValueParser::isBlob(type) && record.value) value = blobs.value(*record.value);
        return updateColumn(definition, record.recordUUID, record.columnNumber, value);
    }
    }
    return false;
}

bool BatchApplier::applyInsert(const ChangeRecord& record, const TableDefinition& definition) {
    // A record deleted locally stays deleted: the insert is not replayed.
    if (locallyDeleted_.contains(record.recordUUID)) return false;
    // When the row already exists the insert is merged column by column, skipping locally changed
    // columns; it counts as applied only if at least one column actually changed.
    if (rowExists(definition, record.recordUUID)) {
        bool any = false;
        for (const ColumnValue& column : record.columns) {
            if (keepsLocal(record.recordUUID, columnName(definition, column.columnNumber))) continue;
            const QVariant value = *ColumnValueParser::parse(columnType(definition, column.columnNumber), column.value);
            // updateColumn is called before the || so it still runs once any is true.
            any = updateColumn(definition, record.recordUUID, column.columnNumber, value) || any;
        }
        return any;
    }
    // Example: an insert giving columns 2 and 5 builds INSERT INTO table (key,c2,c5) VALUES
    // (?,?,?), with the record UUID bound first.
    QStringList names{QString::fromLatin1(definition.keyColumn)};
    QStringList placeholders{QStringLiteral("?")};
    QVariantList values{record.recordUUID};
    for (const ColumnValue& column : record.columns) {
        names << columnName(definition, column.columnNumber);
        placeholders << QStringLiteral("?");
        values << *ColumnValueParser::parse(columnType(definition, column.columnNumber), column.value);
    }
    auto& insert = store_.database().statement(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                   .arg(QLatin1String(definition.name), names.join(QLatin1Char(',')),
                                                        placeholders.join(QLatin1Char(','))));
    insert.bindAll(values);
    insert.execute();
    return true;
}

bool BatchApplier::updateColumn(const TableDefinition& definition, const QString& recordUUID, int columnNumber,
                                const QVariant& value) {
    auto& update = store_.database().statement(statementText(definition.number, columnNumber, [&] {
        return QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
            .arg(QLatin1String(definition.name), columnName(definition, columnNumber), QLatin1String(definition.keyColumn));
    }));
    update.bindAll({value, recordUUID});
    update.execute();
    // changes() reports the rows the last statement touched, so 0 means no row has this key.
    return store_.database().changes() > 0;
}

bool BatchApplier::rowExists(const TableDefinition& definition, const QString& recordUUID) {
    // Column number -2 reserves the cache slot for this table's existence check.
    auto& query = store_.database().statement(statementText(definition.number, -2, [&] {
        return QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(QLatin1String(definition.name), QLatin1String(definition.keyColumn));
    }));
    query.bind(1, recordUUID);
    const bool exists = query.step();
    query.reset();
    return exists;
}

const QString& BatchApplier::statementText(int tableNumber, int columnNumber, const std::function<QString()>& build) {
    // Example: table 3 column 5 gets key 300005, its delete statement (column -1) 299999 and its
    // existence check (column -2) 299998.
    const qint64 key = qint64(tableNumber) * 100000 + columnNumber;
    auto found = statementTexts_.find(key);
    if (found == statementTexts_.end()) found = statementTexts_.insert(key, build());
    return *found;
}

void BatchApplier::recordLastBatch(qint64 serverBatchID) {
    // The WHERE clause only raises the marker: with 50 stored, batch 45 leaves it at 50.
    auto& query = store_.database().statement(QStringLiteral(
        "UPDATE tblProduction SET lastDataSharingBatchIDDownloaded = ? WHERE lastDataSharingBatchIDDownloaded < ?"));
    query.bindAll({serverBatchID, serverBatchID});
    query.execute();
}

}  // namespace kestrix
