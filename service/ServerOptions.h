#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kestrix::service {

// kestrix-server --listen HOST:PORT --db sqlite:PATH --blob URL --blob-key-file FILE
// No secret is ever taken from the command line: the storage key is read
// from its file.
struct ServerOptions {
    QString host;
    int port = 0;
    QString database;
    QString blobUrl;
    QString blobKeyFile;

    // nullopt with a message on a usage mistake.
    static std::optional<ServerOptions> parse(const QStringList& arguments, QString& error);
    bool isLoopback() const;
};

}  // namespace kestrix::service
