#include <gtest/gtest.h>

#include <QProcess>

namespace {

// Plain HTTP would carry passwords and tokens in the clear: the service only
// listens on this machine until it has a certificate.
TEST(ServerOptionsTest, ListeningOffLoopbackIsRefused) {
    QProcess server;
    server.start(QStringLiteral(KESTRIX_SERVER_PATH),
                 {QStringLiteral("--listen"), QStringLiteral("0.0.0.0:0"), QStringLiteral("--db"), QStringLiteral("sqlite:/nonexistent/x.db"),
                  QStringLiteral("--blob"), QStringLiteral("http://127.0.0.1:1/account"), QStringLiteral("--blob-key-file"),
                  QStringLiteral("/nonexistent/key")});
    ASSERT_TRUE(server.waitForFinished(10000));
    EXPECT_EQ(server.exitCode(), 2);
    EXPECT_TRUE(server.readAllStandardError().contains("refusing plain HTTP"));
}

}  // namespace
