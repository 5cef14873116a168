/*
 * Builds outgoing batches from tblDataChangeLog rows and tracks them until the service numbers
 * them. nextBatch first resumes a batch stamped with a BatchUUID but never numbered; otherwise it
 * takes up to 2000 waiting rows, turns each into records by reading the record's current values,
 * and stamps the rows it used with a new BatchUUID. markSent then stores the service's number on
 * the batch's rows, while returnToWaiting releases an unnumbered batch. Rows that cannot be sent
 * are set aside by flagging them deleted, and their reasons are gathered in setAside_.
 */
#include "sharing/ChangeLogBatcher.h"

#include <QDateTime>

#include "model/RecordStore.h"
#include "model/SchedulingDatabaseTables.h"
#include "model/SqliteDatabase.h"
#include "sharing/BatchError.h"
#include "sharing/BatchLimits.h"
#include "sharing/BatchValidator.h"
#include "sharing/ColumnValueParser.h"

namespace kestrix {

struct ChangeLogBatcher::LogRow {
    qint64 id = 0;
    QString type;
    QString table;
    QString recordUUID;
    QString column;
    QString deleteGroupUUID;
    QString utcDateTime;
};

namespace {

const QString kRowColumns = QStringLiteral(
    "SELECT DataChangeLogID, ChangeType, TableName, RecordUUID, ColumnName, DeleteGroupUUID, UTFDateTime "
    "FROM tblDataChangeLog ");

QString displayDateTime(const QString& stored) {
    // Keeps the first 19 characters, the "yyyy-MM-dd HH:mm:ss" part, and rewrites them as
    // "MM/dd/yyyy HH:mm:ss"; text that does not parse gives an empty string.
    const QDateTime utc = QDateTime::fromString(stored.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return utc.isValid() ? utc.toString(QStringLiteral("MM/dd/yyyy HH:mm:ss")) : QString();
}

// Rough size of a record in the batch text, to keep a batch under its limit.
std::size_t encodedSize(const ChangeRecord& record) {
    // Example: an update whose value has 10 characters counts 120 + 20 = 140 bytes; an insert adds
    // 12 plus twice the value's length for each column.
    std::size_t bytes = 120;
    if (record.value) bytes += std::size_t(record.value->size()) * 2;
    for (const ColumnValue& column : record.columns) bytes += 12 + (column.value ? column.value->size() * 2 : 0);
    return bytes;
}

// The records a row adds must pass the checks every receiver makes.
bool isSendable(const QList<ChangeRecord>& records, QString& reason) {
    try {
        // Runs the receivers' own validator on the candidate records, so a row that would make
        // every receiver refuse the whole batch is caught here and set aside instead.
        BatchValidator::validate(records);
        return true;
    } catch (const BatchError& error) {
        reason = error.message();
        return false;
    }
}

bool fitsLimits(bool tooLargeFile, QString& reason) {
    // tooLargeFile is set by blobRecord when any file or thumbnail read for the row exceeds 100
    // MiB.
    if (tooLargeFile) reason = QStringLiteral("file larger than 100 MiB");
    return !tooLargeFile;
}

}  // namespace

ChangeLogBatcher::ChangeLogBatcher(SqliteDatabase& db) : db_(db) {}

QList<ChangeLogBatcher::LogRow> ChangeLogBatcher::rowsOfBatch(const QString& batchUUID) {
    auto& query = db_.statement(kRowColumns + QStringLiteral(
                                    "WHERE BatchUUID = ? AND DeletedFlag = 0 ORDER BY DataChangeLogID"));
    query.bind(1, batchUUID);
    QList<LogRow> rows;
    while (query.step())
        rows.append({query.integer(0), query.text(1), query.text(2), query.text(3), query.text(4), query.text(5),
                     query.text(6)});
    query.reset();
    return rows;
}

QList<ChangeLogBatcher::LogRow> ChangeLogBatcher::waitingRows() {
    auto& query = db_.statement(kRowColumns + QStringLiteral(
                                    "WHERE BatchUUID = '' AND DeletedFlag = 0 ORDER BY DataChangeLogID LIMIT %1")
                                                  .arg(batch_limits::kMaxChanges));
    QList<LogRow> rows;
    while (query.step())
        rows.append({query.integer(0), query.text(1), query.text(2), query.text(3), query.text(4), query.text(5),
                     query.text(6)});
    query.reset();
    return rows;
}

std::optional<OutgoingBatch> ChangeLogBatcher::nextBatch() {
    // One transaction covers picking, setting aside and stamping, so these changes are committed
    // together.
    Transaction transaction(db_);
    auto& unnumbered = db_.statement(QStringLiteral(
        "SELECT BatchUUID FROM tblDataChangeLog WHERE BatchUUID <> '' AND ServerBatchID = 0 AND DeletedFlag = 0 "
        "ORDER BY DataChangeLogID LIMIT 1"));
    // An unnumbered stamped batch is resumed before any new rows are taken.
    const QString resumed = unnumbered.step() ? unnumbered.text(0) : QString();
    unnumbered.reset();
    const QString batchUUID = resumed.isEmpty() ? RecordStore::newUuid() : resumed;
    const QList<LogRow> rows = resumed.isEmpty() ? waitingRows() : rowsOfBatch(resumed);
    if (rows.isEmpty()) return std::nullopt;
    QList<qint64> consumed;
    OutgoingBatch batch = build(rows, batchUUID, consumed);
    // Resumed rows already carry their BatchUUID, so only fresh rows are stamped, and only the
    // consumed ones; rows after a limit break stay waiting.
    if (resumed.isEmpty()) {
        auto& stamp = db_.statement(QStringLiteral("UPDATE tblDataChangeLog SET BatchUUID = ? WHERE DataChangeLogID = ?"));
        for (qint64 id : consumed) {
            stamp.bindAll({batchUUID, id});
            stamp.execute();
        }
    }
    transaction.commit();
    // The commit comes before the recursion, so the rows just set aside are flagged and the next
    // call reads different ones.
    if (batch.logRows == 0) return nextBatch();  // every row was set aside
    return batch;
}

OutgoingBatch ChangeLogBatcher::build(const QList<LogRow>& rows, const QString& batchUUID, QList<qint64>& consumed) {
    OutgoingBatch batch;
    batch.batchUUID = batchUUID;
    std::size_t bytes = 0;
    for (const LogRow& row : rows) {
        // Each row's records go into a separate candidate, so a refused row adds nothing to the
        // batch.
        OutgoingBatch candidate;
        QString reason;
        if (!appendRecords(row, candidate, reason)) {
            setAside(row, reason);
            continue;
        }
        std::size_t rowBytes = 0;
        for (const ChangeRecord& record : candidate.records) rowBytes += encodedSize(record);
        // The byte estimate is held to 90% of the 32 MiB limit, 30198988 bytes, leaving room for
        // the estimate's error.
        if (batch.records.size() + candidate.records.size() > batch_limits::kMaxChanges ||
            bytes + rowBytes > batch_limits::kMaxBatchBytes * 9 / 10)
            break;
        bytes += rowBytes;
        batch.records << candidate.records;
        batch.blobs << candidate.blobs;
        batch.logRows += 1;
        consumed << row.id;
    }
    return batch;
}

bool ChangeLogBatcher::appendRecords(const LogRow& row, OutgoingBatch& batch, QString& reason) {
    const TableDefinition* table = SchedulingDatabaseTables::findTable(row.table);
    const auto type = ChangeRecord::typeForLetter(row.type);
    if (!table || !type) {
        reason = table ? QStringLiteral("unknown change type %1").arg(row.type) : QStringLiteral("unknown table");
        return false;
    }
    ChangeRecord record;
    record.type = *type;
    // The stored UTC time is sent in display form; an unparsable time is sent empty.
    record.utcDateTime = displayDateTime(row.utcDateTime);
    record.tableNumber = table->number;
    record.recordUUID = row.recordUUID;
    const QString tableName = QString::fromLatin1(table->name);
    const QString key = QString::fromLatin1(table->keyColumn);
    bool tooLarge = false;
    // Turns a file or thumbnail column into its own update record; a non-NULL value is replaced by
    // a fresh UUID naming the blob, and batch.blobs lists that name with the table, record and
    // column the bytes must be read from.
    const auto blobRecord = [&](int columnNumber, const QVariant& stored) {
        tooLarge = tooLarge || std::size_t(stored.toByteArray().size()) > batch_limits::kMaxAttachmentBytes;
        ChangeRecord blob = record;
        blob.type = ChangeRecord::Type::Update;
        blob.columnNumber = columnNumber;
        // A NULL blob is sent as an update with a NULL value and no blob entry.
        if (!stored.isNull()) {
            blob.value = RecordStore::newUuid();
            batch.blobs.append({*blob.value, tableName, row.recordUUID,
                                SchedulingDatabaseTables::columnNameForColumnNumber(tableName, columnNumber)});
        }
        return blob;
    };
    if (record.type == ChangeRecord::Type::Update) {
        record.columnNumber = SchedulingDatabaseTables::columnNumberForTable(tableName, row.column);
        if (record.columnNumber < 0) {
            reason = QStringLiteral("unknown column %1").arg(row.column);
            return false;
        }
        // A copy-local column is never sent; returning true consumes the row with no record.
        if (SchedulingDatabaseTables::isCopyLocalColumn(tableName, row.column)) return true;
        auto& query = db_.statement(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                        .arg(SchedulingDatabaseTables::columnNameForColumnNumber(tableName, record.columnNumber),
                                             tableName, key));
        query.bind(1, row.recordUUID);
        const bool exists = query.step();
        // The value is read now, not taken from the log, so the batch carries the column's current
        // contents.
        const QVariant stored = exists ? query.value(0) : QVariant();
        query.reset();
        if (!exists) return true;  // deleted since: its delete follows
        const ColumnType columnType = SchedulingDatabaseTables::dataTypeForColumnNumber(tableName, record.columnNumber);
        if (ColumnValueParser::isBlob(columnType)) record = blobRecord(record.columnNumber, stored);
        else record.value = ColumnValueParser::format(columnType, stored);
    } else if (record.type == ChangeRecord::Type::Delete) {
        record.deleteGroupUUID = row.deleteGroupUUID;
    } else if (record.type == ChangeRecord::Type::Insert) {
        auto& query = db_.statement(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(tableName, key));
        query.bind(1, row.recordUUID);
        const bool exists = query.step();
        QList<ChangeRecord> blobs;
        for (int column = 0; exists && column < query.columnCount(); ++column) {
            const QString name = query.columnName(column);
            const int number = SchedulingDatabaseTables::columnNumberForTable(tableName, name);
            // number <= 0 skips the key and any column the schema does not know.
            if (number <= 0 || name.compare(QLatin1String("DeletedFlag"), Qt::CaseInsensitive) == 0 ||
                SchedulingDatabaseTables::isCopyLocalColumn(tableName, name))
                continue;
            const ColumnType columnType = SchedulingDatabaseTables::dataTypeForColumnNumber(tableName, number);
            if (ColumnValueParser::isBlob(columnType)) {
                // Blob columns, which BatchValidator refuses inside an insert, follow it as
                // separate update records; NULL blobs are left out.
                if (!query.isNull(column)) blobs << blobRecord(number, query.value(column));
                continue;
            }
            record.columns.append({number, ColumnValueParser::format(columnType, query.value(column))});
        }
        query.reset();
        if (!exists) return true;  // deleted since: its delete follows
        // The blob updates come after the insert, so the receiver has the row before they are
        // applied.
        batch.records << record << blobs;
        return fitsLimits(tooLarge, reason) && isSendable(batch.records, reason);
    }
    batch.records << record;
    return fitsLimits(tooLarge, reason) && isSendable(batch.records, reason);
}

void ChangeLogBatcher::setAside(const LogRow& row, const QString& reason) {
    // Setting DeletedFlag removes the row from waitingRows, rowsOfBatch and waitingCount; the row
    // itself is kept.
    auto& query = db_.statement(QStringLiteral("UPDATE tblDataChangeLog SET DeletedFlag = 1 WHERE DataChangeLogID = ?"));
    query.bind(1, row.id);
    query.execute();
    setAside_ << QStringLiteral("change %1 of %2 %3 set aside: %4").arg(row.id).arg(row.table, row.recordUUID, reason);
}

void ChangeLogBatcher::markSent(const QString& batchUUID, qint64 serverBatchID) {
    // BatchApplier looks these numbers up to recognise its own batch and to rank local changes
    // against incoming ones.
    auto& query = db_.statement(QStringLiteral("UPDATE tblDataChangeLog SET ServerBatchID = ? WHERE BatchUUID = ?"));
    query.bindAll({serverBatchID, batchUUID});
    query.execute();
}

void ChangeLogBatcher::returnToWaiting(const QString& batchUUID) {
    auto& query = db_.statement(QStringLiteral(
        "UPDATE tblDataChangeLog SET BatchUUID = '' WHERE BatchUUID = ? AND ServerBatchID = 0"));
    query.bind(1, batchUUID);
    query.execute();
}

int ChangeLogBatcher::waitingCount() {
    auto& query = db_.statement(QStringLiteral(
        "SELECT COUNT(*) FROM tblDataChangeLog WHERE DeletedFlag = 0 AND (BatchUUID = '' OR ServerBatchID = 0)"));
    const int count = query.step() ? int(query.integer(0)) : 0;
    query.reset();
    return count;
}

}  // namespace kestrix
