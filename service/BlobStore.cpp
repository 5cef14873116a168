/*
 * Reads, sizes, deletes and creates blobs in a storage account over HTTP. Each request is
 * authorised by a query string whose sig is a base64 HMAC-SHA256 of newline-joined fields, keyed
 * with the decoded account key. sasUrl signs one blob and createContainer signs an account-level
 * request, and both expire ten minutes after they are built. read and size go through downloadUrl,
 * remove goes through sasUrl with d, and pathAndQuery turns each URL into the request target, sent
 * on a new client from client() each call.
 */
#include "BlobStore.h"

#include <QDateTime>
#include <QMessageAuthenticationCode>
#include <QUrlQuery>
#include <httplib.h>

namespace kestrix::service {

namespace {

const QString kVersion = QStringLiteral("2018-11-09");
constexpr int kSasMinutes = 10;

QString percentEncoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

}  // namespace

// account_ is the first segment of the URL path: a path of /acct/x gives acct, and a URL with no
// path gives an empty account.
BlobStore::BlobStore(const QUrl& accountUrl, const QByteArray& key)
    : accountUrl_(accountUrl), account_(accountUrl.path().section(QLatin1Char('/'), 1, 1)),
      key_(QByteArray::fromBase64(key.trimmed())) {}

QString BlobStore::sign(const QString& stringToSign) const {
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(stringToSign.toUtf8(), key_, QCryptographicHash::Sha256).toBase64());
}

QString BlobStore::expiry() const {
    return QDateTime::currentDateTimeUtc().addSecs(kSasMinutes * 60).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

// Fifteen fields joined by newlines, so their count and order are what the signature covers:
// permissions, expiry, the /blob/account/container/blob resource, version and b sit at places 1,
// 3, 4, 8 and 9, and the rest are empty.
QString BlobStore::sasUrl(const QString& blobName, const QString& permissions) const {
    const QString expires = expiry();
    const QString resource = QStringLiteral("/blob/%1/%2/%3").arg(account_, containerName(), blobName);
    const QStringList parts{permissions, QString(), expires, resource, QString(), QString(), QString(),
                            kVersion, QStringLiteral("b"), QString(), QString(), QString(), QString(), QString(), QString()};
    const QString signature = sign(parts.join(QLatin1Char('\n')));
    // Expiry and signature are percent-encoded because they can hold characters such as : + / =
    // that a query string would misread.
    return QStringLiteral("%1/%2/%3?sv=%4&sr=b&sp=%5&se=%6&sig=%7")
        .arg(accountUrl_.toString(QUrl::StripTrailingSlash), containerName(), blobName, kVersion, permissions,
             percentEncoded(expires), percentEncoded(signature));
}

bool BlobStore::createContainer(QString& error) {
    const QString expires = expiry();
    // Ten fields, with the account, c, b and c in places 1 to 4 and expiry and version in places 6
    // and 9; the query below repeats ss=b, srt=c and sp=c so that it matches what was signed.
    const QString toSign = QStringList{account_, QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("c"), QString(),
                                       expires, QString(), QString(), kVersion, QString()}
                               .join(QLatin1Char('\n'));
    const QString path = QStringLiteral("%1/%2?restype=container&sv=%3&ss=b&srt=c&sp=c&se=%4&sig=%5")
                             .arg(accountUrl_.path(), containerName(), kVersion, percentEncoded(expires),
                                  percentEncoded(sign(toSign)));
    const auto response = client()->Put(path.toStdString(), std::string(), "application/octet-stream");
    // 201 and 409 both count as success, so asking for a container that already exists returns
    // true.
    if (response && (response->status == 201 || response->status == 409)) return true;
    error = response ? QStringLiteral("blob storage answered %1").arg(response->status)
                     : QStringLiteral("blob storage unreachable");
    return false;
}

std::optional<QByteArray> BlobStore::read(const QString& blobName, qint64 maxBytes) const {
    const QUrl url(downloadUrl(blobName));
    std::string body;
    bool tooLarge = false;
    const auto response = client()->Get(pathAndQuery(url),
        [&](const char* data, size_t length) {
            // The download stops once the body would pass maxBytes. With maxBytes 1000, 900 bytes
            // held and a chunk of 200, 1100 > 1000 ends it and read returns no value; a body of
            // exactly maxBytes is kept.
            if (qint64(body.size() + length) > maxBytes) {
                tooLarge = true;
                return false;
            }
            body.append(data, length);
            return true;
        });
    if (tooLarge || !response || response->status != 200) return std::nullopt;
    return QByteArray::fromStdString(body);
}

std::optional<qint64> BlobStore::size(const QString& blobName) const {
    const auto response = client()->Head(pathAndQuery(QUrl(downloadUrl(blobName))));
    if (!response || response->status != 200 || !response->has_header("Content-Length")) return std::nullopt;
    bool ok = false;
    // A Content-Length that does not parse as a number gives no value rather than 0.
    const qint64 bytes = QString::fromStdString(response->get_header_value("Content-Length")).toLongLong(&ok);
    return ok ? std::optional<qint64>(bytes) : std::nullopt;
}

bool BlobStore::remove(const QString& blobName) const {
    const auto response = client()->Delete(pathAndQuery(QUrl(sasUrl(blobName, QStringLiteral("d")))));
    // 404 also counts as removed, so deleting an absent blob returns true.
    return response && (response->status == 202 || response->status == 404);
}

// Storage over https has its certificate checked against the system's
// authorities; plain http is for the emulator on this machine.
std::unique_ptr<httplib::Client> BlobStore::client() const {
    const QString schemeHostPort = accountUrl_.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::StripTrailingSlash);
    auto result = std::make_unique<httplib::Client>(schemeHostPort.toStdString());
    // Ten seconds to connect and sixty for each read or write.
    result->set_connection_timeout(10);
    result->set_read_timeout(60);
    result->set_write_timeout(60);
    if (accountUrl_.scheme() == QLatin1String("https")) result->enable_server_certificate_verification(true);
    return result;
}

std::string BlobStore::pathAndQuery(const QUrl& url) {
    // The ? is added even when the query is empty.
    return (url.path(QUrl::FullyEncoded) + QLatin1Char('?') + url.query(QUrl::FullyEncoded)).toStdString();
}

}  // namespace kestrix::service
