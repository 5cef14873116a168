#pragma once

#include <QString>

namespace kestrix {

class SqliteDatabase;

// The two ways back to an unshared file, each one transaction that is not
// change-logged and leaves an empty change log.
class DataSharingReset {
public:
    // resetForPublication: the file can be published again as the same production.
    static void resetForPublication(SqliteDatabase& db);
    // resetAsNewProduction: a new production UUID everywhere it is stored;
    // participants other than the file's creator are no longer shared with.
    // Returns the new UUID.
    static QString resetAsNewProduction(SqliteDatabase& db);

    static QString resetForPublicationQuestion();
};

}  // namespace kestrix
