/*
 * Keeps named string secrets as one JSON object in a single file. Each read, write or remove loads
 * the whole object, and each change saves the whole object back, so nothing but the path is held
 * between calls. Loading refuses a file whose mode grants any group or other bit. Saving writes a
 * replacement file with owner read and write only.
 */
#include "secrets/FileSecretStore.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace kestrix {

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// Any group or other bit counts, execute included, so a file with mode 0640 or 0604 is refused by
// load.
constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                             QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

}  // namespace

FileSecretStore::FileSecretStore(QString path) : path_(std::move(path)) {}

QJsonObject FileSecretStore::load() const {
    if (path_.isEmpty()) throw SecretStoreError(QStringLiteral("No secrets file is given."));
    // A missing file reads as an empty object, so the first write creates it; an empty path has
    // already thrown above.
    if (!QFileInfo::exists(path_)) return {};
    QFile file(path_);
    if ((file.permissions() & kOthers) != 0)
        throw SecretStoreError(QStringLiteral("%1 must be readable by its owner only (chmod 600).").arg(path_));
    if (!file.open(QIODevice::ReadOnly)) throw SecretStoreError(QStringLiteral("Cannot read %1.").arg(path_));
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject()) throw SecretStoreError(QStringLiteral("%1 is not a secrets file.").arg(path_));
    return document.object();
}

void FileSecretStore::save(const QJsonObject& object) const {
    // Written beside the old file with owner-only rights from the start, then
    // renamed over it, so no one else can read it at any moment.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(kOwnerOnly) ||
        file.write(QJsonDocument(object).toJson()) < 0 || !file.commit())
        throw SecretStoreError(QStringLiteral("Cannot write %1.").arg(path_));
}

std::optional<QString> FileSecretStore::read(const QString& name) {
    const QJsonValue value = load().value(name);
    // A name that is absent and a name stored with a non-string value both read as nothing.
    if (!value.isString()) return std::nullopt;
    return value.toString();
}

void FileSecretStore::write(const QString& name, const QString& value) {
    QJsonObject object = load();
    object.insert(name, value);
    save(object);
}

void FileSecretStore::remove(const QString& name) {
    QJsonObject object = load();
    // Removing an absent name returns without saving, so the file is neither rewritten nor created
    // for nothing.
    if (!object.contains(name)) return;
    object.remove(name);
    save(object);
}

}  // namespace kestrix
