/*
 * Converts between lists of ChangeRecord and the batch text. encode writes the header and one line
 * per record; decode checks the overall size, header and line count, then hands each line to
 * decodeRecord, which reads its fields through RecordReader and throws BatchError with the line's
 * index at the first malformed field. File and thumbnail columns in updates travel under fixed
 * negative numbers and are mapped back to whichever column of that type the receiving table has.
 */
#include "sharing/BatchCodec.h"

#include <QStringDecoder>

#include "sharing/BatchError.h"
#include "sharing/BatchLimits.h"
#include "model/SchedulingDatabaseTables.h"

namespace kestrix {

namespace {

const QByteArray kHeader = QByteArrayLiteral("KXBATCH1");
// "~" lies outside the base64url alphabet, so it cannot be mistaken for an encoded value; an empty
// string encodes to an empty field, which stays distinct from NULL.
const QByteArray kNull = QByteArrayLiteral("~");
constexpr auto kBase64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray field(const QString& text) { return text.toUtf8().toBase64(kBase64Url); }
QByteArray field(int number) { return field(QString::number(number)); }
// Only a missing value becomes the NULL marker; any present value, even an empty one, is encoded.
QByteArray field(const std::optional<QString>& value) { return value ? field(*value) : kNull; }

class RecordReader {
public:
    RecordReader(const QList<QByteArray>& fields, int index) : fields_(fields), index_(index) {}

