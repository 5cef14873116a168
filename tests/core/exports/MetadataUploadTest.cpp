/*
 * Tests MetadataUpload against LoopbackHttpServer, a small HTTP listener on the loopback address
 * that records the raw request and then answers with a chosen status and body, or stays silent.
 * Upload's constructor writes a small XML file and an owner-only key file into a temporary
 * directory. Each test builds a MetadataUpload from the server's address and the key file, then
 * calls send and checks the Outcome. The tests cover the exact request bytes, each reported
 * failure, and which URLs and key-file permissions are accepted.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "exports/MetadataUpload.h"

namespace kestrix::test {

using namespace Qt::StringLiterals;

namespace {

// A one-request HTTP server on 127.0.0.1, served from the test's own event
// loop: it keeps what it was sent and answers as told (or not at all).
class LoopbackHttpServer {
public:
    // The server answers from the test's own event loop, so it can only reply while send() is
    // running that loop.
    LoopbackHttpServer(int status, QByteArray answer, bool silent = false)
        : status_(status), answer_(std::move(answer)), silent_(silent) {
        // Listening without a port lets the system choose one; address() reads it back through
        // serverPort.
        server_.listen(QHostAddress::LocalHost);
        // Each accepted socket gets its own readyRead handler. The socket is a child of the
        // server, so it goes away with it.
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server_.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { read(socket); });
        });
    }
    QString address() const { return u"http://127.0.0.1:%1"_s.arg(server_.serverPort()); }
    const QByteArray& received() const { return received_; }

private:
    void read(QTcpSocket* socket) {
        // A request may arrive in several pieces, so bytes build up in received_ and nothing is
        // answered until the whole body is in.
        received_ += socket->readAll();
        const qsizetype headerEnd = received_.indexOf("\r\n\r\n");
        // A silent server keeps collecting bytes but never answers, which leaves the client to
        // give up on its own.
        if (headerEnd < 0 || silent_) return;
        // The header name is found without regard to case; 15 is the length of "content-length:".
        // For example, "Content-Length: 245\r\n" gives " 245", which is trimmed to 245.
        const qsizetype lengthAt = received_.toLower().indexOf("content-length:");
        const qsizetype length = received_.mid(lengthAt + 15, received_.indexOf("\r\n", lengthAt) - lengthAt - 15).trimmed().toLongLong();
        // The body is complete once the bytes reach the header end plus the 4 bytes of the blank
        // line plus the declared length.
        if (received_.size() < headerEnd + 4 + length) return;
        // The reason phrase is a fixed placeholder. The answer closes the connection, so the
        // client reads the body up to its Content-Length and the connection then ends.
        socket->write("HTTP/1.1 " + QByteArray::number(status_) + " X\r\nContent-Length: " +
                      QByteArray::number(answer_.size()) + "\r\nConnection: close\r\n\r\n" + answer_);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    int status_;
    QByteArray answer_;
    bool silent_;
    QByteArray received_;
};

class Upload : public ::testing::Test {
protected:
    Upload() {
        QFile xml(dir.filePath(u"Day 1 SIM.xml"_s));
        xml.open(QIODevice::WriteOnly);
        xml.write("<KestrixSIMMetabanq/>");
        writeKey(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    void writeKey(QFileDevice::Permissions permissions) {
        QFile key(keyFile());
        key.open(QIODevice::WriteOnly);
        key.write(QByteArray(kKey) + "\n");
        key.close();
        key.setPermissions(permissions);
    }
    QString keyFile() const { return dir.filePath(u"upload.key"_s); }
    QString xml() const { return dir.filePath(u"Day 1 SIM.xml"_s); }

    // writeKey stores this value followed by a newline; the request path in the first test carries
    // the value without that newline.
    static constexpr const char* kKey = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
    QTemporaryDir dir;
};

TEST_F(Upload, SendsTheExactMultipartRequestAndCountsUploadedAsDone) {
    LoopbackHttpServer server(200, "File uploaded");
    const MetadataUpload::Outcome outcome = MetadataUpload(QUrl(server.address()), keyFile()).send(xml());
    EXPECT_TRUE(outcome.sent) << outcome.why.toStdString();
    const QByteArray request = server.received();
    // The key must appear in the request path, followed directly by the HTTP version.
    EXPECT_TRUE(request.startsWith("POST /uploads/metadata/"_ba + kKey + " HTTP/1.1\r\n")) << request.toStdString();
    EXPECT_TRUE(request.contains("Content-Type: multipart/form-data; boundary=---------------------------SwIfTeRhTtPrEqUeStBoUnDaRy\r\n"));
    // body() builds the multipart body from the file's name and contents. The test checks both
    // that the request ends in exactly this body and that the body has this exact form.
    const QByteArray body = MetadataUpload::body(u"Day 1 SIM.xml"_s, "<KestrixSIMMetabanq/>");
    EXPECT_TRUE(request.contains("Content-Length: " + QByteArray::number(body.size()) + "\r\n"));
    EXPECT_TRUE(request.endsWith(body));
    EXPECT_EQ(body, "-----------------------------SwIfTeRhTtPrEqUeStBoUnDaRy\r\n"
                    "Content-Disposition: form-data; name=\"files[]\"; filename=\"Day 1 SIM.xml\"\r\n"
                    "Content-Type: text/xml\r\n\r\n<KestrixSIMMetabanq/>"
                    "\r\n-----------------------------SwIfTeRhTtPrEqUeStBoUnDaRy--\r\n"_ba);
    EXPECT_FALSE(request.toLower().contains("cookie"));
}

TEST_F(Upload, FailuresAreReportedNeverCountedAsDone) {
    // A 500 fails even when the answer contains "uploaded", and a 200 fails when the answer lacks
    // the word the first test's "File uploaded" had; each failure must give its own reason.
    const struct {
        int status;
        QByteArray answer;
        QString why;
    } cases[] = {{500, "uploaded", u"the service answered 500"_s}, {200, "thanks", u"the service did not confirm the upload"_s}};
    for (const auto& c : cases) {
        LoopbackHttpServer server(c.status, c.answer);
        const MetadataUpload::Outcome outcome = MetadataUpload(QUrl(server.address()), keyFile()).send(xml());
        EXPECT_FALSE(outcome.sent);
        EXPECT_EQ(outcome.why, c.why);
    }
    LoopbackHttpServer silent(200, "uploaded", true);
    // The third argument bounds how long send waits for the silent server before reporting that
    // the service did not answer.
    const MetadataUpload::Outcome timedOut = MetadataUpload(QUrl(silent.address()), keyFile(), 300).send(xml());
    EXPECT_FALSE(timedOut.sent);
    EXPECT_TRUE(timedOut.why.startsWith(u"the service did not answer"_s)) << timedOut.why.toStdString();
}

TEST_F(Upload, OnlyHttpsOrThisMachineAndAnOwnerOnlyKey) {
    // refusal is empty for https and for plain http to this machine, by address or by name, and
    // set for plain http to any other host or for any other scheme.
    EXPECT_FALSE(MetadataUpload::refusal(QUrl(u"https://metadata.example.com"_s)));
    EXPECT_FALSE(MetadataUpload::refusal(QUrl(u"http://127.0.0.1:8080"_s)));
    EXPECT_FALSE(MetadataUpload::refusal(QUrl(u"http://localhost"_s)));
    EXPECT_TRUE(MetadataUpload::refusal(QUrl(u"http://metadata.example.com"_s)));
    EXPECT_TRUE(MetadataUpload::refusal(QUrl(u"ftp://127.0.0.1"_s)));

    // Letting others read the key file does not stop readKey from reading it, but send then
    // refuses with a reason that names the permission.
    writeKey(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    QString key;
    EXPECT_TRUE(MetadataUpload::readKey(keyFile(), key));
    const MetadataUpload::Outcome outcome = MetadataUpload(QUrl(u"http://127.0.0.1:9"_s), keyFile()).send(xml());
    EXPECT_FALSE(outcome.sent);
    EXPECT_TRUE(outcome.why.contains(u"read by others"_s));
}

}  // namespace

}  // namespace kestrix::test
