/*
 * Performs network exchanges that block the caller: request() builds each request, adding any
 * extra certificate authorities for https, and wait() spins a local event loop until the reply
 * finishes or a timer aborts it. call posts the values in a SOAP envelope to the service's
 * CompanyService.asmx and splits the answer into fields; putBlob and getBlob move raw bytes to and
 * from shared-access URLs with a ten-minute limit. Every URL passes isAllowedUrl first.
 */
#include "server/ServiceClient.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>

#include "sharing/SoapEnvelope.h"

namespace kestrix {

namespace {

constexpr int kTransferSeconds = 600;
// Only this many bytes of a SOAP reply are read; anything beyond is ignored.
constexpr qint64 kMaxReplyBytes = 1024 * 1024;

}  // namespace

ServiceClient::ServiceClient(const QUrl& serviceUrl, const QString& deviceToken)
    : serviceUrl_(serviceUrl), deviceToken_(deviceToken) {}

bool ServiceClient::isAllowedUrl(const QUrl& url, QString& error) {
    if (url.scheme() == QLatin1String("https")) return true;
    const QHostAddress host(url.host());
    if (url.scheme() == QLatin1String("http") && (host.isLoopback() || url.host() == QLatin1String("localhost")))
        return true;
    error = QStringLiteral("Refusing %1: only https, or http on this machine.").arg(url.host());
    return false;
}

QNetworkReply* ServiceClient::wait(QNetworkReply* reply, int timeoutSeconds) {
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // On timeout abort() finishes the reply with an error, which also quits the loop, so the
    // caller sees a transport error instead of waiting forever.
    QObject::connect(&timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeoutSeconds * 1000);
    // A reply that has already finished would never emit finished again, so the loop is skipped.
    if (!reply->isFinished()) loop.exec();
    return reply;
}

QNetworkRequest ServiceClient::request(const QUrl& url) const {
    QNetworkRequest result(url);
    if (!extraAuthorities_.isEmpty() && url.scheme() == QLatin1String("https")) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(tls.caCertificates() + extraAuthorities_);
        result.setSslConfiguration(tls);
    }
    return result;
}

ServiceReply ServiceClient::call(const char* method, const QStringList& values) {
    ServiceReply result;
    const QUrl url = serviceUrl_.resolved(QUrl(QStringLiteral("/CompanyService.asmx")));
    if (!isAllowedUrl(url, result.transportError)) return result;
    QNetworkRequest post = request(url);
    post.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/soap+xml; charset=utf-8"));
    post.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    if (!deviceToken_.isEmpty()) post.setRawHeader("Authorization", "Bearer " + deviceToken_.toUtf8());
    const QString name = QString::fromLatin1(method);
    // The unique_ptr owns the reply, so it is deleted on every return path.
    std::unique_ptr<QNetworkReply> reply(wait(network_.post(post, SoapEnvelope::request(name, values)), requestSeconds_));
    if (reply->error() != QNetworkReply::NoError) {
        result.transportError = QStringLiteral("The service did not answer: %1").arg(reply->errorString());
        return result;
    }
    const QByteArray body = reply->read(kMaxReplyBytes);
    const auto text = SoapEnvelope::parseReply(name, body);
    // An answer that cannot be parsed becomes a service refusal with "Unknown Error" in field 2,
    // not a transport error.
    if (!text) result.fields = QStringList{QStringLiteral("FAILURE"), QString(), QStringLiteral("Unknown Error")};
    else result.fields = SoapEnvelope::splitFields(*text);
    return result;
}

bool ServiceClient::putBlob(const QString& sasUrl, const QByteArray& bytes, QString& error) {
    const QUrl url(sasUrl);
    if (!isAllowedUrl(url, error)) return false;
    QNetworkRequest put = request(url);
    put.setRawHeader("x-ms-blob-type", "BlockBlob");
    put.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    std::unique_ptr<QNetworkReply> reply(wait(network_.put(put, bytes), kTransferSeconds));
    if (reply->error() == QNetworkReply::NoError) return true;
    error = QStringLiteral("Upload failed: %1").arg(reply->errorString());
    return false;
}

std::optional<QByteArray> ServiceClient::getBlob(const QString& sasUrl, qint64 maxBytes, QString& error) {
    const QUrl url(sasUrl);
    if (!isAllowedUrl(url, error)) return std::nullopt;
    std::unique_ptr<QNetworkReply> reply(wait(network_.get(request(url)), kTransferSeconds));
    if (reply->error() != QNetworkReply::NoError) {
        error = QStringLiteral("Download failed: %1").arg(reply->errorString());
        return std::nullopt;
    }
    // Reading one byte more than allowed tells an exact-size body apart from an oversized one.
    const QByteArray bytes = reply->read(maxBytes + 1);
    if (bytes.size() > maxBytes) {
        error = QStringLiteral("Download failed: the file is larger than expected.");
        return std::nullopt;
    }
    return bytes;
}

}  // namespace kestrix
