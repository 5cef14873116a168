/*
 * Holds one table row as a flat vector of QVariants in storage order (key, schema columns,
 * DeletedFlag) and tracks which slots changed since the last save. The constructor fills each slot
 * with a default for its storage class. setValue finds the slot with indexOf, coerces the value
 * through normalizedFor, and records the index in changed_ only when the stored value really
 * differs. changedColumns turns that set back into names, leaving out the key, and markSaved
 * clears it. valueAt and setValueAt skip both coercion and change tracking.
 */
#include "model/Record.h"

#include <QStringList>
#include <algorithm>

#include "model/DatabaseError.h"

namespace kestrix {

namespace {

// Integer gives a qint64 zero, Real 0.0, and blobs an invalid QVariant (SQL NULL). Every other
// type, including Date, Time and DateTime, gives an empty string.
QVariant defaultFor(const ColumnDefinition& column) {
    switch (column.type) {
    case ColumnType::Integer: return QVariant(qint64(0));
    case ColumnType::Real: return QVariant(0.0);
    case ColumnType::FileObject:
    case ColumnType::Thumbnail: return QVariant();
    default: return QVariant(QString());
    }
}

}  // namespace

Record::Record(const TableDefinition& table) : table_(&table) {
    // The +2 covers the key slot in front of the schema columns and the DeletedFlag slot behind
    // them.
    values_.reserve(table.columns.size() + 2);
    // The key starts as an empty string, so uuid() is empty until setUuid or a load fills it.
    values_.emplace_back(QString());
    for (const auto& column : table.columns) values_.push_back(defaultFor(column));
    values_.emplace_back(qint64(0));  // DeletedFlag
}

void Record::setUuid(const QString& uuid) {
    values_[0] = uuid;
    // Index 0 is recorded, but changedColumns skips it, so a new UUID on its own gives save
    // nothing to write.
    changed_.insert(0);
}

QVariant Record::value(const QString& column) const { return values_[size_t(requireIndex(column))]; }

void Record::setValue(const QString& column, const QVariant& value) {
    const int index = requireIndex(column);
    const QVariant normalized = normalizedFor(index, value);
    const QVariant& current = values_[size_t(index)];
    // An unchanged value is not marked, so it produces no UPDATE and no change-log row. Validity
    // must match before contents are compared.
    if (current.isValid() == normalized.isValid() && current == normalized) return;
    values_[size_t(index)] = normalized;
    changed_.insert(index);
}

QVariant Record::normalizedFor(int index, const QVariant& value) const {
    // The key (0) and DeletedFlag (last) have no ColumnDefinition, so they are coerced here.
    if (index == 0) return value.toString();
    if (index == int(values_.size()) - 1) return value.toLongLong();
    // Schema column i sits at slot i+1.
    switch (table_->columns[size_t(index - 1)].type) {
    case ColumnType::Integer: return value.toLongLong();
    case ColumnType::Real: return value.toDouble();
    case ColumnType::FileObject:
    // A null input stays invalid, so a blob can be cleared to NULL.
    case ColumnType::Thumbnail: return value.isNull() ? QVariant() : QVariant(value.toByteArray());
    default: return value.toString();
    }
}

QStringList Record::columnNames() const {
    QStringList names;
    names << QString::fromLatin1(table_->keyColumn);
    for (const auto& column : table_->columns) names << QString::fromLatin1(column.name);
    names << QStringLiteral("DeletedFlag");
    return names;
}

QStringList Record::changedColumns() const {
    const QStringList names = columnNames();
    QList<int> indexes(changed_.begin(), changed_.end());
    // Sorting puts the UPDATE's SET list and its log rows in storage order instead of hash order.
    std::sort(indexes.begin(), indexes.end());
    QStringList changed;
    for (int index : indexes)
        if (index > 0) changed << names[index];
    return changed;
}

// Case-insensitive. The key is tested first, so it wins over a schema column with the same name.
int Record::indexOf(const QString& column) const {
    if (column.compare(QLatin1String(table_->keyColumn), Qt::CaseInsensitive) == 0) return 0;
    for (size_t i = 0; i < table_->columns.size(); ++i)
        if (column.compare(QLatin1String(table_->columns[i].name), Qt::CaseInsensitive) == 0) return int(i) + 1;
    if (column.compare(QLatin1String("DeletedFlag"), Qt::CaseInsensitive) == 0) return int(values_.size()) - 1;
    return -1;
}

int Record::requireIndex(const QString& column) const {
    const int index = indexOf(column);
    // An unknown name throws instead of reading or writing an out-of-range slot.
    if (index < 0)
        throw DatabaseError("No column " + column.toStdString() + " in " + std::string(table_->name));
    return index;
}

}  // namespace kestrix
