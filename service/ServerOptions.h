#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kestrix::service {

// kestrix-server --listen HOST:PORT --db sqlite:PATH|postgres:URL --blob URL
//                --blob-key-file FILE [--tls-cert FILE --tls-key FILE]
// No secret is ever taken from the command line: the storage key and the TLS
// key are read from their files, a PostgreSQL password from PGPASSFILE.
struct ServerOptions {
    QString host;
    int port = 0;
    QString database;
    QString blobUrl;
    QString blobKeyFile;
    QString tlsCertificateFile;
    QString tlsKeyFile;

    // nullopt with a message on a usage mistake.
    static std::optional<ServerOptions> parse(const QStringList& arguments, QString& error);
    bool isLoopback() const;
    bool usesTls() const { return !tlsCertificateFile.isEmpty(); }
};

}  // namespace kestrix::service
