#pragma once

#include <QSet>
#include <QString>
#include <QVariant>
#include <vector>

#include "model/SchemaTypes.h"

namespace kestrix {

// One row of a schema table, held by value. Columns are addressed by name and
// checked against the schema, so a misspelt field fails loudly instead of
// silently reading nothing.
class Record {
public:
    explicit Record(const TableDefinition& table);

    const TableDefinition& table() const { return *table_; }
    QString tableName() const { return QString::fromLatin1(table_->name); }

    QString uuid() const { return values_[0].toString(); }
    void setUuid(const QString& uuid);

    QVariant value(const QString& column) const;
    QString text(const QString& column) const { return value(column).toString(); }
    qint64 integer(const QString& column) const { return value(column).toLongLong(); }
    double real(const QString& column) const { return value(column).toDouble(); }

    void setValue(const QString& column, const QVariant& value);

    bool hasColumn(const QString& column) const { return indexOf(column) >= 0; }
    // All column names in storage order: the key, the schema columns, DeletedFlag.
    QStringList columnNames() const;
    const QVariant& valueAt(int index) const { return values_[size_t(index)]; }
    void setValueAt(int index, const QVariant& value) { values_[size_t(index)] = value; }
    int columnCount() const { return int(values_.size()); }

    QStringList changedColumns() const;
    void markSaved() { changed_.clear(); }

private:
    int indexOf(const QString& column) const;
    QVariant normalizedFor(int index, const QVariant& value) const;
    int requireIndex(const QString& column) const;

    const TableDefinition* table_;
    std::vector<QVariant> values_;
    QSet<int> changed_;
};

}  // namespace kestrix
