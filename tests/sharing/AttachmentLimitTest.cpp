#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ProductionCopy.h"
#include "sharing/BatchLimits.h"

namespace kestrix::test {
namespace {

// A file of exactly 100 MiB travels; one byte more is set aside and
// reported, without holding back the changes after it.
TEST(AttachmentLimitTest, AFileOverOneHundredMebibytesIsSetAsideAndTheRestIsSent) {
    QTemporaryDir dir;
    auto copy = ProductionCopy::create(dir.filePath(QStringLiteral("a.kestrixss")), QStringLiteral("Low Water"));
    copy->db.execute(QStringLiteral("DELETE FROM tblDataChangeLog"));
    const auto attach = [&](qint64 bytes) {
        Record attachment = copy->store->newRecord(QStringLiteral("tblAttachment"));
        attachment.setValue(QStringLiteral("fileObject"), QByteArray(bytes, 'x'));
        copy->store->insert(attachment);
        return attachment.uuid();
    };
    const qint64 limit = qint64(batch_limits::kMaxAttachmentBytes);
    const QString tooLarge = attach(limit + 1);
    const QString largest = attach(limit);
    const Record shot = copy->insert(QStringLiteral("tblShot"), {{QStringLiteral("slates"), QStringLiteral("1")}});

    ChangeLogBatcher batcher(copy->db);
    const auto batch = batcher.nextBatch();
    ASSERT_TRUE(batch);
    QStringList sent;
    for (const ChangeRecord& record : batch->records) sent << record.recordUUID;
    EXPECT_FALSE(sent.contains(tooLarge));
    EXPECT_TRUE(sent.contains(largest));
    EXPECT_TRUE(sent.contains(shot.uuid()));
    ASSERT_EQ(batch->blobs.size(), 1);
    EXPECT_EQ(batch->blobs.first().recordUUID, largest);
    ASSERT_EQ(batcher.setAsideReports().size(), 1);
    EXPECT_TRUE(batcher.setAsideReports().first().contains(QStringLiteral("larger than 100 MiB")));
}

}  // namespace
}  // namespace kestrix::test
