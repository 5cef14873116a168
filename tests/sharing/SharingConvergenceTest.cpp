/*
 * Checks that sharing sync converges, and that the service numbers batches without gaps or
 * repeats. Each runs on SQLite and, when KESTRIX_TEST_POSTGRES_URL is set, on two service
 * instances over one PostgreSQL database. converge publishes a copy with two shots and an
 * attachment and invites a second account, which downloads it. It then edits both copies apart: a
 * conflicting description, a delete against an edit, one take each and a replaced attachment blob.
 * After syncing A, B, A it compares digests and the surviving values. numberConcurrently has
 * kThreads threads send kBatchesEach batches each with one device token, and expects every number
 * from 1 to their product exactly once.
 */
#include <gtest/gtest.h>

#include <QMutex>
#include <QTemporaryDir>
#include <QThreadPool>
#include <algorithm>

#include "LoopbackService.h"
#include "ProductionCopy.h"
#include "SharingAccounts.h"
#include "server/DataSharingParticipants.h"
#include "server/DataSharingSync.h"
#include "sharing/BatchCodec.h"

namespace kestrix::test {
namespace {

// With 6 threads of 4 batches each, numbers 1 to 24 are expected.
constexpr int kThreads = 6;
constexpr int kBatchesEach = 4;

// Two copies edited apart, the second downloaded by an invited account,
// end identical after syncing A, B, A. Run on a service with its own SQLite
// file, then on two service instances sharing one PostgreSQL database.
class SharingConvergenceTest : public ::testing::Test {
protected:
    void converge(LoopbackService& service, const QString& secondUrl) {
        // A random tag keeps logins and addresses unique on a PostgreSQL database that earlier
        // runs may have filled.
        const QString tag = runTag();
        QString accountB;
        auto clientA = newAccount(service.url(), QStringLiteral("owner") + tag, tag + QStringLiteral("@a.example.org"));
        // On SQLite, secondUrl is the same service, so both accounts use one instance.
        auto clientB = newAccount(secondUrl, QStringLiteral("second") + tag, tag + QStringLiteral("@b.example.org"), &accountB);
        ASSERT_TRUE(clientA && clientB);

        auto a = ProductionCopy::create(dir.filePath(QStringLiteral("a.kestrixss")), QStringLiteral("Low Water"));
        const Record edited = a->insert(QStringLiteral("tblShot"), {{QStringLiteral("slates"), QStringLiteral("12A")},
                                                                    {QStringLiteral("description"), QStringLiteral("wide")}});
        const Record doomed = a->insert(QStringLiteral("tblShot"), {{QStringLiteral("slates"), QStringLiteral("14")}});
        Record photo = a->store->newRecord(QStringLiteral("tblAttachment"));
        photo.setValue(QStringLiteral("description"), QStringLiteral("set photo"));
        photo.setValue(QStringLiteral("fileObject"), QByteArray("first picture"));
        a->store->insert(photo);

        const auto published = DataSharingSync(*clientA, a->db, *a->store).publishProject(dir.path());
        // The invitation goes to B's address. B's account is later matched to the participant by
        // it.
        const QString participant = DataSharingParticipants(*clientA, *a->store)
                                        .inviteNewParticipant(QStringLiteral("Bo"), QStringLiteral("Bell"),
                                                              tag + QStringLiteral("@b.example.org"));
        DataSharingSync::downloadProject(*clientB, published.productionUUID, dir.filePath(QStringLiteral("b.kestrixss")));
        ProductionCopy b(dir.filePath(QStringLiteral("b.kestrixss")));
        // The attachment's blob arrives with the downloaded copy.
        EXPECT_EQ(b.get(QStringLiteral("tblAttachment"), photo.uuid())->value(QStringLiteral("fileObject")).toByteArray(),
                  QByteArray("first picture"));
        // Only after B's download does A see one accepted invitation, from B's account.
        const auto accepted = DataSharingParticipants(*clientA, *a->store).checkForAcceptedInvitations();
        ASSERT_EQ(accepted.size(), 1);
        EXPECT_EQ(accepted.first().accountUUID, accountB);

        // Unsynced on both sides.
        a->set(QStringLiteral("tblShot"), edited.uuid(), QStringLiteral("description"), QStringLiteral("A: wide"));
        b.set(QStringLiteral("tblShot"), edited.uuid(), QStringLiteral("description"), QStringLiteral("B: wide"));
        b.set(QStringLiteral("tblShot"), doomed.uuid(), QStringLiteral("description"), QStringLiteral("B: close"));
        // A deletes the shot that B is editing. Both checks below expect the delete to win on both
        // sides.
        a->store->remove(*a->get(QStringLiteral("tblShot"), doomed.uuid()), RecordStore::newUuid());
        a->insert(QStringLiteral("tblTake"), {{QStringLiteral("shotUUID"), edited.uuid()}, {QStringLiteral("takeNumber"), 1}});
        b.insert(QStringLiteral("tblTake"), {{QStringLiteral("shotUUID"), edited.uuid()}, {QStringLiteral("takeNumber"), 2}});
        // Replaces A's attachment blob, so the new bytes must reach B through the sync.
        a->set(QStringLiteral("tblAttachment"), photo.uuid(), QStringLiteral("fileObject"), QByteArray("second picture"));

        // Sync order A, B, A, so every change reaches both copies.
        DataSharingSync(*clientA, a->db, *a->store).uploadAndDownload();
        DataSharingSync(*clientB, b.db, *b.store).uploadAndDownload();
        DataSharingSync(*clientA, a->db, *a->store).uploadAndDownload();

        const ProductionDigest digestA = ProductionDigest::compute(a->db);
        const ProductionDigest digestB = ProductionDigest::compute(b.db);
        EXPECT_EQ(digestA.rowsPerTable, digestB.rowsPerTable);
        EXPECT_EQ(digestA.sha256Hex, digestB.sha256Hex);
        // B's description wins, since B uploaded after A.
        EXPECT_EQ(a->get(QStringLiteral("tblShot"), edited.uuid())->text(QStringLiteral("description")), QStringLiteral("B: wide"));
        EXPECT_FALSE(a->get(QStringLiteral("tblShot"), doomed.uuid()));
        EXPECT_FALSE(b.get(QStringLiteral("tblShot"), doomed.uuid()));
        // Both takes are kept, one from each side.
        EXPECT_EQ(a->store->count(QStringLiteral("tblTake")), 2);
        EXPECT_EQ(b.get(QStringLiteral("tblAttachment"), photo.uuid())->value(QStringLiteral("fileObject")).toByteArray(),
                  QByteArray("second picture"));
        const std::optional<Record> invited = b.get(QStringLiteral("tblParticipant"), participant);
        ASSERT_TRUE(invited);
        // The participant row links to B's account UUID as returned when that account was created.
        EXPECT_EQ(invited->text(QStringLiteral("vizirivuDavuroUserUUID")), accountB);
        EXPECT_EQ(invited->integer(QStringLiteral("dataSharingStatus")), 3);
    }

