#pragma once

#include <QString>
#include <optional>
#include <stdexcept>

namespace kestrix {

// The store cannot be reached or refused the request; the message says why
// and what to do, and never holds a secret.
class SecretStoreError : public std::runtime_error {
public:
    explicit SecretStoreError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    QString message() const { return message_; }

private:
    QString message_;
};

// Where the application keeps its secrets (the service's device token, the
// metadata upload's access key): the desktop keyring, or an owner-only file
// for headless use. Secrets never go to settings, logs or the screen.
class SecretStore {
public:
    static inline const QString kDeviceToken = QStringLiteral("deviceToken");
    static inline const QString kMetadataUploadKey = QStringLiteral("metadataUploadKey");

    virtual ~SecretStore() = default;
    // Nothing when no secret of that name is stored.
    virtual std::optional<QString> read(const QString& name) = 0;
    virtual void write(const QString& name, const QString& value) = 0;
    virtual void remove(const QString& name) = 0;
};

}  // namespace kestrix
