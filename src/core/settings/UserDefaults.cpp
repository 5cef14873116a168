/*
 * Keeps per-user settings in a QSettings store and answers reads from it first, falling back to
 * defaults held only in memory. Writes, removals, sync and contains touch only the stored
 * settings, so a registered default is never reported as stored and never written.
 */
#include "settings/UserDefaults.h"

namespace kestrix {

UserDefaults::UserDefaults() : settings_(std::make_unique<QSettings>()) {}

UserDefaults::UserDefaults(const QString& path)
    : settings_(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

void UserDefaults::registerDefaults(const QMap<QString, QVariant>& defaults) {
    // Registering a key again replaces its earlier default, since QMap::insert overwrites.
    for (auto it = defaults.begin(); it != defaults.end(); ++it) defaults_.insert(it.key(), it.value());
}

QVariant UserDefaults::value(const QString& key) const {
    if (settings_->contains(key)) return settings_->value(key);
    // With neither a stored value nor a default the result is an invalid QVariant, so string gives
    // an empty string and integer and real give 0.
    return defaults_.value(key);
}

QString UserDefaults::string(const QString& key) const { return value(key).toString(); }
int UserDefaults::integer(const QString& key) const { return value(key).toInt(); }
double UserDefaults::real(const QString& key) const { return value(key).toDouble(); }
bool UserDefaults::contains(const QString& key) const { return settings_->contains(key); }

void UserDefaults::setValue(const QString& key, const QVariant& value) { settings_->setValue(key, value); }
void UserDefaults::remove(const QString& key) { settings_->remove(key); }
void UserDefaults::sync() { settings_->sync(); }
QString UserDefaults::fileName() const { return settings_->fileName(); }

}  // namespace kestrix
