/*
 * Wraps libsodium for the service's secrets: Argon2id hashing and checking of passwords and secret
 * answers with the interactive limits, and random device tokens of which only a hex SHA-256 is
 * stored. initialize has to report success before the other calls, because libsodium needs
 * sodium_init to run first.
 */
#include "PasswordHasher.h"

#include <QCryptographicHash>
#include <sodium.h>

namespace kestrix::service {

bool PasswordHasher::initialize() { return sodium_init() >= 0; }

QString PasswordHasher::hash(const QString& secret) {
    const QByteArray utf8 = secret.toUtf8();
    char stored[crypto_pwhash_STRBYTES];
    // The stored string carries the algorithm, salt and limits itself, so verify needs nothing
    // besides it. A nonzero result is treated as lack of memory and thrown.
    if (crypto_pwhash_str_alg(stored, utf8.constData(), quint64(utf8.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("out of memory while hashing");
    return QString::fromLatin1(stored);
}

bool PasswordHasher::verify(const QString& secret, const QString& storedHash) {
    const QByteArray utf8 = secret.toUtf8();
    const QByteArray stored = storedHash.toLatin1();
    return crypto_pwhash_str_verify(stored.constData(), utf8.constData(), quint64(utf8.size())) == 0;
}

QString PasswordHasher::newDeviceToken() {
    // 32 random bytes encode to a 43-character URL-safe base64 token with the padding left off.
    QByteArray bytes(32, '\0');
    randombytes_buf(bytes.data(), size_t(bytes.size()));
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Unsalted and deterministic, so a token always maps to the same tblDevice key of 64 lowercase hex
// characters.
QString PasswordHasher::tokenHash(const QString& token) {
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

}  // namespace kestrix::service
