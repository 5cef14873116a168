/*
 * Starts a local blob storage emulator and one or two kestrix-server processes for a test, and
 * stops them when destroyed. The constructor writes a random account key to an owner-only file and
 * hands the same key to the emulator through its environment. It then waits for the emulator to
 * report listening, starts the server on a port the server chooses, and reads the address from the
 * server's output. ready() turns true only after that address is read; any failure sets reason_
 * and leaves url_ empty. A server started later shares the same database string, blob URL and key
 * file.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>

namespace kestrix::test {

// Azurite and kestrix-server started on 127.0.0.1 for one test, with a
// storage account key made up for the run. `ready()` is false with a reason
// when Node.js or Azurite is not installed (scripts/install-deps.sh installs them).
// The service keeps its state in a SQLite file of the run unless given a
// database ("postgres:URL"); `startAnotherInstance()` adds a second
// kestrix-server on the same database and storage.
class LoopbackService {
public:
    // An empty database argument selects a SQLite file inside the run's temporary directory.
    explicit LoopbackService(const QString& database = {}, const QStringList& tlsOptions = {})
        : database_(database.isEmpty() ? QStringLiteral("sqlite:") + dir_.filePath(QStringLiteral("service.db")) : database),
          tlsOptions_(tlsOptions) {
        const QString azurite = QStringLiteral(KESTRIX_AZURITE_DIR "/node_modules/.bin/azurite-blob");
        if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty() || !QFileInfo::exists(azurite)) {
            reason_ = QStringLiteral("Node.js and Azurite are not installed (scripts/install-deps.sh)");
            return;
        }
        QByteArray key(32, '\0');
        // The key is 32 bytes from the system random generator, and it is stored base64-encoded.
        for (char& byte : key) byte = char(QRandomGenerator::system()->bounded(256));
        const QString keyPath = dir_.filePath(QStringLiteral("blob.key"));
        QFile keyFile(keyPath);
        // NewOnly fails if the file already exists, and the permissions limit the file to its
        // owner.
        keyFile.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        keyFile.write(key.toBase64());
        keyFile.close();

        keyPath_ = keyPath;
        const int blobPort = freePort();
        blobUrl_ = QStringLiteral("http://127.0.0.1:%1/kestrixtest").arg(blobPort);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The emulator reads its account as name:key, and the name matches the account segment of
        // blobUrl_.
        environment.insert(QStringLiteral("AZURITE_ACCOUNTS"), QStringLiteral("kestrixtest:") + QString::fromLatin1(key.toBase64()));
        azurite_.setProcessEnvironment(environment);
        // Merged channels let waitForLine, which reads only standard output, also see the
        // emulator's error output.
        azurite_.setProcessChannelMode(QProcess::MergedChannels);
        azurite_.start(azurite, {QStringLiteral("--blobHost"), QStringLiteral("127.0.0.1"), QStringLiteral("--blobPort"),
                                 QString::number(blobPort), QStringLiteral("--location"), dir_.filePath(QStringLiteral("blobs")),
                                 QStringLiteral("--skipApiVersionCheck")});
        // Waits up to 60 seconds between output chunks for the listening line. On failure url_
        // stays empty, so ready() is false.
        if (!waitForLine(azurite_, "successfully listens", 60000)) {
            reason_ = QStringLiteral("Azurite did not start");
            return;
        }
        url_ = startServer(server_);
    }

    // A second kestrix-server on the same database and blob storage; its URL.
    QString startAnotherInstance() { return startServer(secondServer_); }
    ~LoopbackService() {
        // Stops the second server, then the first, then the emulator. Each is asked to terminate
        // and is killed if it has not finished after 10 seconds.
        for (QProcess* process : {&secondServer_, &server_, &azurite_}) {
            if (process->state() == QProcess::NotRunning) continue;
            process->terminate();
            if (!process->waitForFinished(10000)) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }

    bool ready() const { return !url_.isEmpty(); }
    QString reason() const { return reason_; }
    QString url() const { return url_; }

private:
    QString startServer(QProcess& server) {
        server.start(QStringLiteral(KESTRIX_SERVER_PATH),
                     QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--db"), database_,
                                 QStringLiteral("--blob"), blobUrl_, QStringLiteral("--blob-key-file"), keyPath_} +
                         tlsOptions_);
        if (!waitForLine(server, "listen", 30000)) {
            reason_ = QStringLiteral("kestrix-server did not start: ") + QString::fromUtf8(server.readAllStandardError());
            // The error text comes from standard error, which is kept apart from standard output
            // for the servers.
            return {};
        }
        // The scheme follows whether TLS options were given. Host and port come from the listen
        // field of the matched line.
        return (tlsOptions_.isEmpty() ? QStringLiteral("http://") : QStringLiteral("https://")) +
               QJsonDocument::fromJson(lastLine_).object().value(QStringLiteral("listen")).toString();
    }

    static int freePort() {
        // Binds port 0 to get a port from the system and frees it when probe goes out of scope, so
        // the emulator can bind that port next.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

    bool waitForLine(QProcess& process, const char* text, int milliseconds) {
        QByteArray seen;
        // The timeout applies to each wait for new output, not to the total. After each chunk, all
        // output so far is split again, and the first line containing text is kept.
        while (process.waitForReadyRead(milliseconds)) {
            seen += process.readAllStandardOutput();
            for (const QByteArray& line : seen.split('\n'))
                if (line.contains(text)) {
                    lastLine_ = line;
                    return true;
                }
        }
        return false;
    }

    QTemporaryDir dir_;
    QString database_;
    QStringList tlsOptions_;
    QString keyPath_;
    QString blobUrl_;
    QProcess azurite_;
    QProcess server_;
    QProcess secondServer_;
    // The line last matched by waitForLine, read by startServer right after its own wait.
    QByteArray lastLine_;
    QString url_;
    QString reason_;
};

}  // namespace kestrix::test
