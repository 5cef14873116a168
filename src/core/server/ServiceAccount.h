#pragma once

#include <QString>
#include <memory>

#include "server/ServiceReply.h"

namespace kestrix {

class SecretStore;
class ServiceClient;
class UserDefaults;

// The signed-in service account of this computer: the service's address and
// the account UUID in user defaults, the device token the service gave at
// log-in in the secret store (never in settings). Without a secret store the
// application works offline.
class ServiceAccount {
public:
    static inline const QString kServiceUrlKey = QStringLiteral("KXSharingServiceURL");

    ServiceAccount(UserDefaults& defaults, SecretStore* secrets);

    bool hasSecretStore() const { return secrets_ != nullptr; }
    SecretStore* secretStore() const { return secrets_; }
    QString serviceUrl() const;
    void setServiceUrl(const QString& url);
    QString accountUUID() const;
    QString login() const;

    // A client for the service, carrying the device token when there is one.
    // Throws SecretStoreError when the keyring cannot be read.
    std::unique_ptr<ServiceClient> client() const;
    // True when a service is configured and answers at all (any reply, even
    // a refusal, means it is there).
    bool serviceAnswers() const;

    // Keeps what a successful log-in or account creation returned: field 1
    // the account UUID, field 2 the device token. Throws SecretStoreError.
    void signIn(const QString& serviceUrl, const QString& login, const ServiceReply& reply);
    // Forgets the device token; the account UUID is cleared by the caller.
    void forgetDeviceToken();

private:
    UserDefaults& defaults_;
    SecretStore* secrets_;
};

}  // namespace kestrix
