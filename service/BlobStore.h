#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

namespace httplib {
class Client;
}

namespace kestrix::service {

// The one blob container of the service in Azure Blob Storage. The account
// key stays here: clients only get shared-access URLs for one blob, with the
// least rights, valid for a few minutes.
class BlobStore {
public:
    // `accountUrl` is the storage account's address, e.g.
    // http://127.0.0.1:10000/devstoreaccount1; `key` its base64 account key.
    BlobStore(const QUrl& accountUrl, const QByteArray& key);

    bool createContainer(QString& error);
    QString uploadUrl(const QString& blobName) const { return sasUrl(blobName, QStringLiteral("cw")); }
    QString downloadUrl(const QString& blobName) const { return sasUrl(blobName, QStringLiteral("r")); }
    // Reads a blob of at most `maxBytes`; nullopt when it is missing or larger.
    std::optional<QByteArray> read(const QString& blobName, qint64 maxBytes) const;
    // The size of a stored blob; nullopt when there is none.
    std::optional<qint64> size(const QString& blobName) const;
    bool remove(const QString& blobName) const;

    static QString containerName() { return QStringLiteral("kestrix"); }

private:
    QString sasUrl(const QString& blobName, const QString& permissions) const;
    QString sign(const QString& stringToSign) const;
    QString expiry() const;
    std::unique_ptr<httplib::Client> client() const;
    static std::string pathAndQuery(const QUrl& url);

    QUrl accountUrl_;
    QString account_;
    QByteArray key_;
};

}  // namespace kestrix::service
