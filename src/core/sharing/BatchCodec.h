#pragma once

#include <QByteArray>
#include <QList>

#include "sharing/ChangeRecord.h"

namespace kestrix {

// The text form of a batch. The first line is "KXBATCH1"; then one line per
// change, whose fields are joined by "." and each written in base64url without
// padding ("~" for a value that is NULL), so no value can ever be taken for a
// separator:
//   U.date.table.uuid.column.value     D.date.table.uuid.deleteGroup
//   R.date.table.uuid                  I.date.table.uuid.column.value.column.value...
// Decoding checks only the form and the size limits; BatchValidator checks the
// tables, columns and values against the schema.
class BatchCodec {
public:
    static QByteArray encode(const QList<ChangeRecord>& records);
    // Throws BatchError naming the first faulty record.
    static QList<ChangeRecord> decode(const QByteArray& text);
};

}  // namespace kestrix
