/*
 * Feeds malformed or forbidden change batches to BatchApplier and checks that each is refused with
 * a BatchError whose message contains the expected fragment, with the production file left exactly
 * as it was. Each test parameter pairs an encoded batch with that fragment. The update helper
 * builds one column change on a fixed record UUID. afterAGoodChange puts a valid change first, so
 * a partly applied batch would show up in the file bytes. A second test checks that
 * ColumnValueParser accepts text only in the strict form of each column type.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ProductionCopy.h"
#include "sharing/BatchApplier.h"
#include "sharing/BatchCodec.h"
#include "sharing/BatchError.h"
#include "sharing/ColumnValueParser.h"

namespace kestrix::test {
namespace {

// A fixed record UUID shared by every generated change, so batches are built without reading the
// database.
const QString kShotUUID = QStringLiteral("0b8e4a52-52a3-4ab4-9d0b-6a1c1e3f7a10");

ChangeRecord update(const QString& table, const QString& column, const std::optional<QString>& value) {
    ChangeRecord record;
    record.type = ChangeRecord::Type::Update;
    // Table and column numbers come from the schema lookup, so a record built here names a real
    // column. The hostile cases overwrite these numbers afterwards.
    record.tableNumber = SchedulingDatabaseTables::tableNumberForTable(table);
    record.recordUUID = kShotUUID;
    record.columnNumber = SchedulingDatabaseTables::columnNumberForTable(table, column);
    record.value = value;
    return record;
}

QByteArray encoded(const ChangeRecord& record) { return BatchCodec::encode({record}); }

QByteArray manyChanges(int count) {
    QList<ChangeRecord> records;
    // Each change sets shotOrder to its index, from 0 to count - 1. Every record is valid, so only
    // the count matters.
    for (int i = 0; i < count; ++i) records << update(QStringLiteral("tblShot"), QStringLiteral("shotOrder"), QString::number(i));
    return BatchCodec::encode(records);
}

struct HostileBatch {
    const char* name;
    QByteArray text;
    const char* reason;
};

class BatchRefusalTest : public ::testing::TestWithParam<HostileBatch> {};

TEST_P(BatchRefusalTest, IsRefusedWholeWithTheFileByteForByteUnchanged) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.kestrixss"));
    auto copy = ProductionCopy::create(path, QStringLiteral("Low Water"));
    copy->insert(QStringLiteral("tblShot"), {{QStringLiteral("slates"), QStringLiteral("1")}}).uuid();
    copy->close();
    // The copy is closed before the snapshot and reopened after it, so both byte reads happen with
    // no open connection on the file.
    const QByteArray before = ProductionCopy::bytes(path);

    copy->open();
    // The callable handed to the applier returns the same fixed bytes for any name.
    BatchApplier applier(*copy->store, [](const QString&) { return QByteArray("bytes"); });
    try {
        applier.apply(GetParam().text, 5);
        ADD_FAILURE() << "accepted";
    } catch (const BatchError& error) {
        EXPECT_TRUE(error.message().contains(QLatin1String(GetParam().reason))) << error.message().toStdString();
    }
    copy->close();
    // Equal bytes show the refusal was whole. In the cases built with afterAGoodChange, the valid
    // description change ahead of the fault did not land either.
    EXPECT_EQ(ProductionCopy::bytes(path), before);
}

// A valid first change before the faulty one, so that nothing is applied in part.
QByteArray afterAGoodChange(const ChangeRecord& faulty) {
    return BatchCodec::encode({update(QStringLiteral("tblShot"), QStringLiteral("description"), QStringLiteral("ok")), faulty});
}

INSTANTIATE_TEST_SUITE_P(
    HostileBatches, BatchRefusalTest,
    ::testing::Values(
        HostileBatch{"UnknownTable", afterAGoodChange([] { auto r = update(QStringLiteral("tblShot"), QStringLiteral("slates"), QStringLiteral("1")); r.tableNumber = 999; return r; }()), "unknown table"},
        HostileBatch{"UnknownColumn", afterAGoodChange([] { auto r = update(QStringLiteral("tblShot"), QStringLiteral("slates"), QStringLiteral("1")); r.columnNumber = 99; return r; }()), "unknown column"},
        HostileBatch{"KeyUpdate", encoded(update(QStringLiteral("tblShot"), QStringLiteral("shotUUID"), kShotUUID)), "cannot be changed"},
        HostileBatch{"DeletedFlagUpdate", encoded(update(QStringLiteral("tblShot"), QStringLiteral("DeletedFlag"), QStringLiteral("1"))), "cannot be changed"},
        HostileBatch{"CopysOwnSharingState", encoded(update(QStringLiteral("tblProduction"), QStringLiteral("publishedDate"), QString())), "belongs to each copy"},
        HostileBatch{"TextInIntegerColumn", afterAGoodChange(update(QStringLiteral("tblShot"), QStringLiteral("shotOrder"), QStringLiteral("five"))), "does not fit"},
        HostileBatch{"BlobNameWithPath", encoded(update(QStringLiteral("tblAttachment"), QStringLiteral("fileObject"), QStringLiteral("../x"))), "does not fit"},
        HostileBatch{"BlobNameAsUrl", encoded(update(QStringLiteral("tblAttachment"), QStringLiteral("thumbnail"), QStringLiteral("https://example.org/x"))), "does not fit"},
        HostileBatch{"OversizeValue", encoded(update(QStringLiteral("tblShot"), QStringLiteral("description"), QString(1024 * 1024 + 1, QLatin1Char('x')))), "too large"},
        HostileBatch{"TruncatedRecord", manyChanges(1) + "VQ.MDE.NzI\n", "truncated"},
        HostileBatch{"FieldNotBase64", manyChanges(1) + "VQ.MDE.NzI.*.NQ.MQ\n", "not base64url"},
        HostileBatch{"UnknownChangeType", manyChanges(1) + "WA.MDE.NzI.MA\n", "unknown change type"},
        HostileBatch{"TooManyChanges", manyChanges(2001), "at most 2000"},
        HostileBatch{"NoHeader", QByteArray("U|x|y\n"), "not a batch"}),
    [](const ::testing::TestParamInfo<HostileBatch>& info) { return std::string(info.param.name); });

TEST(ColumnValueParserTest, ParsesStrictlyByColumnType) {
    struct Case {
        ColumnType type;
        const char* text;
        bool fits;
    };
    // Only whether a value comes back is compared. A leading space or trailing letters fail for
    // Integer, and inf fails for Real. An impossible day or hour fails, as does a DateTime in
    // year-first form without seconds. Text takes SQL-like characters as plain data.
    const Case cases[] = {
        {ColumnType::Integer, "12", true},           {ColumnType::Integer, "12a", false},
        {ColumnType::Integer, " 12", false},         {ColumnType::Real, "1.5", true},
        {ColumnType::Real, "inf", false},            {ColumnType::Date, "02/28/2026", true},
        {ColumnType::Date, "02/30/2026", false},     {ColumnType::Time, "23:59:59", true},
        {ColumnType::Time, "24:00:00", false},       {ColumnType::DateTime, "12/31/2026 08:00:00", true},
        {ColumnType::DateTime, "2026-12-31 08:00", false}, {ColumnType::Text, "'; DROP TABLE tblShot; --", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColumnValueParser::parse(c.type, QString::fromLatin1(c.text)).has_value(), c.fits) << c.text;
}

}  // namespace
}  // namespace kestrix::test
