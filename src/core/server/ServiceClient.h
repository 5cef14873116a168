#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <optional>

#include "server/ServiceReply.h"

namespace kestrix {

// Sends the SOAP requests to kestrix-server and moves files to and from blob
// storage by the shared-access URLs the service hands out. Plain HTTP is only
// accepted on this machine (loopback); certificate errors are never ignored.
// Calls wait in a local event loop, so the caller's thread keeps delivering
// events.
class ServiceClient {
public:
    ServiceClient(const QUrl& serviceUrl, const QString& deviceToken = {});

    ServiceReply call(const char* method, const QStringList& values);
    // PUTs a block blob; false with the reason.
    bool putBlob(const QString& sasUrl, const QByteArray& bytes, QString& error);
    std::optional<QByteArray> getBlob(const QString& sasUrl, qint64 maxBytes, QString& error);

    void setDeviceToken(const QString& token) { deviceToken_ = token; }
    QString deviceToken() const { return deviceToken_; }
    // Trusts these certificate authorities besides the system's (a service
    // with a certificate of its own organisation); errors are still errors.
    void addTrustedAuthorities(const QList<QSslCertificate>& authorities) { extraAuthorities_ << authorities; }
    // How long a request may take before it counts as unanswered.
    void setRequestTimeout(int seconds) { requestSeconds_ = seconds; }
    // https anywhere, http only to a loopback address.
    static bool isAllowedUrl(const QUrl& url, QString& error);

private:
    QNetworkReply* wait(QNetworkReply* reply, int timeoutSeconds);
    QNetworkRequest request(const QUrl& url) const;

    QUrl serviceUrl_;
    QString deviceToken_;
    QList<QSslCertificate> extraAuthorities_;
    int requestSeconds_ = 120;
    QNetworkAccessManager network_;
};

}  // namespace kestrix
