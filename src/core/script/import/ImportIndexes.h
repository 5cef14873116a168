#pragma once

namespace kestrix {

class SqliteDatabase;

// The indexes behind the look-ups an import makes for every scene: scenes
// by number, script parts and in-scene characters by scene. Without them
// each look-up reads the whole table and an import costs the square of its
// scenes. Made, when missing, inside the import's transaction.
class ImportIndexes {
public:
    static void create(SqliteDatabase& database);
};

}  // namespace kestrix
