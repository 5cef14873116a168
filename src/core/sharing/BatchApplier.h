#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <functional>

#include "model/SchemaTypes.h"
#include "sharing/ChangeRecord.h"

namespace kestrix {

class RecordStore;

// Applies a batch numbered by the service to a copy of the production, in one
// transaction and without change-logging it. Per record and column the change
// the service numbered last wins: a local change still waiting, or sent and
// numbered later than this batch, keeps its value; an insert counts for every
// column; deletes always win. A copy skips a batch it sent itself.
class BatchApplier {
public:
    // Fetches the bytes of a file or thumbnail named in the batch.
    using BlobFetcher = std::function<QByteArray(const QString& blobName)>;

    struct Result {
        int applied = 0;
        int keptLocal = 0;
        bool ownBatch = false;
    };

    explicit BatchApplier(RecordStore& store, BlobFetcher fetchBlob = {});

    // Decodes and validates the whole batch first: a fault throws BatchError
    // and leaves the file untouched. Records the batch number as the last
    // one downloaded.
    Result apply(const QByteArray& batchText, qint64 serverBatchID);

private:
    struct LocalChanges {
        bool wholeRecord = false;
        QSet<QString> columns;
    };

    bool isOwnBatch(qint64 serverBatchID);
    void loadLocalChanges(qint64 serverBatchID);
    QHash<QString, QByteArray> fetchBlobs(const QList<ChangeRecord>& records);
    bool keepsLocal(const QString& recordUUID, const QString& column) const;
    bool applyRecord(const ChangeRecord& record, const QHash<QString, QByteArray>& blobs);
    bool applyInsert(const ChangeRecord& record, const TableDefinition& table);
    bool updateColumn(const TableDefinition& table, const QString& recordUUID, int columnNumber, const QVariant& value);
    bool rowExists(const TableDefinition& table, const QString& recordUUID);
    // The text of a statement on one table (and column), built once.
    const QString& statementText(int tableNumber, int columnNumber, const std::function<QString()>& build);
    void recordLastBatch(qint64 serverBatchID);

    RecordStore& store_;
    BlobFetcher fetchBlob_;
    QHash<QString, LocalChanges> localChanges_;
    QSet<QString> locallyDeleted_;
    QHash<qint64, QString> statementTexts_;
};

}  // namespace kestrix
