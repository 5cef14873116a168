#pragma once

#include <QList>

#include "sharing/ChangeRecord.h"

namespace kestrix {

// Checks a decoded batch against the production schema before anything is
// written: known tables and columns, no change of a key, of DeletedFlag or of
// a copy's own sharing columns, every value fitting its column's type.
// Throws BatchError naming the first faulty record.
class BatchValidator {
public:
    static void validate(const QList<ChangeRecord>& records);
};

}  // namespace kestrix
