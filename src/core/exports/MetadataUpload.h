#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

namespace kestrix {

class SecretStore;
class UserDefaults;

// Sends the SIM Metabanq XML to the outside metadata service: one multipart
// POST to <address>/uploads/metadata/<access key>. The key is never built in:
// it is read from a file only its owner may read (named by the user default
// KXMetadataUploadKeyFile). The address must be HTTPS, with the certificate
// checked; plain HTTP is allowed to this machine only. The upload counts as
// done on a 2xx answer whose text contains "uploaded".
class MetadataUpload {
public:
    static inline const QString kUrlKey = QStringLiteral("KXMetadataUploadURL");
    static inline const QString kKeyFileKey = QStringLiteral("KXMetadataUploadKeyFile");
    static inline const QByteArray kBoundary = "---------------------------SwIfTeRhTtPrEqUeStBoUnDaRy";

    struct Outcome {
        bool sent = false;
        QString why;  // when not sent
        QString text() const { return sent ? QStringLiteral("sent") : QStringLiteral("failed: ") + why; }
    };

    MetadataUpload(QUrl address, QString keyFile, int timeoutMilliseconds = 30000);
    // Nothing when no address is configured.
    static std::optional<MetadataUpload> fromUserDefaults(const UserDefaults& defaults, SecretStore* secrets = nullptr);
    // Where the key comes from when no key file is named.
    void setSecretStore(SecretStore* secrets) { secrets_ = secrets; }

    // Blocks until the service answers, the time-out passes or the request fails.
    Outcome send(const QString& xmlPath) const;

    static QByteArray body(const QString& fileName, const QByteArray& xml);
    // Why the address may not be used; nothing when it may.
    static std::optional<QString> refusal(const QUrl& address);
    // The 64 hexadecimal digits of the key file, or why they cannot be used.
    static std::optional<QString> readKey(const QString& keyFile, QString& key);
    // The key kept in the secret store under SecretStore::kMetadataUploadKey.
    static std::optional<QString> readStoredKey(SecretStore& secrets, QString& key);

private:
    QUrl address_;
    QString keyFile_;
    int timeout_;
    SecretStore* secrets_ = nullptr;
};

}  // namespace kestrix
