/*
 * Hashes the shared content of every production table in schema order and counts each table's
 * rows, giving two copies a digest to compare. Each table adds its name, then every row ordered by
 * key: the key, the columns isCopyLocalColumn does not mark, and DeletedFlag. toJson reports the
 * counts per table and the hex of the hash.
 */
#include "sharing/ProductionDigest.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

#include "model/ProductionSchema.h"
#include "model/SchedulingDatabaseTables.h"
#include "model/SqliteDatabase.h"

namespace kestrix {

namespace {

// Each value with its storage class and length, so that no two different
// rows hash alike.
void addValue(QCryptographicHash& hash, const QVariant& value) {
    // Each value is preceded by a kind letter and its byte length, e.g. integer 42 feeds "i2:42"
    // while text "42" feeds "t2:42", and NULL feeds "n0:", so values that print alike still hash
    // apart.
    QByteArray bytes;
    char kind = 'n';
    if (value.isValid() && !value.isNull()) {
        switch (value.typeId()) {
        case QMetaType::LongLong: kind = 'i'; bytes = QByteArray::number(value.toLongLong()); break;
        case QMetaType::Double: kind = 'r'; bytes = QByteArray::number(value.toDouble(), 'g', 17); break;
        case QMetaType::QByteArray: kind = 'b'; bytes = value.toByteArray(); break;
        default: kind = 't'; bytes = value.toString().toUtf8(); break;
        }
    }
    hash.addData(QByteArray(1, kind) + QByteArray::number(bytes.size()) + ':');
    hash.addData(bytes);
}

}  // namespace

ProductionDigest ProductionDigest::compute(SqliteDatabase& db) {
    ProductionDigest digest;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const TableDefinition& table : productionTableDefinitions()) {
        const QString name = QString::fromLatin1(table.name);
        // The key column is listed first and columns that isCopyLocalColumn marks are skipped, so
        // copies differing only in those columns hash alike.
        QStringList columns{QString::fromLatin1(table.keyColumn)};
        for (const ColumnDefinition& column : table.columns)
            if (!SchedulingDatabaseTables::isCopyLocalColumn(name, QString::fromLatin1(column.name)))
                columns << QString::fromLatin1(column.name);
        columns << QStringLiteral("DeletedFlag");
        auto& query = db.statement(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                       .arg(columns.join(QLatin1Char(',')), name, QString::fromLatin1(table.keyColumn)));
        int rows = 0;
        // The table name goes into the hash before its rows, so the same rows under another table
        // change the digest.
        hash.addData(table.name);
        while (query.step()) {
            ++rows;
            for (int i = 0; i < columns.size(); ++i) addValue(hash, query.value(i));
        }
        // Resets the statement returned by db.statement so it can be stepped again from the start.
        query.reset();
        digest.rowsPerTable.append({name, rows});
    }
    digest.sha256Hex = hash.result().toHex();
    return digest;
}

QByteArray ProductionDigest::toJson() const {
    QJsonObject rows;
    for (const auto& [table, count] : rowsPerTable) rows.insert(table, count);
    QJsonObject object{{QStringLiteral("rows"), rows}, {QStringLiteral("sha256"), QString::fromLatin1(sha256Hex)}};
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

}  // namespace kestrix
