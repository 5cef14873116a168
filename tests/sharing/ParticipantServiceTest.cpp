/*
 * Exercises participant and sharing-rights calls against a running local service. An owner
 * publishes a production from copy A and may invite a guest, while a third account stays
 * uninvited. Tests check who may download, and how the participant status changes both as read
 * through the service and in the owner's record. They also check that only the owner can change
 * participants, how a new file copy plus later batches reach a guest, and that logging out refuses
 * one device's token. The helpers download and status turn failures into false or the word
 * refused, so each expectation stays one line. The last test checks reply parsing alone, without
 * the service.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "LoopbackService.h"
#include "ProductionCopy.h"
#include "SharingAccounts.h"
#include "lists/participants/DataSharingService.h"
#include "server/AccountRequests.h"
#include "server/DataSharingParticipants.h"
#include "server/DataSharingSync.h"

namespace kestrix::test {
namespace {

namespace sm = service_methods;

// An owner who shared a production, an invited account and a stranger.
class ParticipantServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test is skipped with the service's reason when its processes could not be started.
        if (!service.ready()) GTEST_SKIP() << service.reason().toStdString();
        owner = newAccount(service.url(), QStringLiteral("owner"), QStringLiteral("ada@example.org"));
        // guestAccount is filled here, and the first test later expects it in the participant
        // record's vizirivuDavuroUserUUID.
        guest = newAccount(service.url(), QStringLiteral("guest"), QStringLiteral("bo@example.org"), &guestAccount);
        stranger = newAccount(service.url(), QStringLiteral("stranger"), QStringLiteral("cy@example.org"));
        ASSERT_TRUE(owner && guest && stranger);
        a = ProductionCopy::create(dir.filePath(QStringLiteral("a.kestrixss")), QStringLiteral("Low Water"));
        // Publishing uses the temporary directory and yields the UUID that every call below names.
        production = DataSharingSync(*owner, a->db, *a->store).publishProject(dir.path()).productionUUID;
    }

    bool download(ServiceClient& client, const char* name) {
        try {
            // A SyncFailure from the download is reported as false.
            DataSharingSync::downloadProject(client, production, dir.filePath(QString::fromLatin1(name)));
            return true;
        } catch (const SyncFailure&) {
            return false;
        }
    }
    QString status(ServiceClient& client, const QString& participant) {
        const ServiceReply reply = client.call(sm::kCheckParticipantDataSharingStatus, {production, participant});
        // Field 1 of a successful reply holds the status, and any failed call reads as refused.
        return reply.succeeded() ? reply.field(1) : QStringLiteral("refused");
    }

    LoopbackService service;
    QTemporaryDir dir;
    std::unique_ptr<ServiceClient> owner, guest, stranger;
    QString guestAccount;
    std::unique_ptr<ProductionCopy> a;
    QString production;
};

TEST_F(ParticipantServiceTest, OnlyTheInvitedAddressCanDownloadAndSoAcceptsTheInvitation) {
    // Before any invitation the guest's download fails.
    EXPECT_FALSE(download(*guest, "early.kestrixss"));
    // The address is invited in upper case, while the guest's account was made with lower case.
    // The download below still succeeds, so the match ignores letter case.
    const QString participant = DataSharingParticipants(*owner, *a->store)
                                    .inviteNewParticipant(QStringLiteral("Bo"), QStringLiteral("Bell"), QStringLiteral("BO@example.org"));
    // The owner's own participant row shows status 2 right after inviting.
    EXPECT_EQ(a->get(QStringLiteral("tblParticipant"), participant)->integer(QStringLiteral("dataSharingStatus")), 2);
    EXPECT_FALSE(download(*stranger, "stranger.kestrixss"));
    // A refused download leaves no file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("stranger.kestrixss"))));
    EXPECT_EQ(status(*owner, participant), QStringLiteral("2"));
    ASSERT_TRUE(download(*guest, "b.kestrixss"));
    // The guest's download moves the status from 2 to 3.
    EXPECT_EQ(status(*guest, participant), QStringLiteral("3"));
    EXPECT_EQ(status(*stranger, participant), QStringLiteral("refused"));

    const auto projects = AccountRequests(*guest).projects();
    ASSERT_EQ(projects.size(), 1);
    EXPECT_EQ(projects.first().title, QStringLiteral("Low Water"));
    EXPECT_FALSE(projects.first().isOwner);
    EXPECT_TRUE(AccountRequests(*stranger).projects().isEmpty());

    // The owner's copy takes in the acceptance, recording status 3 and the guest's account value.
    // A second check finds nothing new.
    const auto accepted = DataSharingParticipants(*owner, *a->store).checkForAcceptedInvitations();
    ASSERT_EQ(accepted.size(), 1);
    const Record recorded = *a->get(QStringLiteral("tblParticipant"), participant);
    EXPECT_EQ(recorded.integer(QStringLiteral("dataSharingStatus")), 3);
    EXPECT_EQ(recorded.text(QStringLiteral("vizirivuDavuroUserUUID")), guestAccount);
    EXPECT_TRUE(DataSharingParticipants(*owner, *a->store).checkForAcceptedInvitations().isEmpty());  // already recorded
}

TEST_F(ParticipantServiceTest, OnlyTheOwnerChangesParticipantsAndARemovedOneLearnsSevenThenSix) {
    const QString participant = DataSharingParticipants(*owner, *a->store)
                                    .inviteNewParticipant(QStringLiteral("Bo"), QStringLiteral("Bell"), QStringLiteral("bo@example.org"));
    ASSERT_TRUE(download(*guest, "b.kestrixss"));
    // Both owner-only methods return the kNotAllowed code when the guest calls them.
    for (const char* method : {sm::kInviteParticipant, sm::kUpdateDataSharingParticipantName})
        EXPECT_EQ(guest->call(method, {production, participant, QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("x@y.org")})
                      .failureCode(),
                  QLatin1String(sm::kNotAllowed));
    EXPECT_FALSE(guest->call(sm::kRemoveParticipantFromDataSharing, {production, participant, QStringLiteral("7")}).succeeded());
    // Only the owner's removal succeeds. Afterwards the guest can neither download nor request
    // updates.
    EXPECT_TRUE(owner->call(sm::kRemoveParticipantFromDataSharing, {production, participant, QStringLiteral("7")}).succeeded());
    EXPECT_EQ(status(*owner, participant), QLatin1String(sm::kParticipantRemoved));
    EXPECT_FALSE(download(*guest, "again.kestrixss"));
    EXPECT_FALSE(guest->call(sm::kRequestUpdatesFast, {production, QStringLiteral("0")}).succeeded());
    // Removing the whole project as owner moves the participant to the cancelled status.
    AccountRequests(*owner).removeProject(production, QString());
    EXPECT_EQ(status(*owner, participant), QLatin1String(sm::kSharingCancelled));
}

// After the owner synced, a new copy of the whole file is what participants
// download; they fetch only the batches after it.
TEST_F(ParticipantServiceTest, ANewCopyOfTheFileIsDownloadedWithTheBatchesAfterIt) {
    DataSharingSync owners(*owner, a->db, *a->store);
    a->insert(QStringLiteral("tblShot"), {{QStringLiteral("slates"), QStringLiteral("12A")}});
    // A file copy cannot be uploaded while a change is still waiting; after a sync it can.
    EXPECT_THROW(owners.uploadFileToCloudServer(dir.path()), SyncFailure);  // a change still waits
    owners.uploadAndDownload();
    owners.uploadFileToCloudServer(dir.path());
    DataSharingParticipants(*owner, *a->store)
        .inviteNewParticipant(QStringLiteral("Bo"), QStringLiteral("Bell"), QStringLiteral("bo@example.org"));
    owners.uploadAndDownload();

    // The guest gets the file uploaded after batch 1, the shot insert, so lastBatchID is 1 and the
    // shot is already there.
    const auto downloaded =
        DataSharingSync::downloadProject(*guest, production, dir.filePath(QStringLiteral("b.kestrixss")));
    EXPECT_EQ(downloaded.lastBatchID, 1);
    ProductionCopy b(dir.filePath(QStringLiteral("b.kestrixss")));
    EXPECT_EQ(b.store->count(QStringLiteral("tblShot")), 1);
    // Only the invitation's batch, sent after the upload, remains to apply.
    EXPECT_EQ(DataSharingSync(*guest, b.db, *b.store).uploadAndDownload().applied, 1);  // the invitation's batch
    // Recording the acceptance changes the participant row, which reaches the guest once both
    // sides sync; after that the digests match.
    DataSharingParticipants(*owner, *a->store).checkForAcceptedInvitations();
    owners.uploadAndDownload();
    DataSharingSync(*guest, b.db, *b.store).uploadAndDownload();
    EXPECT_EQ(b.digest(), a->digest());

    const ServiceReply place = owner->call(sm::kPrepareToUploadNewCopyOfFile, {production});
    // Completing an upload with a batch number of 99, beyond any sent in this test, is refused,
    // and the guest cannot even prepare one.
    EXPECT_FALSE(owner->call(sm::kNewCopyOfFileUploaded, {production, place.field(2), QStringLiteral("99")}).succeeded());
    EXPECT_FALSE(guest->call(sm::kPrepareToUploadNewCopyOfFile, {production}).succeeded());
}

TEST_F(ParticipantServiceTest, AfterLogoutTheDeviceTokenIsRefused) {
    AccountRequests(*owner).logout();
    // The logged-out device token gets kNotAllowed.
    EXPECT_EQ(owner->call(sm::kGetProjectsList, {}).failureCode(), QLatin1String(sm::kNotAllowed));
    // The guest's separate token still gets an answer. No project was shared with the guest here,
    // so its list is empty.
    EXPECT_EQ(AccountRequests(*guest).projects().size(), 0);  // other devices keep working
}

// Field 0 alone decides; a name or reason that mentions "Failure" does not.
TEST(DataSharingServiceReplyTest, FieldZeroAloneDecidesAFailure) {
    const struct {
        const char* reply;
        bool failed;
    } cases[] = {
        {"SUCCESS", false},
        {"success|Failure Films Ltd", false},
        {"FAILURE|-60070|not allowed", true},
        {"Failure|Not connected to the sharing service.", true},
        {"", true},
    };
    // Field 0 matches failure in any letter case, and an empty reply also counts as a failure.
    for (const auto& c : cases) EXPECT_EQ(DataSharingService::isFailure(QString::fromLatin1(c.reply)), c.failed) << c.reply;
}

}  // namespace
}  // namespace kestrix::test
