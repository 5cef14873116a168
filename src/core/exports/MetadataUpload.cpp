/*
 * Sends an exported XML file to a metadata service in one blocking multipart POST. send() checks
 * the address with refusal(), takes the access key from the named key file or, when none is named
 * and a secret store is set, from the store, then builds the body with body() and waits in a local
 * event loop for the reply. The key becomes the last path segment of the upload URL. Each failure
 * comes back as an Outcome with a reason text.
 */
#include "exports/MetadataUpload.h"

#include "secrets/SecretStore.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>

#include "settings/UserDefaults.h"

namespace kestrix {

namespace {

// Only the name "localhost" or a numeric loopback address counts; other host names are not
// resolved, so they are not treated as loopback.
bool isLoopback(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

}  // namespace

MetadataUpload::MetadataUpload(QUrl address, QString keyFile, int timeoutMilliseconds)
    : address_(std::move(address)), keyFile_(std::move(keyFile)), timeout_(timeoutMilliseconds) {}

std::optional<MetadataUpload> MetadataUpload::fromUserDefaults(const UserDefaults& defaults, SecretStore* secrets) {
    const QString address = defaults.string(kUrlKey).trimmed();
    if (address.isEmpty()) return std::nullopt;
    MetadataUpload upload(QUrl(address), defaults.string(kKeyFileKey).trimmed());
    upload.setSecretStore(secrets);
    return upload;
}

namespace {

std::optional<QString> checkKeyDigits(const QString& key) {
    // Exactly 64 hexadecimal digits in either case, with nothing before or after.
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{64}$"));
    if (!hex.match(key).hasMatch()) return QStringLiteral("the access key is not 64 hexadecimal digits");
    return std::nullopt;
}

}  // namespace

std::optional<QString> MetadataUpload::readStoredKey(SecretStore& secrets, QString& key) {
    try {
        const std::optional<QString> stored = secrets.read(SecretStore::kMetadataUploadKey);
        if (!stored) return QStringLiteral("no access key is stored in the keyring");
        // Surrounding white space in the stored key is dropped before the digit check; an error
        // raised by the store becomes the returned reason.
        key = stored->trimmed();
    } catch (const SecretStoreError& error) {
        return error.message();
    }
    return checkKeyDigits(key);
}

std::optional<QString> MetadataUpload::refusal(const QUrl& address) {
    if (!address.isValid() || address.host().isEmpty()) return QStringLiteral("the upload address is not a valid address");
    if (address.scheme() == QLatin1String("https")) return std::nullopt;
    if (address.scheme() == QLatin1String("http") && isLoopback(address.host())) return std::nullopt;
    return QStringLiteral("the upload address must use HTTPS");
}

std::optional<QString> MetadataUpload::readKey(const QString& keyFile, QString& key) {
    if (keyFile.isEmpty()) return QStringLiteral("no access key file is configured");
    const QFileInfo info(keyFile);
    if (!info.isFile()) return QStringLiteral("the access key file %1 does not exist").arg(keyFile);
    // Any group or other permission bit, even execute alone, makes the key file unusable.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    if (info.permissions() & others) return QStringLiteral("the access key file %1 may be read by others").arg(keyFile);
    QFile file(keyFile);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("the access key file %1 cannot be read").arg(keyFile);
    // Only the first 256 bytes are read, as Latin-1, and trimmed before the digit check.
    key = QString::fromLatin1(file.read(256)).trimmed();
    if (checkKeyDigits(key)) return QStringLiteral("the access key file does not hold 64 hexadecimal digits");
    return std::nullopt;
}

QByteArray MetadataUpload::body(const QString& fileName, const QByteArray& xml) {
    QByteArray body = "--" + kBoundary + "\r\n";
    body += "Content-Disposition: form-data; name=\"files[]\"; filename=\"" +
            QString(fileName).remove(QLatin1Char('"')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).toUtf8() +
            "\"\r\n";
    body += "Content-Type: text/xml\r\n\r\n";
    body += xml;
    body += "\r\n--" + kBoundary + "--\r\n";
    return body;
}

MetadataUpload::Outcome MetadataUpload::send(const QString& xmlPath) const {
    if (const auto why = refusal(address_)) return {false, *why};
    QString key;
    // A named key file always wins; the store is used only when no file is named and a store was
    // set, otherwise readKey reports the missing file.
    const auto why = keyFile_.isEmpty() && secrets_ ? readStoredKey(*secrets_, key) : readKey(keyFile_, key);
    if (why) return {false, *why};
    QFile xml(xmlPath);
    if (!xml.open(QIODevice::ReadOnly)) return {false, QStringLiteral("the XML file cannot be read")};

    QUrl url = address_;
    QString base = url.path();
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    url.setPath(base + QStringLiteral("/uploads/metadata/") + key);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("multipart/form-data; boundary=") + kBoundary);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // The transfer time-out aborts the request when no data moves for this long, which shows up
    // below as OperationCanceledError.
    request.setTransferTimeout(timeout_);
    const QByteArray payload = body(QFileInfo(xmlPath).fileName(), xml.readAll());
    request.setHeader(QNetworkRequest::ContentLengthHeader, payload.size());

    QNetworkAccessManager network;
    QNetworkReply* reply = network.post(request, payload);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The loop returns once the reply finishes, whether by answer, error or time-out; the reply is
    // read only after that.
    loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray answer = reply->isOpen() ? reply->readAll() : QByteArray();
    const QString error = reply->errorString();
    const bool failed = reply->error() != QNetworkReply::NoError;
    // Time-out is tested before the status, since an aborted request carries no HTTP status; a
    // missing status of 0 then reports the network error text instead of a number.
    const bool timedOut = reply->error() == QNetworkReply::OperationCanceledError;
    reply->deleteLater();
    if (timedOut) return {false, QStringLiteral("the service did not answer in %1 s").arg(timeout_ / 1000.0)};
    if (status < 200 || status > 299) return {false, QStringLiteral("the service answered %1").arg(status ? QString::number(status) : error)};
    if (failed) return {false, error};
    // A 2xx answer still counts as a failure unless its body contains "uploaded".
    if (!answer.contains("uploaded")) return {false, QStringLiteral("the service did not confirm the upload")};
    return {true, {}};
}

}  // namespace kestrix
