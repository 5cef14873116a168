#pragma once

#include <QJsonObject>

#include "secrets/SecretStore.h"

namespace kestrix {

// Secrets in a JSON file that only its owner may read or write (mode 0600),
// for headless use (kestrix-cli --secrets-file, tests). A file that others
// may read is refused rather than used.
class FileSecretStore : public SecretStore {
public:
    explicit FileSecretStore(QString path);

    std::optional<QString> read(const QString& name) override;
    void write(const QString& name, const QString& value) override;
    void remove(const QString& name) override;

    QString path() const { return path_; }

private:
    QJsonObject load() const;
    void save(const QJsonObject& object) const;

    QString path_;
};

}  // namespace kestrix
