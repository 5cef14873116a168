/*
 * Wraps one SQLite prepared statement. The constructor prepares the SQL on the given connection,
 * bind and bindAll fill its parameters, step and execute run it, and the column getters read the
 * row that the last step produced. Every failing SQLite call goes through check, which throws
 * DatabaseError with the connection's message. reset both rewinds the statement and clears its
 * bindings, so a parameter that is not bound again reads as NULL.
 */
#include "model/SqliteStatement.h"

#include <sqlite3.h>

#include "model/DatabaseError.h"

namespace kestrix {

// The byte length lets SQLite stop at the end of the UTF-8 buffer. On failure, check throws with
// the SQL text as context.
SqliteStatement::SqliteStatement(sqlite3* db, const QString& sql) : db_(db) {
    const QByteArray utf8 = sql.toUtf8();
    check(sqlite3_prepare_v2(db_, utf8.constData(), int(utf8.size()), &stmt_, nullptr), utf8.constData());
}

// A moved-from statement holds a null handle, and finalising null does nothing, so only the owner
// releases the statement.
SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

// The source gives up its handle, so exactly one object finalises it.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept : db_(other.db_), stmt_(other.stmt_) {
    other.stmt_ = nullptr;
}

// An invalid or null variant binds SQL NULL. Every whole-number type, bool included (true binds
// 1), binds as a 64-bit integer. SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed
// because bytes and utf8 are locals that die at the end of their case.
void SqliteStatement::bind(int index, const QVariant& value) {
    int rc = SQLITE_OK;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(stmt_, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
            rc = sqlite3_bind_int64(stmt_, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt_, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob(stmt_, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        // Any other type, such as QString, binds as the text of its toString.
        default: {
            const QByteArray utf8 = value.toString().toUtf8();
            rc = sqlite3_bind_text(stmt_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        }
    }
    check(rc, "bind");
}

// values[0] goes to parameter 1, so {42, "x"} binds parameters 1 and 2.
void SqliteStatement::bindAll(const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) bind(i + 1, values[i]);
}

// An error throws with the statement's SQL as context, so callers only ever see true (a row) or
// false (done).
bool SqliteStatement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    check(rc, sqlite3_sql(stmt_));
    return false;
}

// Drains any rows and resets so the statement can be used again. If a step throws, the reset is
// skipped.
void SqliteStatement::execute() {
    while (step()) {
    }
    reset();
}

void SqliteStatement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::columnCount() const { return sqlite3_column_count(stmt_); }

QString SqliteStatement::columnName(int column) const {
    return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}

// Follows the storage type of the current row's column, so one column can give qint64 in one row
// and text in the next. NULL gives an invalid QVariant.
QVariant SqliteStatement::value(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stmt_, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, column));
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
        return QVariant(QByteArray(data, sqlite3_column_bytes(stmt_, column)));
    }
    case SQLITE_NULL:
        return QVariant();
    default:
        return QVariant(text(column));
    }
}

// The byte count is read after the text call, so it measures the UTF-8 text just produced. A NULL
// column gives a null QString.
QString SqliteStatement::text(int column) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return data ? QString::fromUtf8(data, sqlite3_column_bytes(stmt_, column)) : QString();
}

qint64 SqliteStatement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }
double SqliteStatement::real(int column) const { return sqlite3_column_double(stmt_, column); }
bool SqliteStatement::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

// OK, ROW and DONE count as success. Anything else throws, for example "<message> (bind)".
void SqliteStatement::check(int rc, const char* what) const {
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) return;
    throw DatabaseError(std::string(sqlite3_errmsg(db_)) + " (" + (what ? what : "") + ")");
}

}  // namespace kestrix
