/*
 * Reads, writes and deletes secrets in the desktop keyring through qtkeychain jobs under one
 * service name. Each call builds a job on the stack and hands it to run, which blocks until the
 * job finishes. A missing entry is not an error; any other failure becomes SecretStoreError with a
 * message chosen from the job's error code.
 */
#include "secrets/KeyringSecretStore.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace kestrix {

namespace {

QString whyUnavailable(const QKeychain::Job& job) {
    switch (job.error()) {
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return QStringLiteral("No desktop keyring is running (start GNOME Keyring or KWallet and log in again).");
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
        return QStringLiteral("The desktop keyring refused access (%1).").arg(job.errorString());
    default:
        return QStringLiteral("The desktop keyring is not available (%1).").arg(job.errorString());
    }
}

}  // namespace

KeyringSecretStore::KeyringSecretStore(QString serviceName) : serviceName_(std::move(serviceName)) {}

void KeyringSecretStore::run(QKeychain::Job& job, const QString& name) {
    // The job lives on the caller's stack, so it must not delete itself when it finishes.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(name);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    // exec blocks here while still handling events, until the finished signal quits the loop.
    loop.exec();
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        throw SecretStoreError(whyUnavailable(job));
}

std::optional<QString> KeyringSecretStore::read(const QString& name) {
    QKeychain::ReadPasswordJob job(serviceName_);
    run(job, name);
    // run lets EntryNotFound through without throwing, so it maps to nothing here; for remove, an
    // absent name likewise passes silently.
    if (job.error() == QKeychain::EntryNotFound) return std::nullopt;
    return job.textData();
}

void KeyringSecretStore::write(const QString& name, const QString& value) {
    QKeychain::WritePasswordJob job(serviceName_);
    job.setTextData(value);
    run(job, name);
}

void KeyringSecretStore::remove(const QString& name) {
    QKeychain::DeletePasswordJob job(serviceName_);
    run(job, name);
}

}  // namespace kestrix
