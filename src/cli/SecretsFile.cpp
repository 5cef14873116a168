/*
 * Reads and writes the command-line account file through FileSecretStore under three keys: the
 * service address, the account UUID and the device token. A missing or unreadable path, or any
 * SecretStoreError, becomes a CommandFailed whose message is also printed on stderr.
 */
#include "SecretsFile.h"

#include <QFileInfo>
#include <QTextStream>

#include "CliContext.h"
#include "secrets/FileSecretStore.h"

namespace kestrix::cli {

namespace {

const QString kServer = QStringLiteral("server");
const QString kAccount = QStringLiteral("accountUUID");

// Marked noreturn, so the catch blocks in load and save need no return after calling it.
[[noreturn]] void refuse(const QString& message) {
    QTextStream(stderr) << message << Qt::endl;
    throw CommandFailed(message);
}

}  // namespace

SecretsFile SecretsFile::load(const QString& path) {
    if (path.isEmpty()) refuse(QStringLiteral("Give the account with --secrets-file FILE."));
    if (!QFileInfo(path).isFile()) refuse(QStringLiteral("Cannot read %1.").arg(path));
    try {
        FileSecretStore store(path);
        // A key the store does not hold comes back as an empty string, so a partly filled file
        // still loads.
        return {store.read(kServer).value_or(QString()), store.read(kAccount).value_or(QString()),
                store.read(SecretStore::kDeviceToken).value_or(QString())};
    } catch (const SecretStoreError& error) {
        refuse(error.message());
    }
}

void SecretsFile::save(const QString& path) const {
    if (path.isEmpty()) refuse(QStringLiteral("Give the account with --secrets-file FILE."));
    try {
        FileSecretStore store(path);
        // All three values are written, empty ones included.
        store.write(kServer, serviceUrl);
        store.write(kAccount, accountUUID);
        store.write(SecretStore::kDeviceToken, deviceToken);
    } catch (const SecretStoreError& error) {
        refuse(error.message());
    }
}

}  // namespace kestrix::cli
