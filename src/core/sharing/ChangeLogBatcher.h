#pragma once

#include <QStringList>
#include <optional>

#include "sharing/OutgoingBatch.h"

namespace kestrix {

class SqliteDatabase;

// Reads the waiting rows of tblDataChangeLog into batches and keeps their
// state: waiting (empty BatchUUID) -> stamped with a batch UUID -> numbered by
// the service (ServerBatchID). Values are read from the records as they are
// now, so a column changed twice sends its latest value.
class ChangeLogBatcher {
public:
    explicit ChangeLogBatcher(SqliteDatabase& db);

    // The next batch to send, or nullopt when nothing waits. Rows stamped
    // earlier but never numbered (a crash after stamping) come first, under
    // their first stamp, so the service can recognise a repeat. Otherwise up
    // to 2,000 waiting changes are stamped with a new batch UUID.
    std::optional<OutgoingBatch> nextBatch();
    // The service numbered the batch.
    void markSent(const QString& batchUUID, qint64 serverBatchID);
    // The batch was not taken: its rows wait again.
    void returnToWaiting(const QString& batchUUID);
    int waitingCount();
    // Log rows that named an unknown table or column, or held a value too
    // large to send: set aside (DeletedFlag 1) instead of blocking the rest.
    const QStringList& setAsideReports() const { return setAside_; }

private:
    struct LogRow;
    QList<LogRow> rowsOfBatch(const QString& batchUUID);
    QList<LogRow> waitingRows();
    // Appends the row's records; false when the row must be set aside.
    bool appendRecords(const LogRow& row, OutgoingBatch& batch, QString& reason);
    void setAside(const LogRow& row, const QString& reason);
    OutgoingBatch build(const QList<LogRow>& rows, const QString& batchUUID, QList<qint64>& consumed);

    SqliteDatabase& db_;
    QStringList setAside_;
};

}  // namespace kestrix
