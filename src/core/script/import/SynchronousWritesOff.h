#pragma once

namespace kestrix {

class SqliteDatabase;

// Turns SQLite's synchronous writes off for its lifetime ("PRAGMA synchronous
// = 0") and back to full when it ends, whatever happened in between. A
// statement SQLite refuses is skipped.
class SynchronousWritesOff {
public:
    explicit SynchronousWritesOff(SqliteDatabase& database);
    ~SynchronousWritesOff();
    SynchronousWritesOff(const SynchronousWritesOff&) = delete;
    SynchronousWritesOff& operator=(const SynchronousWritesOff&) = delete;

private:
    void setSynchronous(int level);

    SqliteDatabase& database_;
};

}  // namespace kestrix
