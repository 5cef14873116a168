/*
 * Runs each statement of a fixed list through the database in order; every statement carries IF
 * NOT EXISTS, so calling create on a database that already has the indexes changes nothing.
 */
#include "script/import/ImportIndexes.h"

#include <QString>

#include "model/SqliteDatabase.h"

namespace kestrix {

namespace {

// The first index is on the expression upper(sceneNumber), so SQLite uses it only for look-ups
// that compare that same upper-cased expression.
const char* const kIndexes[] = {
    "CREATE INDEX IF NOT EXISTS idxSceneNumberUpper ON tblScene (upper(sceneNumber))",
    "CREATE INDEX IF NOT EXISTS idxScriptPartScene ON tblScriptPart (sceneUUID)",
    "CREATE INDEX IF NOT EXISTS idxCharacterInSceneScene ON tblCharacterInScene (sceneUUID)",
};

}  // namespace

void ImportIndexes::create(SqliteDatabase& database) {
    for (const char* statement : kIndexes) database.execute(QString::fromLatin1(statement));
}

}  // namespace kestrix
