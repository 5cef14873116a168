#include "SecretsFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "CliContext.h"

namespace kestrix::cli {

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

[[noreturn]] void refuse(const QString& message) {
    QTextStream(stderr) << message << Qt::endl;
    throw CommandFailed(message);
}

}  // namespace

SecretsFile SecretsFile::load(const QString& path) {
    if (path.isEmpty()) refuse(QStringLiteral("Give the account with --secrets-file FILE."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) refuse(QStringLiteral("Cannot read %1.").arg(path));
    if ((file.permissions() & ~(kOwnerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser)) != 0)
        refuse(QStringLiteral("%1 must be readable by its owner only (chmod 600).").arg(path));
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    return {object.value(QStringLiteral("server")).toString(), object.value(QStringLiteral("accountUUID")).toString(),
            object.value(QStringLiteral("deviceToken")).toString()};
}

void SecretsFile::save(const QString& path) const {
    if (path.isEmpty()) refuse(QStringLiteral("Give the account with --secrets-file FILE."));
    // Created anew with owner-only rights, never readable by others meanwhile.
    QFile::remove(path);
    QFile file(path);
    const QJsonObject object{{QStringLiteral("server"), serviceUrl},
                             {QStringLiteral("accountUUID"), accountUUID},
                             {QStringLiteral("deviceToken"), deviceToken}};
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly) ||
        file.write(QJsonDocument(object).toJson()) < 0 || !file.flush())
        refuse(QStringLiteral("Cannot write %1.").arg(path));
}

}  // namespace kestrix::cli
