/*
 * Parses the server's command line as strict name and value pairs. It then checks that the
 * required options are present, that the TLS certificate and key come as a pair, and that plain
 * HTTP listens only on a loopback host. Every problem returns nullopt and puts the message in
 * error.
 */
#include "ServerOptions.h"


namespace kestrix::service {

std::optional<ServerOptions> ServerOptions::parse(const QStringList& arguments, QString& error) {
    ServerOptions options;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& name = arguments[i];
        // Every option takes a value, so a trailing name on its own is refused. The list is read
        // from its first element as an option name, so the program name must not be in it.
        if (i + 1 >= arguments.size()) {
            error = QStringLiteral("%1 needs a value").arg(name);
            return std::nullopt;
        }
        const QString value = arguments[++i];
        if (name == QLatin1String("--listen")) {
            // The value is split at its last colon so IPv6 hosts keep their colons: "::1:8080"
            // gives host "::1" and port 8080. Port 0 passes the range check.
            options.host = value.section(QLatin1Char(':'), 0, -2);
            bool ok = false;
            options.port = value.section(QLatin1Char(':'), -1).toInt(&ok);
            if (!ok || options.host.isEmpty() || options.port < 0 || options.port > 65535) {
                error = QStringLiteral("--listen takes HOST:PORT");
                return std::nullopt;
            }
        } else if (name == QLatin1String("--db")) options.database = value;
        else if (name == QLatin1String("--blob")) options.blobUrl = value;
        else if (name == QLatin1String("--blob-key-file")) options.blobKeyFile = value;
        else if (name == QLatin1String("--tls-cert")) options.tlsCertificateFile = value;
        else if (name == QLatin1String("--tls-key")) options.tlsKeyFile = value;
        else {
            error = QStringLiteral("unknown option %1").arg(name);
            return std::nullopt;
        }
    }
    // Checked only after the loop, so options may come in any order and the last repeat of a name
    // wins.
    if (options.host.isEmpty() || options.database.isEmpty() || options.blobUrl.isEmpty() || options.blobKeyFile.isEmpty()) {
        error = QStringLiteral("usage: kestrix-server --listen HOST:PORT --db sqlite:PATH|postgres:URL --blob URL "
                               "--blob-key-file FILE [--tls-cert FILE --tls-key FILE]");
        return std::nullopt;
    }
    // A certificate without its key, or a key without its certificate, is refused. usesTls looks
    // only at the certificate.
    if (options.tlsCertificateFile.isEmpty() != options.tlsKeyFile.isEmpty()) {
        error = QStringLiteral("--tls-cert and --tls-key go together");
        return std::nullopt;
    }
    // Plain HTTP carries passwords and tokens: only on this machine.
    if (!options.usesTls() && !options.isLoopback()) {
        error = QStringLiteral("refusing plain HTTP on %1: listen on 127.0.0.1 or give --tls-cert and --tls-key").arg(options.host);
        return std::nullopt;
    }
    return options;
}

bool ServerOptions::isLoopback() const {
    return host.startsWith(QLatin1String("127.")) || host == QLatin1String("::1") || host == QLatin1String("localhost");
}

}  // namespace kestrix::service
