/*
 * Checks that the production store writes one tblDataChangeLog row for each insert, one for each
 * column a save really changes, and one for each delete. It also checks that changes made inside a
 * ChangeLogSuspension scope write no row, and that a failed transaction rolls back records and log
 * rows together. The fixture opens a new database in a temporary folder, creates the tables,
 * inserts a production and then empties the log, so each test counts only its own changes. log()
 * reads the rows back in id order and checks each row's timestamp and batch columns.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "model/DatabaseError.h"
#include "model/Production.h"
#include "model/SchedulingDatabaseTables.h"
#include "model/SqliteDatabase.h"

namespace kestrix {
namespace {

struct LoggedChange {
    QString type, table, record, column, group;
};

class ChangeLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.open(dir.filePath(QStringLiteral("log.kestrixss")), SqliteDatabase::OpenMode::ReadWriteCreate);
        SchedulingDatabaseTables::verifyTablesInDatabase(db);
        production = std::make_unique<Production>(db);
        production->insertIntoDatabase(QStringLiteral("Log"), 1);
        // Inserting the production has already logged rows, so clearing the table here makes every
        // count below start at zero.
        db.execute(QStringLiteral("DELETE FROM tblDataChangeLog"));
    }

    std::vector<LoggedChange> log() {
        std::vector<LoggedChange> changes;
        auto& rows = db.statement(QStringLiteral(
            "SELECT ChangeType, TableName, RecordUUID, ColumnName, DeleteGroupUUID, UTFDateTime, BatchUUID "
            "FROM tblDataChangeLog ORDER BY DataChangeLogID"));
        while (rows.step()) {
            // Each row must carry a timestamp (column 5) and no batch UUID yet (column 6).
            EXPECT_FALSE(rows.text(5).isEmpty());
            EXPECT_TRUE(rows.text(6).isEmpty());  // waiting for a batch
            changes.push_back({rows.text(0), rows.text(1), rows.text(2), rows.text(3), rows.text(4)});
        }
        // Resetting the statement lets a second call to log() in the same test step the query
        // again from its first row.
        rows.reset();
        return changes;
    }

    QTemporaryDir dir;
    SqliteDatabase db;
    std::unique_ptr<Production> production;
};

TEST_F(ChangeLogTest, InsertUpdateAndDeleteAreLogged) {
    Record scene = production->newRecord(QStringLiteral("tblScene"));
    scene.setValue(QStringLiteral("sceneNumber"), QStringLiteral("1"));
    production->insert(scene);

    scene.setValue(QStringLiteral("sceneNumber"), QStringLiteral("1A"));
    scene.setValue(QStringLiteral("scriptedEighths"), 11);
    scene.setValue(QStringLiteral("sceneHeading"), QString());  // unchanged: not logged
    production->save(scene);
    production->save(scene);  // nothing changed since: nothing logged

    production->deleteRecord(scene, QStringLiteral("group-1"));

    const auto changes = log();
    // Four rows: the insert, sceneNumber, scriptedEighths and the delete. Setting sceneHeading to
    // the empty value it already had adds nothing, and neither does the second save.
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0].type, QStringLiteral("I"));
    EXPECT_EQ(changes[0].table, QStringLiteral("tblScene"));
    EXPECT_EQ(changes[0].record, scene.uuid());
    EXPECT_EQ(changes[1].type, QStringLiteral("U"));
    EXPECT_EQ(changes[1].column, QStringLiteral("sceneNumber"));
    EXPECT_EQ(changes[2].column, QStringLiteral("scriptedEighths"));
    EXPECT_EQ(changes[3].type, QStringLiteral("D"));
    EXPECT_EQ(changes[3].group, QStringLiteral("group-1"));
    EXPECT_FALSE(production->get(QStringLiteral("tblScene"), scene.uuid()).has_value());
}

TEST_F(ChangeLogTest, AppliedChangesBypassTheLog) {
    {
        // Rows inserted while this object is alive are not logged. The insert after the scope
        // closes is logged again, as the count of 1 below shows.
        ChangeLogSuspension applying(production->store());
        Record scene = production->newRecord(QStringLiteral("tblScene"));
        production->insert(scene);
    }
    EXPECT_TRUE(log().empty());
    Record scene = production->newRecord(QStringLiteral("tblScene"));
    production->insert(scene);
    EXPECT_EQ(log().size(), 1u);
}

TEST_F(ChangeLogTest, AFailedActionLeavesNeitherRecordsNorLogRows) {
    Record scene = production->newRecord(QStringLiteral("tblScene"));
    try {
        // The throw skips commit(), so leaving the scope rolls back the first insert together with
        // its log row, and both checks after the catch rely on that.
        Transaction action(db);
        production->insert(scene);
        Record duplicate = scene;
        production->store().insert(duplicate, false);  // same UUID: fails
        action.commit();
        FAIL() << "the duplicate insert must fail";
    } catch (const DatabaseError&) {
    }
    EXPECT_FALSE(production->get(QStringLiteral("tblScene"), scene.uuid()).has_value());
    EXPECT_TRUE(log().empty());
}

TEST_F(ChangeLogTest, UnknownColumnsFailLoudly) {
    Record scene = production->newRecord(QStringLiteral("tblScene"));
    // The misspelt column name throws inside setValue itself, before anything reaches the
    // database.
    EXPECT_THROW(scene.setValue(QStringLiteral("sceneNumbr"), 1), DatabaseError);
}

}  // namespace
}  // namespace kestrix
