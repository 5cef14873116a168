#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace kestrix {

class SqliteDatabase;

// What two copies of a shared production must agree on: the rows of every
// production table and a SHA-256 over their shared content (every column but
// a copy's own sharing state; the change log is left out).
struct ProductionDigest {
    QList<QPair<QString, int>> rowsPerTable;
    QByteArray sha256Hex;

    static ProductionDigest compute(SqliteDatabase& db);
    QByteArray toJson() const;
};

}  // namespace kestrix
