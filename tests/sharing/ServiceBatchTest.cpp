/*
 * Calls the sharing service's methods directly through ServiceClient, covering batch numbering,
 * refused batches, device-token and account checks, and the SOAP envelope's own encoding. SetUp
 * creates an owner account, gives its device token to the client, and registers kProduction to
 * that owner. send follows the order the service needs. It asks for a place, puts the bytes as a
 * blob at field 1 of that reply, then has the service parse the file named in field 2 under a
 * batch UUID. shotOrder builds a one-record batch setting a single column of kShot.
 */
#include <gtest/gtest.h>

#include <QUrl>

#include "LoopbackService.h"
#include "model/RecordStore.h"
#include "server/ServiceClient.h"
#include "sharing/BatchCodec.h"
#include "sharing/ServiceMethods.h"
#include "sharing/SoapEnvelope.h"

namespace kestrix::test {
namespace {

namespace sm = service_methods;

// Fixed identifiers, so a refusal message can be searched for kShot.
const QString kProduction = QStringLiteral("6f1c2a4e-9d1b-4c55-8a0e-2b7d3c9e1f00");
const QString kShot = QStringLiteral("0b8e4a52-52a3-4ab4-9d0b-6a1c1e3f7a10");

// A signed-in owner of one registered production, talking to the service as
// the application does.
class ServiceBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!service.ready()) GTEST_SKIP() << service.reason().toStdString();
        client = std::make_unique<ServiceClient>(QUrl(service.url()));
        const ServiceReply account = client->call(sm::kAddAccount, {QStringLiteral("owner"), QStringLiteral("long-password"),
                                                                    QStringLiteral("Ada"), QStringLiteral("Lovelace"), QStringLiteral("555"),
                                                                    QStringLiteral("ada@example.org"), QStringLiteral("moon"), QStringLiteral("light")});
        ASSERT_TRUE(account.succeeded()) << account.failureMessage().toStdString();
        // Later calls are authorised by this token, taken from field 2 of the add-account reply.
        client->setDeviceToken(account.field(2));
        ASSERT_TRUE(client->call(sm::kRegisterFileCreator, {kProduction, QStringLiteral("Low Water")}).succeeded());
    }

    // Each call gets a new batch UUID unless one is passed. Passing the same UUID twice is how a
    // repeated batch is sent.
    ServiceReply send(const QByteArray& text, const QString& batchUUID = RecordStore::newUuid()) {
        const ServiceReply place = client->call(sm::kPrepareToSendUpdate, {kProduction, QStringLiteral("0")});
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void. A failure here is reported and the call goes on.
        EXPECT_TRUE(place.succeeded());
        QString error;
        EXPECT_TRUE(client->putBlob(place.field(1), text, error)) << error.toStdString();
        return client->call(sm::kParseUpdateFile, {kProduction, batchUUID, place.field(2)});
    }

    static QByteArray shotOrder(const QString& value) {
        ChangeRecord record;
        record.tableNumber = 72;  // tblShot
        record.recordUUID = kShot;
        record.columnNumber = 5;  // shotOrder
        record.value = value;
        return BatchCodec::encode({record});
    }

    LoopbackService service;
    std::unique_ptr<ServiceClient> client;
};

TEST_F(ServiceBatchTest, BatchesAreNumberedInTurnAndARepeatedBatchKeepsItsFirstNumber) {
    const QString batch = RecordStore::newUuid();
    // The first batch gets number 1 and the second gets 2. Resending the first UUID returns 1
    // again rather than a new number 3.
    EXPECT_EQ(send(shotOrder(QStringLiteral("1")), batch).field(1), QStringLiteral("1"));
    EXPECT_EQ(send(shotOrder(QStringLiteral("2"))).field(1), QStringLiteral("2"));
    EXPECT_EQ(send(shotOrder(QStringLiteral("1")), batch).field(1), QStringLiteral("1"));
    // Asking for what follows batch 1 names batch 2 in field 1 of a three-field reply, so the
    // repeat added no third batch.
    const ServiceReply after1 = client->call(sm::kRequestUpdatesFast, {kProduction, QStringLiteral("1")});
    EXPECT_EQ(after1.fields.size(), 3);
    EXPECT_EQ(after1.field(1), QStringLiteral("2"));
}