    int count() const { return int(fields_.size()); }
    std::optional<QString> value(int position) const {
        if (fields_[position] == kNull) return std::nullopt;
        return text(position);
    }
    QString text(int position) const {
        const QByteArray& raw = fields_[position];
        // The raw field is bounded before decoding, so an oversized field is refused without
        // decoding it: for the 1 MiB limit the bound is 1048576 * 4 / 3 + 4 = 1398105 characters.
        if (size_t(raw.size()) > batch_limits::kMaxValueBytes * 4 / 3 + 4) fail(QStringLiteral("value too large"));
        const auto decoded = QByteArray::fromBase64Encoding(raw, QByteArray::Base64UrlEncoding |
                                                                     QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) fail(QStringLiteral("field %1 is not base64url").arg(position + 1));
        // Checked again on the decoded bytes, which is the exact limit.
        if (size_t(decoded.decoded.size()) > batch_limits::kMaxValueBytes) fail(QStringLiteral("value too large"));
        // Stateless decoding plus hasError refuses byte sequences that are not valid UTF-8 instead
        // of accepting the replacement characters the decoder substitutes.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString result = utf8.decode(decoded.decoded);
        if (utf8.hasError()) fail(QStringLiteral("field %1 is not UTF-8 text").arg(position + 1));
        return result;
    }
    int number(int position) const {
        bool ok = false;
        const int result = text(position).toInt(&ok);
        // Messages count fields from 1.
        if (!ok) fail(QStringLiteral("field %1 is not a number").arg(position + 1));
        return result;
    }
    [[noreturn]] void fail(const QString& reason, const QString& uuid = {}) const {
        throw BatchError(index_, uuid, reason);
    }

private:
    const QList<QByteArray>& fields_;
    int index_;
};

// A file or thumbnail column travels under its own number, -999 or -998.
constexpr int kFileObjectColumn = -999;
constexpr int kThumbnailColumn = -998;

int columnOfType(int tableNumber, ColumnType type) {
    const TableDefinition* table = SchedulingDatabaseTables::tableForNumber(tableNumber);
    // Returns the first column of the given type, numbered from 1, or -1 when the table is unknown
    // or has none.
    for (size_t i = 0; table && i < table->columns.size(); ++i)
        if (table->columns[i].type == type) return int(i) + 1;
    return -1;
}

int sentColumnNumber(int tableNumber, int columnNumber) {
    const TableDefinition* table = SchedulingDatabaseTables::tableForNumber(tableNumber);
    // Numbers outside the schema columns, such as the key or DeletedFlag, pass through unchanged.
    if (!table || columnNumber < 1 || columnNumber > int(table->columns.size())) return columnNumber;
    const ColumnType type = table->columns[size_t(columnNumber - 1)].type;
    if (type == ColumnType::FileObject) return kFileObjectColumn;
    if (type == ColumnType::Thumbnail) return kThumbnailColumn;
    return columnNumber;
}

int receivedColumnNumber(int tableNumber, int sent) {
    // Gives -1 when the receiving table has no such column; BatchValidator then refuses it as an
    // unknown column.
    if (sent == kFileObjectColumn) return columnOfType(tableNumber, ColumnType::FileObject);
    if (sent == kThumbnailColumn) return columnOfType(tableNumber, ColumnType::Thumbnail);
    return sent;
}

ChangeRecord decodeRecord(const QByteArray& line, int index) {
    const QList<QByteArray> fields = line.split('.');
    const RecordReader reader(fields, index);
    // Every type shares four fields: letter, date, table and record UUID.
    if (reader.count() < 4) reader.fail(QStringLiteral("truncated record"));
    ChangeRecord record;
    const auto type = ChangeRecord::typeForLetter(reader.text(0));
    if (!type) reader.fail(QStringLiteral("unknown change type"));
    record.type = *type;
    record.utcDateTime = reader.text(1);
    record.tableNumber = reader.number(2);
    record.recordUUID = reader.text(3);
    const auto expect = [&](bool ok) {
        // Unlike the earlier failures, this one names the record UUID, which has been read by now.
        if (!ok) reader.fail(QStringLiteral("wrong number of fields"), record.recordUUID);
    };
    switch (record.type) {
    case ChangeRecord::Type::Update:
        expect(reader.count() == 6);
        record.columnNumber = receivedColumnNumber(record.tableNumber, reader.number(4));
        record.value = reader.value(5);
        break;
    case ChangeRecord::Type::Delete:
        expect(reader.count() == 5);
        record.deleteGroupUUID = reader.text(4);
        break;
    case ChangeRecord::Type::Restore: expect(reader.count() == 4); break;
    case ChangeRecord::Type::Insert:
        // An insert has the four shared fields plus column/value pairs, so its count is even; its
        // column numbers are not remapped as update ones are.
        expect(reader.count() % 2 == 0);
        for (int i = 4; i < reader.count(); i += 2) record.columns.append({reader.number(i), reader.value(i + 1)});
        break;
    }
    return record;
}

}  // namespace

QByteArray BatchCodec::encode(const QList<ChangeRecord>& records) {
    // Example: one Restore record encodes to the header line, then its letter, date, table and
    // UUID fields joined by dots, each line ending in a newline.
    QByteArray text = kHeader + '\n';
    for (const ChangeRecord& record : records) {
        QList<QByteArray> fields{field(QString(ChangeRecord::typeLetter(record.type))), field(record.utcDateTime),
                                 field(record.tableNumber), field(record.recordUUID)};
        switch (record.type) {
        case ChangeRecord::Type::Update:
            // Remapped so a file or thumbnail column is named by its type rather than its
            // position.
            fields << field(sentColumnNumber(record.tableNumber, record.columnNumber)) << field(record.value);
            break;
        case ChangeRecord::Type::Delete: fields << field(record.deleteGroupUUID); break;
        case ChangeRecord::Type::Restore: break;
        case ChangeRecord::Type::Insert:
            for (const ColumnValue& column : record.columns) fields << field(column.columnNumber) << field(column.value);
            break;
        }
        text += fields.join('.') + '\n';
    }
    return text;
}

QList<ChangeRecord> BatchCodec::decode(const QByteArray& text) {
    // Size is checked before splitting, so a text over 32 MiB is never split.
    if (size_t(text.size()) > batch_limits::kMaxBatchBytes) throw BatchError(QStringLiteral("batch too large"));
    QList<QByteArray> lines = text.split('\n');
    // Example: "KXBATCH1\nR...\n" splits into three pieces, the last empty; dropping it keeps
    // encode's final newline from being read as a record.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    if (lines.isEmpty() || lines.first() != kHeader) throw BatchError(QStringLiteral("not a batch"));
    lines.removeFirst();
    // The header line is not counted: 2000 change lines pass, 2001 are refused.
    if (lines.size() > batch_limits::kMaxChanges)
        throw BatchError(QStringLiteral("%1 changes in one batch; at most %2").arg(lines.size()).arg(batch_limits::kMaxChanges));
    QList<ChangeRecord> records;
    records.reserve(lines.size());
    // Index i is zero-based; BatchError shows it as i + 1.
    for (int i = 0; i < lines.size(); ++i) records.append(decodeRecord(lines[i], i));
    return records;
}

}  // namespace kestrix