    // Threads send batches at once through both instances; every batch gets
    // its own number and no number is left out.
    void numberConcurrently(const QStringList& instances) {
        const QString tag = runTag();
        auto owner = newAccount(instances.first(), QStringLiteral("owner") + tag, tag + QStringLiteral("@a.example.org"));
        ASSERT_TRUE(owner);
        const QString production = RecordStore::newUuid();
        ASSERT_TRUE(owner->call(service_methods::kRegisterFileCreator, {production, QStringLiteral("Rush")}).succeeded());
        ChangeRecord record;
        record.tableNumber = 72;  // tblShot
        record.recordUUID = RecordStore::newUuid();
        record.columnNumber = 5;  // shotOrder
        record.value = QStringLiteral("1");
        const QByteArray batch = BatchCodec::encode({record});
        // Every thread sends with the owner's token, so only numbering is under test, not
        // authorisation.
        const QString token = owner->deviceToken();
        QMutex mutex;
        QList<qint64> numbers;
        QThreadPool pool;
        pool.setMaxThreadCount(kThreads);
        for (int thread = 0; thread < kThreads; ++thread)
            pool.start([&, thread] {
                // thread % size alternates instances when there are two and uses the only one
                // otherwise.
                const QString url = instances.at(thread % int(instances.size()));
                ServiceClient client{QUrl(url), token};
                for (int i = 0; i < kBatchesEach; ++i) {
                    const ServiceReply place = client.call(service_methods::kPrepareToSendUpdate, {production, QStringLiteral("0")});
                    QString error;
                    // A failed step skips that batch, so it shows as a missing number in the
                    // comparison rather than stopping the thread.
                    if (!place.succeeded() || !client.putBlob(place.field(1), batch, error)) continue;
                    const ServiceReply numbered =
                        client.call(service_methods::kParseUpdateFile, {production, RecordStore::newUuid(), place.field(2)});
                    if (!numbered.succeeded()) continue;
                    // The lock guards numbers, shared by all threads.
                    QMutexLocker lock(&mutex);
                    numbers << numbered.field(1).toLongLong();
                }
            });
        pool.waitForDone();
        // Replies arrive in any order, so they are sorted before comparison with 1..24.
        std::sort(numbers.begin(), numbers.end());
        QList<qint64> expected;
        for (int n = 1; n <= kThreads * kBatchesEach; ++n) expected << n;
        EXPECT_EQ(numbers, expected);
    }

