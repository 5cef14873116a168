#pragma once

#include "secrets/SecretStore.h"

namespace QKeychain {
class Job;
}

namespace kestrix {

// Secrets in the desktop keyring (Secret Service or KWallet, through
// qtkeychain). Without a running keyring every call throws SecretStoreError
// with a message that says so; nothing is ever written to a plain file
// instead.
class KeyringSecretStore : public SecretStore {
public:
    explicit KeyringSecretStore(QString serviceName = QStringLiteral("Kestrix S"));

    std::optional<QString> read(const QString& name) override;
    void write(const QString& name, const QString& value) override;
    void remove(const QString& name) override;

private:
    // Runs the job to its end; throws unless it succeeded or found nothing.
    void run(QKeychain::Job& job, const QString& name);

    QString serviceName_;
};

}  // namespace kestrix
