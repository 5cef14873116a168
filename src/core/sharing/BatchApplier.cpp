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

BatchApplier::BatchApplier(RecordStore& store, BlobFetcher fetchBlob)
    : store_(store), fetchBlob_(std::move(fetchBlob)) {}

BatchApplier::Result BatchApplier::apply(const QByteArray& batchText, qint64 serverBatchID) {
    const QList<ChangeRecord> records = BatchCodec::decode(batchText);
    BatchValidator::validate(records);
    Result result;
    SqliteDatabase& db = store_.database();
    if (isOwnBatch(serverBatchID)) {
        result.ownBatch = true;
        Transaction transaction(db);
        recordLastBatch(serverBatchID);
        transaction.commit();
        return result;
    }
    const QHash<QString, QByteArray> blobs = fetchBlobs(records);
    loadLocalChanges(serverBatchID);
    ChangeLogSuspension suspension(store_);
    Transaction transaction(db);
    for (const ChangeRecord& record : records) {
        if (applyRecord(record, blobs)) ++result.applied;
        else ++result.keptLocal;
    }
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
        if (record.type != ChangeRecord::Type::Update || !record.value) continue;
        const QString table = SchedulingDatabaseTables::tableNameForTableNumber(record.tableNumber);
        if (!ColumnValueParser::isBlob(SchedulingDatabaseTables::dataTypeForColumnNumber(table, record.columnNumber)))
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
    return found != localChanges_.constEnd() && (found->wholeRecord || found->columns.contains(column.toLower()));
}

bool BatchApplier::applyRecord(const ChangeRecord& record, const QHash<QString, QByteArray>& blobs) {
    const QString table = SchedulingDatabaseTables::tableNameForTableNumber(record.tableNumber);
    const QString key = SchedulingDatabaseTables::keyColumnForTable(table);
    SqliteDatabase& db = store_.database();
    switch (record.type) {
    case ChangeRecord::Type::Delete: {
        auto& remove = db.statement(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, key));
        remove.bind(1, record.recordUUID);
        remove.execute();
        return true;
    }
    case ChangeRecord::Type::Restore: {
        auto& restore = db.statement(QStringLiteral("UPDATE %1 SET DeletedFlag = 0 WHERE %2 = ?").arg(table, key));
        restore.bind(1, record.recordUUID);
        restore.execute();
        return true;
    }
    case ChangeRecord::Type::Insert: return applyInsert(record, table);
    case ChangeRecord::Type::Update: {
        const QString column = SchedulingDatabaseTables::columnNameForColumnNumber(table, record.columnNumber);
        if (keepsLocal(record.recordUUID, column)) return false;
        const ColumnType type = SchedulingDatabaseTables::dataTypeForColumnNumber(table, record.columnNumber);
        QVariant value = *ColumnValueParser::parse(type, record.value);
        if (ColumnValueParser::isBlob(type) && record.value) value = blobs.value(*record.value);
        return updateColumn(table, record.recordUUID, record.columnNumber, value);
    }
    }
    return false;
}

bool BatchApplier::applyInsert(const ChangeRecord& record, const QString& table) {
    if (locallyDeleted_.contains(record.recordUUID)) return false;
    if (rowExists(table, record.recordUUID)) {
        bool any = false;
        for (const ColumnValue& column : record.columns) {
            const QString name = SchedulingDatabaseTables::columnNameForColumnNumber(table, column.columnNumber);
            if (keepsLocal(record.recordUUID, name)) continue;
            const ColumnType type = SchedulingDatabaseTables::dataTypeForColumnNumber(table, column.columnNumber);
            any = updateColumn(table, record.recordUUID, column.columnNumber, *ColumnValueParser::parse(type, column.value)) || any;
        }
        return any;
    }
    QStringList names{SchedulingDatabaseTables::keyColumnForTable(table)};
    QStringList placeholders{QStringLiteral("?")};
    QVariantList values{record.recordUUID};
    for (const ColumnValue& column : record.columns) {
        names << SchedulingDatabaseTables::columnNameForColumnNumber(table, column.columnNumber);
        placeholders << QStringLiteral("?");
        values << *ColumnValueParser::parse(SchedulingDatabaseTables::dataTypeForColumnNumber(table, column.columnNumber),
                                            column.value);
    }
    auto& insert = store_.database().statement(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                   .arg(table, names.join(QLatin1Char(',')),
                                                        placeholders.join(QLatin1Char(','))));
    insert.bindAll(values);
    insert.execute();
    return true;
}

bool BatchApplier::updateColumn(const QString& table, const QString& recordUUID, int columnNumber,
                                const QVariant& value) {
    auto& update = store_.database().statement(
        QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
            .arg(table, SchedulingDatabaseTables::columnNameForColumnNumber(table, columnNumber),
                 SchedulingDatabaseTables::keyColumnForTable(table)));
    update.bindAll({value, recordUUID});
    update.execute();
    return store_.database().changes() > 0;
}

bool BatchApplier::rowExists(const QString& table, const QString& recordUUID) {
    auto& query = store_.database().statement(
        QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(table, SchedulingDatabaseTables::keyColumnForTable(table)));
    query.bind(1, recordUUID);
    const bool exists = query.step();
    query.reset();
    return exists;
}

void BatchApplier::recordLastBatch(qint64 serverBatchID) {
    auto& query = store_.database().statement(QStringLiteral(
        "UPDATE tblProduction SET lastDataSharingBatchIDDownloaded = ? WHERE lastDataSharingBatchIDDownloaded < ?"));
    query.bindAll({serverBatchID, serverBatchID});
    query.execute();
}

}  // namespace kestrix
