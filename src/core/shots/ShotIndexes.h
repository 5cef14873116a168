#pragma once

namespace kestrix {

class SqliteDatabase;

// Indexes on the links between shots, takes, cameras and clips, so that a
// setup and a day's clips are found without reading every clip of the file.
class ShotIndexes {
public:
    // Creates the missing ones; a file that cannot be written is left alone.
    static void createIndexes(SqliteDatabase& db);
};

}  // namespace kestrix
