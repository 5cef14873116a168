#pragma once

#include <QString>

namespace kestrix::cli {

// The account a headless kestrix-cli works with: the service's address, the
// account UUID and the device token, kept in a file that only its owner can
// read (mode 0600), through the same FileSecretStore the application takes
// with --secrets-file; the desktop application uses the keyring.
struct SecretsFile {
    QString serviceUrl;
    QString accountUUID;
    QString deviceToken;

    // Throws CommandFailed when the file is missing, unreadable or readable
    // by others.
    static SecretsFile load(const QString& path);
    void save(const QString& path) const;
};

}  // namespace kestrix::cli
