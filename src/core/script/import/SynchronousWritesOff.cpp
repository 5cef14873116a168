#include "script/import/SynchronousWritesOff.h"

#include <QString>

#include "model/DatabaseError.h"
#include "model/SqliteDatabase.h"

namespace kestrix {

namespace {
constexpr int kOff = 0;
constexpr int kFull = 2;
}  // namespace

SynchronousWritesOff::SynchronousWritesOff(SqliteDatabase& database) : database_(database) {
    setSynchronous(kOff);
}

SynchronousWritesOff::~SynchronousWritesOff() {
    // Sets full, not whatever level was in force before construction.
    setSynchronous(kFull);
}

void SynchronousWritesOff::setSynchronous(int level) {
    try {
        database_.execute(QStringLiteral("PRAGMA synchronous = %1").arg(level));
    } catch (const DatabaseError&) {
        // The import works either way; only its speed differs.
    }
}

}  // namespace kestrix
