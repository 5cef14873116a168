/*
 * Checks both secret store backends with the same read, write and remove calls. The file-backed
 * store runs in a temporary directory and is checked for overwrite, persistence across instances,
 * owner-only permissions, and refusal of files that others can read or that are not in its format.
 * The keyring store is pointed at a session bus that does not exist and must throw
 * SecretStoreError on each call. Every error message is checked to name the problem without
 * echoing the value being stored.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "secrets/FileSecretStore.h"
#include "secrets/KeyringSecretStore.h"

namespace kestrix {
namespace {

TEST(FileSecretStore, KeepsSecretsInAnOwnerOnlyFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("secrets.json"));
    FileSecretStore store(path);
    // Before anything is written, reading a key gives an empty result instead of throwing.
    EXPECT_FALSE(store.read(SecretStore::kDeviceToken));

    store.write(SecretStore::kDeviceToken, QStringLiteral("token-1"));
    store.write(SecretStore::kMetadataUploadKey, QStringLiteral("key-1"));
    // Writing the same key again replaces it. A fresh instance on the same path then reads the
    // last value, so writes reach the file.
    store.write(SecretStore::kDeviceToken, QStringLiteral("token-2"));
    EXPECT_EQ(FileSecretStore(path).read(SecretStore::kDeviceToken), QStringLiteral("token-2"));
    // Masking out the owner and user read/write bits must leave nothing, so no group, other or
    // execute permission is set.
    EXPECT_EQ(QFile::permissions(path) & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                           QFileDevice::WriteUser),
              QFileDevice::Permissions());

    // Removing one key leaves the other key in the file.
    store.remove(SecretStore::kDeviceToken);
    EXPECT_FALSE(store.read(SecretStore::kDeviceToken));
    EXPECT_EQ(store.read(SecretStore::kMetadataUploadKey), QStringLiteral("key-1"));
}

TEST(FileSecretStore, RefusesAFileOthersMayReadAndSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("secrets.json"));
    FileSecretStore store(path);
    store.write(SecretStore::kDeviceToken, QStringLiteral("token"));
    // Granting read access to others after the write is what read must then refuse.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOther);
    try {
        store.read(SecretStore::kDeviceToken);
        // Getting here means read returned instead of throwing.
        FAIL() << "a readable secrets file was used";
    } catch (const SecretStoreError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("chmod 600")));
        // The message names the remedy but must not leak the stored value.
        EXPECT_FALSE(error.message().contains(QStringLiteral("token")));
    }
}

TEST(FileSecretStore, RefusesAFileThatIsNotASecretsFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("secrets.json"));
    QFile file(path);
    // The file gets owner-only permissions, so the failure below comes from its content rather
    // than its mode.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    file.write("not json");
    file.close();
    EXPECT_THROW(FileSecretStore(path).read(SecretStore::kDeviceToken), SecretStoreError);
    // Write also throws rather than replacing the unreadable file.
    EXPECT_THROW(FileSecretStore(path).write(SecretStore::kDeviceToken, QStringLiteral("x")), SecretStoreError);
}

// With no desktop session bus there is no keyring: each call reports that
// clearly instead of crashing, hanging or writing the secret elsewhere.
TEST(KeyringSecretStore, WithoutAKeyringDaemonEachCallSaysSo) {
    // The caller's bus address is kept so that it can be restored at the end.
    const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    QTemporaryDir dir;
    // The address points at a path inside an empty temporary directory, where nothing listens.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir.filePath(QStringLiteral("no-bus")).toUtf8());
    KeyringSecretStore store(QStringLiteral("Kestrix S tests"));
    for (int call = 0; call < 3; ++call) {
        try {
            if (call == 0) store.read(SecretStore::kDeviceToken);
            if (call == 1) store.write(SecretStore::kDeviceToken, QStringLiteral("never-stored"));
            if (call == 2) store.remove(SecretStore::kDeviceToken);
            // ADD_FAILURE records the failure and lets the loop continue to the environment
            // restore, which FAIL would skip by returning.
            ADD_FAILURE() << "call " << call << " reached a keyring that is not there";
        } catch (const SecretStoreError& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("keyring"))) << error.message().toStdString();
            EXPECT_FALSE(error.message().contains(QStringLiteral("never-stored")));
        }
    }
    // An address that was empty before is unset again rather than set to an empty value.
    if (saved.isEmpty()) qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
}

}  // namespace
}  // namespace kestrix
