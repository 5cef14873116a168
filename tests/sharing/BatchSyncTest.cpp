/*
 * Runs two copies of one production against BatchSequence, which numbers and stores encoded
 * batches, and checks how the copies converge. SetUp makes copy A with two shots, empties its
 * change log and copies the file to B, so both start identical with nothing waiting. Tests edit
 * each copy, send through ChangeLogBatcher and apply through BatchApplier. They check that the
 * later-numbered batch wins a column both copies changed, that a change still waiting locally wins
 * until it is sent, and that applied changes are not logged again. Other tests cover batch size,
 * retry after a failed send or a crash, a bad log row, and columns that stay per copy.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ProductionCopy.h"
#include "sharing/BatchApplier.h"
#include "sharing/BatchCodec.h"

namespace kestrix::test {
namespace {

// Numbers batches in the order they arrive, as the service does, and keeps
// them for every copy to download.
class BatchSequence {
public:
    // Sends every waiting change of the copy; returns the numbers given.
    QList<qint64> sendAll(ProductionCopy& copy) {
        QList<qint64> numbers;
        ChangeLogBatcher batcher(copy.db);
        // Loops until the batcher has nothing waiting. Each batch is numbered by its position in
        // batches_, so numbers start at 1 and rise by one across all copies.
        while (auto batch = batcher.nextBatch()) {
            batches_.append(BatchCodec::encode(batch->records));
            numbers << batches_.size();
            // After markSent the rows no longer count as waiting, as the batch-size test checks.
            batcher.markSent(batch->batchUUID, batches_.size());
        }
        return numbers;
    }
    // Applies every batch after the copy's last downloaded one.
    void receiveAll(ProductionCopy& copy) {
        BatchApplier applier(*copy.store);
        // Batch n sits at index n - 1. A copy whose last downloaded number is 2, with four stored
        // batches, applies 3 and then 4. Its own sent batches are applied too, since nothing here
        // records the sender.
        for (qint64 number = lastDownloaded(copy) + 1; number <= batches_.size(); ++number)
            applier.apply(batches_[number - 1], number);
    }
    static qint64 lastDownloaded(ProductionCopy& copy) {
        auto& query = copy.db.statement(QStringLiteral("SELECT lastDataSharingBatchIDDownloaded FROM tblProduction"));
        // With no tblProduction row the result is 0, so every stored batch is applied.
        const qint64 last = query.step() ? query.integer(0) : 0;
        // The statement comes back by reference from the database, so it is reset before the next
        // call steps it again.
        query.reset();
        return last;
    }
    void sync(ProductionCopy& copy) {
        // Sending first numbers this copy's waiting changes after any batches already stored.
        // Those earlier batches apply first, and this copy's own values end up on top.
        sendAll(copy);
        receiveAll(copy);
    }

private:
    // Encoded batches in service order; index i holds batch number i + 1.
    QList<QByteArray> batches_;
};

class BatchSyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        a = ProductionCopy::create(dir.filePath(QStringLiteral("a.kestrixss")), QStringLiteral("Low Water"));
        shot = a->insert(QStringLiteral("tblShot"), {{QStringLiteral("slates"), QStringLiteral("12A")},
                                                     {QStringLiteral("description"), QStringLiteral("wide")}});
        kept = a->insert(QStringLiteral("tblShot"), {{QStringLiteral("slates"), QStringLiteral("14")},
                                                     {QStringLiteral("shotOrder"), 2}});
        a->db.execute(QStringLiteral("DELETE FROM tblDataChangeLog"));  // the initial publish
        // B is copied after the log is emptied, so neither copy has a waiting change at the start.
        b = a->copyTo(dir.filePath(QStringLiteral("b.kestrixss")));
    }

    QTemporaryDir dir;
    std::unique_ptr<ProductionCopy> a, b;
    // Built from the tblShot definition only so the members can be constructed; SetUp replaces
    // both with the inserted shots.
    Record shot{SchedulingDatabaseTables::table(QStringLiteral("tblShot"))};
    Record kept{SchedulingDatabaseTables::table(QStringLiteral("tblShot"))};
    BatchSequence service;
};

TEST_F(BatchSyncTest, CopiesEditedApartEndIdenticalWithTheLaterNumberedValue) {
    // Both change one column differently; A deletes a shot that B edits; both
    // log takes; each changes a column of its own.
    a->set(QStringLiteral("tblShot"), kept.uuid(), QStringLiteral("description"), QStringLiteral("from A"));
    b->set(QStringLiteral("tblShot"), kept.uuid(), QStringLiteral("description"), QStringLiteral("from B"));
    a->set(QStringLiteral("tblShot"), kept.uuid(), QStringLiteral("shotOrder"), 7);
    // The slate text holds a bar, a quote and a semicolon, and it arrives unchanged in A. This
    // shows such characters pass through encoding and applying as data.
    b->set(QStringLiteral("tblShot"), kept.uuid(), QStringLiteral("slates"), QStringLiteral("14 | 15 ' ; DROP TABLE tblShot"));
    a->store->remove(shot, RecordStore::newUuid());
    b->set(QStringLiteral("tblShot"), shot.uuid(), QStringLiteral("description"), QStringLiteral("edited in B"));
    const Record takeA = a->insert(QStringLiteral("tblTake"), {{QStringLiteral("shotUUID"), kept.uuid()},
                                                               {QStringLiteral("takeNumber"), 1},
                                                               {QStringLiteral("takeNote"), QStringLiteral("good\nline")}});
    const Record takeB = b->insert(QStringLiteral("tblTake"), {{QStringLiteral("shotUUID"), kept.uuid()},
                                                               {QStringLiteral("takeNumber"), 2}});

    // A sends batch 1 and applies it. B sends batch 2 and applies 1 then 2. A then applies 2. B's
    // description is in the later batch, so both copies end with from B, while columns only one
    // side changed keep that side's value.
    service.sync(*a);
    service.sync(*b);
    service.sync(*a);

    EXPECT_EQ(a->digest(), b->digest());
    const Record keptInA = *a->get(QStringLiteral("tblShot"), kept.uuid());
    EXPECT_EQ(keptInA.text(QStringLiteral("description")), QStringLiteral("from B"));
    EXPECT_EQ(keptInA.integer(QStringLiteral("shotOrder")), 7);
    EXPECT_EQ(keptInA.text(QStringLiteral("slates")), QStringLiteral("14 | 15 ' ; DROP TABLE tblShot"));
    // A's delete wins over B's edit of the same shot in both copies.
    EXPECT_FALSE(a->get(QStringLiteral("tblShot"), shot.uuid()));
    EXPECT_FALSE(b->get(QStringLiteral("tblShot"), shot.uuid()));
    // The newline in the take note also survives the round trip.
    EXPECT_EQ(b->get(QStringLiteral("tblTake"), takeA.uuid())->text(QStringLiteral("takeNote")), QStringLiteral("good\nline"));
    EXPECT_TRUE(a->get(QStringLiteral("tblTake"), takeB.uuid()));
}

TEST_F(BatchSyncTest, AChangeWaitingHereWinsUntilSentAndAppliedChangesAreNotLoggedAgain) {
    b->set(QStringLiteral("tblShot"), kept.uuid(), QStringLiteral("description"), QStringLiteral("from B"));
    service.sendAll(*b);
    a->set(QStringLiteral("tblShot"), kept.uuid(), QStringLiteral("description"), QStringLiteral("from A"));

    // Batch 1 carries B's description, but A's own waiting change to the same column keeps A's
    // value.
    service.receiveAll(*a);
    EXPECT_EQ(a->get(QStringLiteral("tblShot"), kept.uuid())->text(QStringLiteral("description")), QStringLiteral("from A"));
    EXPECT_EQ(ChangeLogBatcher(a->db).waitingCount(), 1);  // only A's own change waits

    // A now sends its change as batch 2 and applies it. B then applies 1 and 2 and ends with from
    // A.
    service.sync(*a);
    service.receiveAll(*b);
    EXPECT_EQ(a->digest(), b->digest());
    EXPECT_EQ(b->get(QStringLiteral("tblShot"), kept.uuid())->text(QStringLiteral("description")), QStringLiteral("from A"));
}

TEST_F(BatchSyncTest, ChangesGoInBatchesOfAtMost2000AndAFailedSendLeavesThemWaiting) {
    {
        // All 4500 edits hit the same column of one shot. Each is logged as its own row, as the
        // count below shows.
        Transaction transaction(a->db);
        for (int i = 0; i < 4500; ++i)
            a->set(QStringLiteral("tblShot"), kept.uuid(), QStringLiteral("shotOrder"), i);
        transaction.commit();
    }
    ChangeLogBatcher batcher(a->db);
    auto refused = batcher.nextBatch();
    ASSERT_TRUE(refused);
    // Returning the handed-out batch stands for a failed send: all 4500 rows count as waiting
    // again.
    batcher.returnToWaiting(refused->batchUUID);
    EXPECT_EQ(batcher.waitingCount(), 4500);

    QList<int> sizes;
    qint64 number = 0;
    while (auto batch = batcher.nextBatch()) {
        sizes << batch->records.size();
        batcher.markSent(batch->batchUUID, ++number);
    }
    // 4500 splits as 2000 + 2000 + 500, and each markSent takes its rows out of the waiting count.
    EXPECT_EQ(sizes, (QList<int>{2000, 2000, 500}));
    EXPECT_EQ(batcher.waitingCount(), 0);
}

TEST_F(BatchSyncTest, RowsStampedBeforeACrashAreResentUnderTheirFirstStamp) {
    a->set(QStringLiteral("tblShot"), kept.uuid(), QStringLiteral("description"), QStringLiteral("sent once"));
    QString stamp;
    {
        ChangeLogBatcher batcher(a->db);
        // nextBatch stamps the handed-out row with this UUID; markSent is never called for it.
        stamp = batcher.nextBatch()->batchUUID;
    }
    a->close();  // the program ends before the service's number is saved
    a->open();
    ChangeLogBatcher batcher(a->db);
    const auto resent = batcher.nextBatch();
    ASSERT_TRUE(resent);
    // After reopening, the same row comes back under its first stamp, not a new one.
    EXPECT_EQ(resent->batchUUID, stamp);
    EXPECT_EQ(resent->records.size(), 1);
}

TEST_F(BatchSyncTest, ALogRowNamingAnUnknownColumnIsSetAsideWithoutBlockingTheRest) {
    a->set(QStringLiteral("tblShot"), kept.uuid(), QStringLiteral("description"), QStringLiteral("good"));
    // A raw log row naming a column tblShot does not have, written directly rather than through
    // RecordStore.
    auto& bad = a->db.statement(QStringLiteral(
        "INSERT INTO tblDataChangeLog (ChangeType, TableName, RecordUUID, ColumnName) VALUES ('U', 'tblShot', ?, 'noSuchColumn')"));
    bad.bind(1, kept.uuid());
    bad.execute();
    ChangeLogBatcher batcher(a->db);
    const auto batch = batcher.nextBatch();
    ASSERT_TRUE(batch);
    // Only the good description change is in the batch. The bad row is reported once instead of
    // stopping the batch.
    EXPECT_EQ(batch->records.size(), 1);
    ASSERT_EQ(batcher.setAsideReports().size(), 1);
    EXPECT_TRUE(batcher.setAsideReports().first().contains(QStringLiteral("noSuchColumn")));
}

TEST_F(BatchSyncTest, ACopysOwnSharingStateIsNeitherLoggedNorDigested) {
    // The production's UUID is read first because set finds a record by UUID.
    auto& production = a->db.statement(QStringLiteral("SELECT productionUUID FROM tblProduction"));
    ASSERT_TRUE(production.step());
    const QString uuid = production.text(0);
    production.reset();
    const QByteArray before = a->digest();
    a->set(QStringLiteral("tblProduction"), uuid, QStringLiteral("publishedDate"), QStringLiteral("2026-12-13 07:00:00"));
    a->set(QStringLiteral("tblProduction"), uuid, QStringLiteral("lastDataSharingBatchIDDownloaded"), 12);
    // Neither publishedDate nor lastDataSharingBatchIDDownloaded adds a waiting change or alters
    // the digest.
    EXPECT_EQ(ChangeLogBatcher(a->db).waitingCount(), 0);
    EXPECT_EQ(a->digest(), before);
    // title is shared data, so it is logged once and changes the digest.
    a->set(QStringLiteral("tblProduction"), uuid, QStringLiteral("title"), QStringLiteral("High Water"));
    EXPECT_EQ(ChangeLogBatcher(a->db).waitingCount(), 1);
    EXPECT_NE(a->digest(), before);
}

}  // namespace
}  // namespace kestrix::test
