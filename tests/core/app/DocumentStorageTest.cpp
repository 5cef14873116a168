#include <gtest/gtest.h>

#include <QFile>

#include "TestEnvironment.h"
#include "model/DatabaseError.h"
#include "model/Production.h"
#include "model/SchedulingDatabaseTables.h"
#include "model/SqliteDatabase.h"
#include "script/import/ImportSafetyCopy.h"

namespace kestrix {
namespace {

using test::TestEnvironment;

int productionsTitled(const QString& path, const QString& title) {
    SqliteDatabase copy;
    copy.open(path, SqliteDatabase::OpenMode::ReadOnly);
    SqliteStatement& query = copy.statement(QStringLiteral("SELECT count(*) FROM tblProduction WHERE title = ?"));
    query.bind(1, title);
    query.step();
    return int(query.integer(0));
}

// A change committed into the write-ahead log is in every whole-file copy,
// and in the file itself once the production is closed.
TEST(DocumentStorage, CopiesAndClosedFilesHoldWhatTheLogHolds) {
    TestEnvironment env;
    auto document = env.create(QStringLiteral("Harbour.kestrixss"));
    ASSERT_TRUE(document);
    SqliteDatabase& database = document->database();
    database.execute(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
    Production& production = *document->currentProduction();
    production.setTitle(QStringLiteral("Harbour Lights"));
    production.save();
    ASSERT_TRUE(QFile::exists(env.path(QStringLiteral("Harbour.kestrixss-wal"))));

    // A plain copy of the file alone misses the change: the reason copies
    // must go through the database.
    ASSERT_TRUE(QFile::copy(env.path(QStringLiteral("Harbour.kestrixss")), env.path(QStringLiteral("raw.kestrixss"))));
    EXPECT_EQ(productionsTitled(env.path(QStringLiteral("raw.kestrixss")), QStringLiteral("Harbour Lights")), 0);

    const QString safety = env.path(QStringLiteral("Harbour BEFORE BLUE.kestrixss"));
    ASSERT_TRUE(ImportSafetyCopy::make(document->filePath(), safety));
    EXPECT_FALSE(QFile::exists(safety + QStringLiteral("-wal")));
    EXPECT_EQ(productionsTitled(safety, QStringLiteral("Harbour Lights")), 1);

    document.reset();
    EXPECT_FALSE(QFile::exists(env.path(QStringLiteral("Harbour.kestrixss-wal"))));
    ASSERT_TRUE(QFile::copy(env.path(QStringLiteral("Harbour.kestrixss")), env.path(QStringLiteral("closed.kestrixss"))));
    EXPECT_EQ(productionsTitled(env.path(QStringLiteral("closed.kestrixss")), QStringLiteral("Harbour Lights")), 1);
}

// A file missing an index or column of this version is brought up to date
// even when it is opened only to be read.
TEST(DocumentStorage, AnOlderLayoutIsUpgradedOnce) {
    TestEnvironment env;
    ASSERT_TRUE(env.create(QStringLiteral("Old.kestrixss")));
    {
        SqliteDatabase old;
        old.open(env.path(QStringLiteral("Old.kestrixss")), SqliteDatabase::OpenMode::ReadWrite);
        old.execute(QStringLiteral("DROP INDEX idxTakeShot"));
        EXPECT_FALSE(SchedulingDatabaseTables::productionTablesAreCurrent(old));
    }
    Document document(env.app);
    ASSERT_EQ(document.readFromFile(env.path(QStringLiteral("Old.kestrixss")), Document::Access::Read),
              Document::Status::Opened);
    EXPECT_TRUE(SchedulingDatabaseTables::productionTablesAreCurrent(document.database()));
}

}  // namespace
}  // namespace kestrix
