/*
 * Covers backups and TLS for the sharing service. KestrixBackups splits uploads into parts of 50
 * MiB and formats sizes for display. A backup is sent, listed, restored byte for byte and deleted
 * against a LoopbackService, while a second account can neither list nor download it. A service
 * started with a self-signed certificate is refused by a client until that certificate is added as
 * a trusted authority. Finally, the server binary must reject a certificate given without its key.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QSslCertificate>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "LoopbackService.h"
#include "ProductionCopy.h"
#include "SharingAccounts.h"
#include "server/DataSharingSync.h"
#include "server/KestrixBackups.h"

namespace kestrix::test {
namespace {

// Worked cases: the part count is the size divided by 52428800 bytes (50 MiB), rounded up.
// 52428801 bytes needs 2 parts, and 1073741825 bytes, one byte over 1 GiB, needs 21. In the size
// text, exactly 1048576 bytes still reads in KB, and one byte more switches to MB.
TEST(KestrixBackupsTest, PartsOfFiftyMebibytesAndSizesAsShown) {
    const struct {
        qint64 bytes;
        int parts;
        const char* size;
    } cases[] = {
        {1048576, 1, "1024.00 KB"},
        {1048577, 1, "1.00 MB"},
        {52428800, 1, "50.00 MB"},
        {52428801, 2, "50.00 MB"},
        {104857601, 3, "100.00 MB"},
        {qint64(1073741825), 21, "1.00 GB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KestrixBackups::numberOfParts(c.bytes), c.parts) << c.bytes;
        EXPECT_EQ(KestrixBackups::sizeText(c.bytes), QString::fromLatin1(c.size)) << c.bytes;
    }
}

TEST(KestrixBackupsTest, ABackupGoesListsComesBackWholeAndIsDeleted) {
    LoopbackService service;
    if (!service.ready()) GTEST_SKIP() << service.reason().toStdString();
    QTemporaryDir dir;
    // A second account checks that backups are visible and downloadable only to their owner.
    auto client = newAccount(service.url(), QStringLiteral("owner"), QStringLiteral("ada@example.org"));
    auto other = newAccount(service.url(), QStringLiteral("other"), QStringLiteral("bo@example.org"));
    ASSERT_TRUE(client && other);
    auto production = ProductionCopy::create(dir.filePath(QStringLiteral("low water.kestrixss")), QStringLiteral("Low Water"));
    production->insert(QStringLiteral("tblShot"), {{QStringLiteral("slates"), QStringLiteral("12A")}});
    // Taken before sending, to prove below that making a backup leaves the production file
    // untouched.
    const QByteArray before = ProductionCopy::bytes(dir.filePath(QStringLiteral("low water.kestrixss")));

    KestrixBackups backups(*client);
    const QString id = backups.sendBackup(production->db, dir.filePath(QStringLiteral("low water.kestrixss")), dir.path());
    const QString productionUUID = production->store->select(QStringLiteral("tblProduction")).first().uuid();
    const auto listed = backups.list(productionUUID);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.first().backupID, id);
    EXPECT_EQ(listed.first().title, QStringLiteral("Low Water"));
    // The stored name starts with the file's stem followed by a space.
    EXPECT_TRUE(listed.first().originalFileName.startsWith(QStringLiteral("low water ")));
    EXPECT_TRUE(KestrixBackups(*other).list(productionUUID).isEmpty());
    // Downloading another account's backup throws rather than writing the file.
    EXPECT_THROW(KestrixBackups(*other).download(id, dir.filePath(QStringLiteral("stolen.kestrixss"))), SyncFailure);

    backups.download(id, dir.filePath(QStringLiteral("back.kestrixss")));
    ProductionCopy back(dir.filePath(QStringLiteral("back.kestrixss")));
    // The digest of the restored copy must equal the source's digest.
    EXPECT_EQ(back.digest(), production->digest());
    EXPECT_EQ(ProductionCopy::bytes(dir.filePath(QStringLiteral("low water.kestrixss"))), before);  // never changed

    backups.remove(id);
    EXPECT_TRUE(backups.list(productionUUID).isEmpty());
}

// A service with a certificate of its own: refused until its authority is
// trusted explicitly; certificate errors are never ignored.
TEST(TlsServiceTest, AnUntrustedCertificateIsRefusedAndATrustedOneAnswers) {
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty()) GTEST_SKIP() << "openssl is not installed";
    QTemporaryDir dir;
    // A one-day self-signed certificate whose subject and alternative name give the loopback IP,
    // so hostname checks match the service URL.
    const QString cert = dir.filePath(QStringLiteral("cert.pem"));
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                   QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert});
    // RSA key generation can be slow, hence the 60-second wait.
    ASSERT_TRUE(openssl.waitForFinished(60000));
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();

    LoopbackService service({}, {QStringLiteral("--tls-cert"), cert, QStringLiteral("--tls-key"), key});
    if (!service.ready()) GTEST_SKIP() << service.reason().toStdString();
    ASSERT_TRUE(service.url().startsWith(QStringLiteral("https://")));

    ServiceClient untrusting{QUrl(service.url())};
    const ServiceReply refused = untrusting.call(service_methods::kValidateLogin, {QStringLiteral("nobody"), QStringLiteral("secret")});
    // Without the certificate trusted, the call fails at the transport level and never reaches the
    // service.
    EXPECT_FALSE(refused.transportError.isEmpty());

    ServiceClient trusting{QUrl(service.url())};
    trusting.addTrustedAuthorities(QSslCertificate::fromPath(cert));
    const ServiceReply answered = trusting.call(service_methods::kValidateLogin, {QStringLiteral("nobody"), QStringLiteral("secret")});
    EXPECT_TRUE(answered.transportError.isEmpty()) << answered.transportError.toStdString();
    // Once trusted, the call reaches the service, and an unknown login comes back as the service's
    // refusal, not a transport error.
    EXPECT_EQ(answered.failureMessage(), QStringLiteral("Log in failed."));
}

TEST(TlsServiceTest, ACertificateWithoutItsKeyIsAUsageMistake) {
    QProcess server;
    // Every other path is nonexistent, so only exit code 2 with the quoted message ties the
    // failure to the missing key.
    server.start(QStringLiteral(KESTRIX_SERVER_PATH),
                 {QStringLiteral("--listen"), QStringLiteral("0.0.0.0:0"), QStringLiteral("--db"), QStringLiteral("sqlite:/nonexistent/x.db"),
                  QStringLiteral("--blob"), QStringLiteral("http://127.0.0.1:1/account"), QStringLiteral("--blob-key-file"),
                  QStringLiteral("/nonexistent/key"), QStringLiteral("--tls-cert"), QStringLiteral("/nonexistent/cert")});
    ASSERT_TRUE(server.waitForFinished(10000));
    EXPECT_EQ(server.exitCode(), 2);
    EXPECT_TRUE(server.readAllStandardError().contains("--tls-cert and --tls-key go together"));
}

}  // namespace
}  // namespace kestrix::test
