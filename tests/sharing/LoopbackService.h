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
class LoopbackService {
public:
    LoopbackService() {
        const QString azurite = QStringLiteral(KESTRIX_AZURITE_DIR "/node_modules/.bin/azurite-blob");
        if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty() || !QFileInfo::exists(azurite)) {
            reason_ = QStringLiteral("Node.js and Azurite are not installed (scripts/install-deps.sh)");
            return;
        }
        QByteArray key(32, '\0');
        for (char& byte : key) byte = char(QRandomGenerator::system()->bounded(256));
        const QString keyPath = dir_.filePath(QStringLiteral("blob.key"));
        QFile keyFile(keyPath);
        keyFile.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        keyFile.write(key.toBase64());
        keyFile.close();

        const int blobPort = freePort();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("AZURITE_ACCOUNTS"), QStringLiteral("kestrixtest:") + QString::fromLatin1(key.toBase64()));
        azurite_.setProcessEnvironment(environment);
        azurite_.setProcessChannelMode(QProcess::MergedChannels);
        azurite_.start(azurite, {QStringLiteral("--blobHost"), QStringLiteral("127.0.0.1"), QStringLiteral("--blobPort"),
                                 QString::number(blobPort), QStringLiteral("--location"), dir_.filePath(QStringLiteral("blobs")),
                                 QStringLiteral("--skipApiVersionCheck")});
        if (!waitForLine(azurite_, "successfully listens", 60000)) {
            reason_ = QStringLiteral("Azurite did not start");
            return;
        }
        server_.start(QStringLiteral(KESTRIX_SERVER_PATH),
                      {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--db"),
                       QStringLiteral("sqlite:") + dir_.filePath(QStringLiteral("service.db")), QStringLiteral("--blob"),
                       QStringLiteral("http://127.0.0.1:%1/kestrixtest").arg(blobPort), QStringLiteral("--blob-key-file"), keyPath});
        if (!waitForLine(server_, "listen", 30000)) {
            reason_ = QStringLiteral("kestrix-server did not start: ") + QString::fromUtf8(server_.readAllStandardError());
            return;
        }
        url_ = QStringLiteral("http://") + QJsonDocument::fromJson(lastLine_).object().value(QStringLiteral("listen")).toString();
    }

    ~LoopbackService() {
        for (QProcess* process : {&server_, &azurite_}) {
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
    static int freePort() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

    bool waitForLine(QProcess& process, const char* text, int milliseconds) {
        QByteArray seen;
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
    QProcess azurite_;
    QProcess server_;
    QByteArray lastLine_;
    QString url_;
    QString reason_;
};

}  // namespace kestrix::test
