/*
 * Tests how an open document reacts to a data-sharing status reply from the service, and how
 * signing in to the service ties a local file's user to the service account. makeSharedCopy builds
 * each shared file: it creates a document, adds a participant, closes it, then rewrites rows
 * directly with SQL so the file looks published and not created by this user. A SUCCESS reply with
 * code 6 clears publishing and the change log, while code 7 closes the file and moves it to the
 * trash. The other replies tried leave the file unchanged byte for byte. count reads single
 * integers back through the document's own database connection.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "TestEnvironment.h"
#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "server/ServiceReply.h"

namespace kestrix {
namespace {

using test::TestEnvironment;

const QString kFile = QStringLiteral("Shared.kestrixss");

// A copy downloaded by a participant: shared, not its creator, with a change
// waiting and one participant invited to share.
void makeSharedCopy(TestEnvironment& env) {
    auto document = env.create(kFile);
    ASSERT_TRUE(document);
    Production& production = *document->currentProduction();
    Record crew = production.newRecord(QStringLiteral("tblParticipant"));
    crew.setValue(QStringLiteral("firstName"), QStringLiteral("Grace"));
    // A nonzero sharing status here gives the cancelled test something to see reset to 0.
    crew.setValue(QStringLiteral("dataSharingStatus"), 2);
    production.insert(crew);
    // The document is closed first, so the direct SQL edits below are made to the file alone and
    // are what the next open reads.
    document->windowWillClose();
    SqliteDatabase db;
    db.open(env.path(kFile), SqliteDatabase::OpenMode::ReadWrite);
    // A non-empty publishedDate marks the file as shared; the tests check whether it is cleared or
    // kept.
    db.execute(QStringLiteral("UPDATE tblProduction SET publishedDate = '2026-12-01 10:00:00'"));
    // With no participant flagged as creator, this copy belongs to a project someone else created.
    db.execute(QStringLiteral("UPDATE tblParticipant SET fileCreatorFlag = 0"));
    db.close();
}

// Returns the first column of the first row, or -1 when the query yields no row, so a failed query
// cannot pass for a count of 0.
qint64 count(Document& document, const QString& sql) {
    auto& query = document.database().statement(sql);
    const qint64 value = query.step() ? query.integer(0) : -1;
    // The statement comes back by reference from the database, so it is reset to leave it ready
    // for a later call with the same SQL.
    query.reset();
    return value;
}

TEST(DocumentSharingStatus, CancelledSharingLeavesAnUnsharedOpenFileWithAnEmptyLog) {
    TestEnvironment env;
    makeSharedCopy(env);
    auto document = env.open(kFile);
    ASSERT_TRUE(document);
    // Checked first so that the later count of 0 shows the log was emptied, not that it was always
    // empty.
    ASSERT_GT(count(*document, QStringLiteral("SELECT COUNT(*) FROM tblDataChangeLog")), 0);

    // Reply fields are the status word and then the code; code 6 cancels sharing but keeps the
    // document open.
    EXPECT_EQ(document->applyDataSharingStatus({QStringLiteral("SUCCESS"), QStringLiteral("6")}),
              Document::SharingStatus::SharingCancelled);
    ASSERT_TRUE(env.ui.last());
    EXPECT_EQ(env.ui.last()->message, QStringLiteral("Data sharing has been cancelled for this project."));
    EXPECT_TRUE(document->isOpen());
    EXPECT_TRUE(document->currentProduction()->publishedDate().isEmpty());
    EXPECT_EQ(count(*document, QStringLiteral("SELECT COUNT(*) FROM tblDataChangeLog")), 0);
    // Every participant's sharing status is reset to 0 along with the log.
    EXPECT_EQ(count(*document, QStringLiteral("SELECT COUNT(*) FROM tblParticipant WHERE dataSharingStatus <> 0")), 0);
}

TEST(DocumentSharingStatus, ARemovedUsersFileGoesToTheDesktopTrash) {
    TestEnvironment env;
    makeSharedCopy(env);
    // XDG_DATA_HOME is pointed at a folder inside the test environment so the desktop trash, under
    // Trash/files, lands there and not in the user's own trash; the old value is put back at the
    // end.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    const QString dataHome = env.path(QStringLiteral("data-home"));
    QDir().mkpath(dataHome);
    qputenv("XDG_DATA_HOME", dataHome.toUtf8());
    auto document = env.open(kFile);
    ASSERT_TRUE(document);

    EXPECT_EQ(document->applyDataSharingStatus({QStringLiteral("SUCCESS"), QStringLiteral("7")}),
              Document::SharingStatus::UserRemoved);
    // Code 7 closes the document and takes the file away from its folder.
    EXPECT_FALSE(document->isOpen());
    EXPECT_FALSE(QFileInfo::exists(env.path(kFile)));
    EXPECT_TRUE(QFileInfo::exists(dataHome + QStringLiteral("/Trash/files/") + kFile));
    // Moved, not deleted: a failed move to the trash would leave it and say so.
    EXPECT_FALSE(env.ui.messages().join(QLatin1Char('\n')).contains(QStringLiteral("could not be moved to the trash")));
    // An empty saved value is treated as the variable having been unset.
    if (saved.isEmpty()) qunsetenv("XDG_DATA_HOME");
    else qputenv("XDG_DATA_HOME", saved);
}

TEST(DocumentSharingStatus, OnlyASuccessfulReplyOfSixOrSevenChangesAnything) {
    // Each reply fails in one way: no fields, a FAILURE status, status and code packed into one
    // field, an unknown code, or no code at all.
    const QList<QStringList> replies = {
        {},
        {QStringLiteral("FAILURE"), QStringLiteral("7")},
        {QStringLiteral("Failure|6")},
        {QStringLiteral("SUCCESS"), QStringLiteral("5")},
        {QStringLiteral("SUCCESS")},
    };
    TestEnvironment env;
    makeSharedCopy(env);
    auto document = env.open(kFile);
    ASSERT_TRUE(document);
    // The raw bytes taken before the loop let the final check prove that no reply wrote to the
    // file.
    const QByteArray before = TestEnvironment::bytes(env.path(kFile));
    // Messages from opening are cleared, so only messages caused by the replies would count.
    env.ui.clear();
    for (const QStringList& reply : replies) {
        EXPECT_EQ(document->applyDataSharingStatus(reply), Document::SharingStatus::Unchanged) << reply.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(document->currentProduction()->publishedDate().isEmpty());
    }
    EXPECT_TRUE(env.ui.shown().empty());
    EXPECT_EQ(TestEnvironment::bytes(env.path(kFile)), before);
}

TEST(DocumentSharingStatus, FilesOfTheLocalAccountOpenAfterSigningInToTheService) {
    TestEnvironment env;
    ASSERT_TRUE(env.create(kFile));
    const QString serviceAccount = QStringLiteral("5d1f7c1e-3a37-4b61-9d0c-0c7a4f1a2b3c");
    env.app.signInToService(QStringLiteral("http://127.0.0.1:9"), QStringLiteral("ada01"),
                            ServiceReply{{QStringLiteral("SUCCESS"), serviceAccount.toUpper(), QStringLiteral("token")}, {}});
    EXPECT_EQ(env.app.signedInAccountUUID(), serviceAccount);

    auto document = env.open(kFile);
    ASSERT_TRUE(document) << env.ui.messages().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(document->currentProduction()->currentUser());
    // Opening a file made under the local account gives its current participant the service
    // account.
    EXPECT_EQ(document->currentProduction()->currentUser()->text(QStringLiteral("vizirivuDavuroUserUUID")), serviceAccount);
    document->windowWillClose();
    // Stored: the next opening finds the participant directly.
    env.defaults.remove(QString::fromLatin1(keys::LocalVizirivuDavuroUserUUID));
    EXPECT_TRUE(env.open(kFile));
}

}  // namespace
}  // namespace kestrix
