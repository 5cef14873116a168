#pragma once

#include <QByteArray>
#include <QString>

namespace kestrix::service {

// Argon2id hashes of passwords and secret answers, and random device tokens
// of which only a SHA-256 is kept.
class PasswordHasher {
public:
    static bool initialize();
    static QString hash(const QString& secret);
    static bool verify(const QString& secret, const QString& storedHash);
    static QString newDeviceToken();
    static QString tokenHash(const QString& token);
};

}  // namespace kestrix::service
