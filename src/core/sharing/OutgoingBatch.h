#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "sharing/ChangeRecord.h"

namespace kestrix {

// A file or thumbnail that travels beside a batch, under its own blob name.
struct BlobToSend {
    QString blobName;
    QString tableName;
    QString recordUUID;
    QString columnName;
};

// Waiting change-log rows stamped with one batch UUID, read into records.
struct OutgoingBatch {
    QString batchUUID;
    QList<ChangeRecord> records;
    QList<BlobToSend> blobs;
    int logRows = 0;
};

}  // namespace kestrix
