/*
 * Checks the production schema tables: every table number and name is unique, the number the sync
 * uses for script revisions stays fixed, and column names and numbers convert both ways. It also
 * builds an older file with a narrow tblScene and runs the upgrade on it. The upgrade must add the
 * missing tables and columns, keep the old rows with zeros in the new columns, stamp the schema
 * version, and change nothing on a second run.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>

#include "model/ProductionSchema.h"
#include "model/SchedulingDatabaseTables.h"
#include "model/SqliteDatabase.h"

namespace kestrix {
namespace {

TEST(Schema, TableNumbersAndKeysAreUniqueAndStable) {
    QSet<int> numbers;
    QSet<QString> names;
    for (const auto& table : productionTableDefinitions()) {
        // Each check runs before the insert, so a duplicate number or name fails on its second
        // appearance and names the table in the message.
        EXPECT_FALSE(numbers.contains(table.number)) << table.name;
        EXPECT_FALSE(names.contains(QString::fromLatin1(table.name))) << table.name;
        numbers.insert(table.number);
        names.insert(QString::fromLatin1(table.name));
    }
    // The sync refers to script revisions by number.
    EXPECT_EQ(SchedulingDatabaseTables::tableNumberForTable(QStringLiteral("tblScriptRevision")), 9);
    // tablesList() must have exactly one entry per table definition.
    EXPECT_EQ(SchedulingDatabaseTables::tablesList().size(), qsizetype(productionTableDefinitions().size()));
}

TEST(Schema, ColumnNumbersRoundTrip) {
    const QString table = QStringLiteral("tblScene");
    for (const QString& column : {QStringLiteral("sceneUUID"), QStringLiteral("scriptedEighths"),
                                  QStringLiteral("DeletedFlag")}) {
        const int number = SchedulingDatabaseTables::columnNumberForTable(table, column);
        // An unknown column gives -1 (see the last check), so this stops the round trip from
        // looking up a failed number.
        ASSERT_GE(number, 0) << column.toStdString();
        EXPECT_EQ(SchedulingDatabaseTables::columnNameForColumnNumber(table, number), column);
    }
    EXPECT_EQ(SchedulingDatabaseTables::dataTypeForColumnNumber(
                  table, SchedulingDatabaseTables::columnNumberForTable(table, QStringLiteral("scriptedEighths"))),
              ColumnType::Integer);
    EXPECT_EQ(SchedulingDatabaseTables::columnNumberForTable(table, QStringLiteral("noSuchColumn")), -1);
}

TEST(Schema, UpgradeAddsMissingTablesAndColumnsAndKeepsRows) {
    QTemporaryDir dir;
    SqliteDatabase db;
    db.open(dir.filePath(QStringLiteral("old.kestrixss")), SqliteDatabase::OpenMode::ReadWriteCreate);
    // An older file: tblScene without most of its columns, no other tables.
    db.execute(QStringLiteral("CREATE TABLE tblScene (sceneUUID TEXT PRIMARY KEY, sceneNumber TEXT)"));
    db.execute(QStringLiteral("INSERT INTO tblScene VALUES ('s1', '12A'), ('s2', '13')"));

    SchedulingDatabaseTables::updateProductionTablesInDatabase(db);

    for (const QString& table : SchedulingDatabaseTables::tablesList()) EXPECT_TRUE(db.tableExists(table)) << table.toStdString();
    EXPECT_TRUE(db.tableExists(QStringLiteral("tblDataChangeLog")));
    const QStringList columns = db.columnsOfTable(QStringLiteral("tblScene"));
    EXPECT_TRUE(columns.contains(QStringLiteral("scriptedEighths")));
    EXPECT_TRUE(columns.contains(QStringLiteral("DeletedFlag")));
    auto& rows = db.statement(QStringLiteral("SELECT sceneNumber, scriptedEighths, DeletedFlag FROM tblScene ORDER BY sceneUUID"));
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.text(0), QStringLiteral("12A"));
    // scriptedEighths and DeletedFlag were added by the upgrade, and the rows that were already
    // there read 0 in both.
    EXPECT_EQ(rows.integer(1), 0);
    EXPECT_EQ(rows.integer(2), 0);
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.text(0), QStringLiteral("13"));
    rows.reset();
    // The upgrade records kSchemaVersion as the file's user version.
    EXPECT_EQ(db.userVersion(), SchedulingDatabaseTables::kSchemaVersion);

    // Running it again changes nothing.
    SchedulingDatabaseTables::updateProductionTablesInDatabase(db);
    // The second run must leave the same column list in the same order.
    EXPECT_EQ(db.columnsOfTable(QStringLiteral("tblScene")), columns);
}

}  // namespace
}  // namespace kestrix
