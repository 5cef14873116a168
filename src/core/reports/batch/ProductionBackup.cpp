/*
 * Backs up an open SQLite production with the online backup API, writing into a ".partial" file
 * beside the target. The copy is checked with quick_check and only then renamed onto the final
 * path. Any failure along the way removes the partial file and returns one message naming the path
 * and the reason. Success returns nothing.
 */
#include "reports/batch/ProductionBackup.h"

#include <QFile>
#include <sqlite3.h>

#include "model/SqliteDatabase.h"

namespace kestrix {

namespace {

// A step count of -1 copies every page in one call. The finish result is checked as well, because
// an error can surface there too.
std::optional<QString> backupInto(sqlite3* source, sqlite3* target) {
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup) return QString::fromUtf8(sqlite3_errmsg(target));
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    // When both calls failed, the step's error is the one reported.
    if (stepped != SQLITE_DONE || finished != SQLITE_OK) return QString::fromUtf8(sqlite3_errstr(stepped != SQLITE_DONE ? stepped : finished));
    return std::nullopt;
}

std::optional<QString> quickCheck(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr) != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errmsg(db));
    QString result;
    // quick_check returns the single row "ok" for a sound file, or otherwise one row per problem,
    // joined here with no separator.
    while (sqlite3_step(statement) == SQLITE_ROW)
        result += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    if (result != QLatin1String("ok")) return QStringLiteral("The copy failed its check: %1").arg(result);
    return std::nullopt;
}

}  // namespace

QString ProductionBackup::fileName(const QString& cleanTitle, const QDateTime& moment) {
    // trimmed removes the leading space when the title is empty, leaving only the timestamp and
    // the extension.
    return QStringLiteral("%1 %2.kestrixss").arg(cleanTitle, moment.toString(QStringLiteral("yyyyMMddHHmmss"))).trimmed();
}

std::optional<QString> ProductionBackup::copy(SqliteDatabase& database, const QString& path) {
    const QString partial = path + QStringLiteral(".partial");
    // Clears any partial file left behind by an earlier failed run, so the copy starts from an
    // empty file.
    QFile::remove(partial);
    sqlite3* target = nullptr;
    std::optional<QString> error;
    if (sqlite3_open_v2(partial.toUtf8().constData(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        error = QString::fromUtf8(sqlite3_errmsg(target));
    if (!error) error = backupInto(database.handle(), target);
    if (!error) error = quickCheck(target);
    // The copy is closed before the rename or removal, so the file is not held open.
    sqlite3_close(target);
    if (!error) {
        // The old file is removed first because QFile::rename does not overwrite an existing file.
        QFile::remove(path);
        if (!QFile::rename(partial, path)) error = QStringLiteral("Could not name the copy %1.").arg(path);
    }
    if (error) {
        QFile::remove(partial);
        return QStringLiteral("Could not back up the production to %1: %2").arg(path, *error);
    }
    return std::nullopt;
}

}  // namespace kestrix