TEST_F(ServiceBatchTest, AHostileBatchIsRefusedNamingTheRecordAndNotNumbered) {
    // A non-numeric value for the shot-order column makes the service refuse the whole batch with
    // kBatchRefused, in a message naming the record.
    const ServiceReply refused = send(shotOrder(QStringLiteral("five")));
    EXPECT_FALSE(refused.succeeded());
    EXPECT_EQ(refused.failureCode(), QLatin1String(sm::kBatchRefused));
    EXPECT_TRUE(refused.failureMessage().contains(kShot)) << refused.failureMessage().toStdString();
    // Nothing was numbered, so asking after 0 reports nothing to download.
    EXPECT_EQ(client->call(sm::kRequestUpdatesFast, {kProduction, QStringLiteral("0")}).field(1),
              QLatin1String(sm::kNothingToDownload));
}

// A file named by a batch must be one the service issued to the sender, and stored.
TEST_F(ServiceBatchTest, ABatchNamingAFileTheServiceDidNotIssueIsRefused) {
    const ServiceReply issued = client->call(sm::kPrepareToSendUpdate, {kProduction, QStringLiteral("1")});
    ASSERT_TRUE(issued.succeeded());
    // Field 4 names a file the service issued, but nothing is ever put there.
    const QString neverStored = issued.field(4);
    // Four names are tried: an unknown UUID, a relative path upward, an absolute URL, and an
    // issued but empty file. Each must be refused with the record named.
    for (const QString& name : {RecordStore::newUuid(), QStringLiteral("../x"), QStringLiteral("http://example.org/x"), neverStored}) {
        ChangeRecord record;
        record.tableNumber = 95;   // tblAttachment
        record.recordUUID = kShot;
        record.columnNumber = 6;   // fileObject
        record.value = name;
        const ServiceReply refused = send(BatchCodec::encode({record}));
        EXPECT_EQ(refused.failureCode(), QLatin1String(sm::kBatchRefused)) << name.toStdString();
        EXPECT_TRUE(refused.failureMessage().contains(kShot)) << refused.failureMessage().toStdString();
    }
    EXPECT_EQ(client->call(sm::kRequestUpdatesFast, {kProduction, QStringLiteral("0")}).field(1), QLatin1String(sm::kNothingToDownload));
}

TEST_F(ServiceBatchTest, RequestsWithoutAValidDeviceTokenOrFromAnotherAccountAreRefused) {
    // No device token is set, so even reading updates is refused with kNotAllowed.
    ServiceClient stranger{QUrl(service.url())};
    EXPECT_EQ(stranger.call(sm::kRequestUpdatesFast, {kProduction, QStringLiteral("0")}).failureCode(),
              QLatin1String(sm::kNotAllowed));
    const ServiceReply other = stranger.call(sm::kAddAccount, {QStringLiteral("other"), QStringLiteral("long-password"),
                                                               QStringLiteral("Bo"), QStringLiteral("Bell"), QStringLiteral("556"),
                                                               QStringLiteral("bo@example.org"), QStringLiteral("sun"), QStringLiteral("shine")});
    // With another account's valid token, that account still cannot publish, fetch the project
    // file, or register a production the owner already holds.
    stranger.setDeviceToken(other.field(2));
    EXPECT_FALSE(stranger.call(sm::kPrepareToPublish, {kProduction}).succeeded());
    EXPECT_FALSE(stranger.call(sm::kRequestProjectFile, {kProduction}).succeeded());
    EXPECT_FALSE(stranger.call(sm::kRegisterFileCreator, {kProduction, QStringLiteral("Taken")}).succeeded());
}

TEST(SoapEnvelopeTest, RequestsReadBackAndADtdIsRefused) {
    // Round-trips a value containing the field separator and XML specials, plus an empty value,
    // through request and parseRequest.
    const auto request = SoapEnvelope::parseRequest(SoapEnvelope::request(QStringLiteral("X572"), {QStringLiteral("a|b<c>&"), QString()}));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, QStringLiteral("X572"));
    EXPECT_EQ(request->values, (QStringList{QStringLiteral("a|b<c>&"), QString()}));
    QByteArray withDtd = SoapEnvelope::request(QStringLiteral("X572"), {});
    // Inserts a DOCTYPE with an entity right after the XML declaration. parseRequest must then
    // return nothing.
    withDtd.insert(withDtd.indexOf("?>") + 2, "<!DOCTYPE x [<!ENTITY e \"e\">]>");
    ASSERT_TRUE(withDtd.contains("<!DOCTYPE"));
    EXPECT_FALSE(SoapEnvelope::parseRequest(withDtd));
    // joinFields and splitFields must round-trip values containing the separator and a trailing
    // backslash.
    EXPECT_EQ(SoapEnvelope::splitFields(SoapEnvelope::joinFields({QStringLiteral("a|b"), QStringLiteral("c\\")})),
              (QStringList{QStringLiteral("a|b"), QStringLiteral("c\\")}));
}

}  // namespace
}  // namespace kestrix::test
