#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace kestrix {

class SqliteDatabase;

// A copy of the open production file, made with SQLite's online backup so
// that it is consistent while the file stays open, and checked with
// "PRAGMA quick_check" before it takes its name.
class ProductionBackup {
public:
    // Why the copy failed; nothing when `path` holds a checked copy.
    static std::optional<QString> copy(SqliteDatabase& database, const QString& path);
    // "<title> 20250303190000.kestrixss"
    static QString fileName(const QString& cleanTitle, const QDateTime& moment);
};

}  // namespace kestrix