    QTemporaryDir dir;
};

TEST_F(SharingConvergenceTest, CopiesEditedApartEndIdenticalOnSQLite) {
    LoopbackService service;
    if (!service.ready()) GTEST_SKIP() << service.reason().toStdString();
    converge(service, service.url());
}

// .ci/run starts a throwaway PostgreSQL and names it in KESTRIX_TEST_POSTGRES_URL.
TEST_F(SharingConvergenceTest, CopiesEditedApartEndIdenticalOnTwoInstancesOfOnePostgreSQL) {
    const QString postgres = qEnvironmentVariable("KESTRIX_TEST_POSTGRES_URL");
    if (postgres.isEmpty()) GTEST_SKIP() << "no PostgreSQL for the tests (KESTRIX_TEST_POSTGRES_URL; .ci/run starts one)";
    // The postgres: prefix makes the service use the given PostgreSQL database instead of its own
    // SQLite file.
    LoopbackService service(QStringLiteral("postgres:") + postgres);
    ASSERT_TRUE(service.ready()) << service.reason().toStdString();
    // Starts a second instance on the same database. An empty URL means it failed, and reason()
    // says why.
    const QString second = service.startAnotherInstance();
    ASSERT_FALSE(second.isEmpty()) << service.reason().toStdString();
    converge(service, second);
}

TEST_F(SharingConvergenceTest, BatchesSentAtOnceGetEveryNumberOnceOnSQLite) {
    LoopbackService service;
    if (!service.ready()) GTEST_SKIP() << service.reason().toStdString();
    numberConcurrently({service.url()});
}

TEST_F(SharingConvergenceTest, BatchesSentAtOnceThroughTwoInstancesGetEveryNumberOnceOnPostgreSQL) {
    const QString postgres = qEnvironmentVariable("KESTRIX_TEST_POSTGRES_URL");
    if (postgres.isEmpty()) GTEST_SKIP() << "no PostgreSQL for the tests (KESTRIX_TEST_POSTGRES_URL; .ci/run starts one)";
    LoopbackService service(QStringLiteral("postgres:") + postgres);
    ASSERT_TRUE(service.ready()) << service.reason().toStdString();
    const QString second = service.startAnotherInstance();
    ASSERT_FALSE(second.isEmpty()) << service.reason().toStdString();
    numberConcurrently({service.url(), second});
}

}  // namespace
}  // namespace kestrix::test
