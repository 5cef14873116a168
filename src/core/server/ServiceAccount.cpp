/*
 * Keeps the service address, login and account UUID in user defaults and the device token in the
 * secret store, and builds service clients from them; without a secret store no token is read or
 * written.
 */
#include "server/ServiceAccount.h"

#include <QUrl>

#include "model/SettingsKeys.h"
#include "secrets/SecretStore.h"
#include "server/ServiceClient.h"
#include "settings/UserDefaults.h"
#include "sharing/ServiceMethods.h"

namespace kestrix {

ServiceAccount::ServiceAccount(UserDefaults& defaults, SecretStore* secrets) : defaults_(defaults), secrets_(secrets) {}

QString ServiceAccount::serviceUrl() const { return defaults_.string(kServiceUrlKey).trimmed(); }

void ServiceAccount::setServiceUrl(const QString& url) { defaults_.setValue(kServiceUrlKey, url.trimmed()); }

QString ServiceAccount::accountUUID() const {
    return defaults_.string(QString::fromLatin1(keys::VizirivuDavuroUserUUID)).toLower();
}

QString ServiceAccount::login() const { return defaults_.string(QString::fromLatin1(keys::VizirivuDavuroUserName)); }

std::unique_ptr<ServiceClient> ServiceAccount::client() const {
    QString token;
    // A missing token gives an empty one, and the client then sends no Authorization header.
    if (secrets_) token = secrets_->read(SecretStore::kDeviceToken).value_or(QString());
    return std::make_unique<ServiceClient>(QUrl(serviceUrl()), token);
}

bool ServiceAccount::serviceAnswers() const {
    if (serviceUrl().isEmpty()) return false;
    // The probe carries no device token and gives up after 10 seconds; a refusal from the service
    // still counts as an answer, since only transportError is checked.
    ServiceClient probe{QUrl(serviceUrl())};
    probe.setRequestTimeout(10);
    const ServiceReply reply =
        probe.call(service_methods::kCheckForAppUpdates, {QStringLiteral("KESTRIXSS"), QStringLiteral("2")});
    return reply.transportError.isEmpty();
}

void ServiceAccount::signIn(const QString& serviceUrl, const QString& login, const ServiceReply& reply) {
    // The token is written before any setting, so a secret store failure leaves the previous
    // settings in place.
    if (secrets_) secrets_->write(SecretStore::kDeviceToken, reply.field(2));
    setServiceUrl(serviceUrl);
    defaults_.setValue(QString::fromLatin1(keys::VizirivuDavuroUserName), login);
    // The token lives in the secret store only.
    defaults_.setValue(QString::fromLatin1(keys::VizirivuDavuroDeviceID), QString());
}

void ServiceAccount::forgetDeviceToken() {
    if (secrets_) secrets_->remove(SecretStore::kDeviceToken);
}

}  // namespace kestrix
