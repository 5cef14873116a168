#pragma once

#include <QMap>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>

namespace kestrix {

// Application-wide per-user settings. Values registered as defaults apply only
// where nothing is stored; nothing is written for them.
class UserDefaults {
public:
    // Settings of the running user (QSettings of the organisation and application).
    UserDefaults();
    // Settings kept in an INI file at `path`; tests and the CLI's --settings use it.
    explicit UserDefaults(const QString& path);

    void registerDefaults(const QMap<QString, QVariant>& defaults);

    QVariant value(const QString& key) const;
    QString string(const QString& key) const;
    int integer(const QString& key) const;
    double real(const QString& key) const;
    bool contains(const QString& key) const;

    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    void sync();

    QString fileName() const;

private:
    std::unique_ptr<QSettings> settings_;
    QMap<QString, QVariant> defaults_;
};

}  // namespace kestrix
