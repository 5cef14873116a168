/*
 * Checks each decoded record against the schema, stopping at the first fault with a BatchError
 * naming the record's position and UUID. RecordCheck resolves the table before anything else, then
 * checks the record key and, by type, the delete group, the single updated column or every
 * inserted column.
 */
#include "sharing/BatchValidator.h"

#include <QSet>

#include "model/SchedulingDatabaseTables.h"
#include "sharing/BatchError.h"
#include "sharing/BatchLimits.h"
#include "sharing/ColumnValueParser.h"

namespace kestrix {

namespace {

class RecordCheck {
public:
    RecordCheck(const ChangeRecord& record, int index) : record_(record), index_(index) {}

    void run() const {
        definition_ = SchedulingDatabaseTables::tableForNumber(record_.tableNumber);
        // fail throws, so the lines after it may use definition_ without a null check.
        if (!definition_) fail(QStringLiteral("unknown table %1").arg(record_.tableNumber));
        table_ = QString::fromLatin1(definition_->name);
        if (!ColumnValueParser::isUuid(record_.recordUUID)) fail(QStringLiteral("record key is not a UUID"));
        switch (record_.type) {
        // Only updates may carry a file or thumbnail column, whose value is a blob name.
        case ChangeRecord::Type::Update: checkValue(record_.columnNumber, record_.value, true); break;
        case ChangeRecord::Type::Delete:
            // An empty delete group is accepted; a non-empty one must be a UUID.
            if (!record_.deleteGroupUUID.isEmpty() && !ColumnValueParser::isUuid(record_.deleteGroupUUID))
                fail(QStringLiteral("delete group is not a UUID"));
            break;
        case ChangeRecord::Type::Restore: break;
        case ChangeRecord::Type::Insert: checkInsert(); break;
        }
    }

private:
    void checkInsert() const {
        QSet<int> seen;
        for (const ColumnValue& column : record_.columns) {
            // A column number given twice in one insert is refused.
            if (seen.contains(column.columnNumber)) fail(QStringLiteral("column %1 given twice").arg(column.columnNumber));
            seen.insert(column.columnNumber);
            checkValue(column.columnNumber, column.value, false);
        }
    }

    void checkValue(int columnNumber, const std::optional<QString>& value, bool blobsAllowed) const {
        const int count = int(definition_->columns.size());
        // Example for a table of four columns: 1 to 4 are schema columns, 0 is the key and 5 is
        // DeletedFlag, both refused next; 6, or -1 from an unmapped file column, is unknown.
        if (columnNumber < 0 || columnNumber > count + 1) fail(QStringLiteral("unknown column %1 of %2").arg(columnNumber).arg(table_));
        if (columnNumber == 0 || columnNumber == count + 1)
            fail(QStringLiteral("%1 of %2 cannot be changed")
                     .arg(columnNumber == 0 ? QString::fromLatin1(definition_->keyColumn) : QStringLiteral("DeletedFlag"), table_));
        const ColumnDefinition& definition = definition_->columns[size_t(columnNumber - 1)];
        const QString column = QString::fromLatin1(definition.name);
        if (SchedulingDatabaseTables::isCopyLocalColumn(table_, column))
            fail(QStringLiteral("%1 belongs to each copy").arg(column));
        const ColumnType type = definition.type;
        if (ColumnValueParser::isBlob(type) && !blobsAllowed)
            fail(QStringLiteral("%1 travels as a file of its own").arg(column));
        // Measured in UTF-8 bytes, the same unit the decoder limits.
        if (value && std::size_t(value->toUtf8().size()) > batch_limits::kMaxValueBytes)
            fail(QStringLiteral("value of %1 is larger than 1 MiB").arg(column));
        // A value whose text parse cannot convert to the column's type fails the record.
        if (!ColumnValueParser::parse(type, value))
            fail(QStringLiteral("value of %1 does not fit its type").arg(column));
    }

    [[noreturn]] void fail(const QString& reason) const { throw BatchError(index_, record_.recordUUID, reason); }

    const ChangeRecord& record_;
    int index_;
    // mutable because run is const yet records the table it resolved for checkValue and fail.
    mutable QString table_;
    mutable const TableDefinition* definition_ = nullptr;
};

}  // namespace

void BatchValidator::validate(const QList<ChangeRecord>& records) {
    for (int i = 0; i < records.size(); ++i) RecordCheck(records[i], i).run();
}

}  // namespace kestrix
