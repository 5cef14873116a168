// kestrix-server: the sharing service of Kestrix S.
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QUrl>
#include <httplib.h>

#include "BlobStore.h"
#include "PasswordHasher.h"
#include "ServerOptions.h"
#include "ServiceDatabase.h"
#include "SharingService.h"
#include "sharing/SoapEnvelope.h"

using namespace kestrix;
using namespace kestrix::service;

namespace {

// Each request body may hold at most 1,048,576 bytes (1 MiB). The limit is applied by
// set_payload_max_length, so a larger body is refused before answer runs.
constexpr size_t kMaxBodyBytes = 1024 * 1024;
// The pool size: up to four requests are handled at once, and every one of them calls the same
// SharingService.
constexpr int kWorkers = 4;

// "Bearer abc " yields "abc". A missing header or any other scheme yields an empty token, which
// handle takes to mean no token was sent.
QString bearerToken(const httplib::Request& request) {
    const QString header = QString::fromStdString(request.get_header_value("Authorization"));
    return header.startsWith(QLatin1String("Bearer ")) ? header.mid(7).trimmed() : QString();
}

// Only an unreadable envelope gets status 400, with no body. Every FAILURE reply from the service
// is still wrapped in a SOAP reply and sent with the default status.
void answer(SharingService& service, const httplib::Request& request, httplib::Response& response) {
    const auto soap = SoapEnvelope::parseRequest(QByteArray::fromStdString(request.body));
    if (!soap) {
        response.status = 400;
        return;
    }
    const QString text = service.handle(soap->method, soap->values, bearerToken(request));
    response.set_content(SoapEnvelope::reply(soap->method, text).toStdString(), "application/soap+xml; charset=utf-8");
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QString error;
    const auto options = ServerOptions::parse(app.arguments().mid(1), error);
    if (!options) {
        err << error << '\n';
        return 2;
    }
    QFile keyFile(options->blobKeyFile);
    // If either the hasher fails to initialize or the key file cannot be opened, main exits with
    // 1. Bad options exit with 2 instead.
    if (!PasswordHasher::initialize() || !keyFile.open(QIODevice::ReadOnly)) {
        err << "kestrix-server: cannot read the storage key file\n";
        return 1;
    }
    BlobStore blobs(QUrl(options->blobUrl), keyFile.readAll());
    ServiceDatabase database(options->database);
    // Because of short-circuit evaluation, the container is only created after the database is
    // prepared.
    if (!database.prepare(error) || !blobs.createContainer(error)) {
        err << "kestrix-server: " << error << '\n';
        return 1;
    }
    SharingService service(database, blobs);

    std::unique_ptr<httplib::Server> listener;
    if (options->usesTls()) {
        listener = std::make_unique<httplib::SSLServer>(options->tlsCertificateFile.toLocal8Bit().constData(),
                                                        options->tlsKeyFile.toLocal8Bit().constData());
        if (!listener->is_valid()) {
            err << "kestrix-server: cannot use the TLS certificate and key\n";
            return 1;
        }
    } else {
        listener = std::make_unique<httplib::Server>();
    }
    httplib::Server& server = *listener;
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    server.set_payload_max_length(kMaxBodyBytes);
    server.set_read_timeout(30);
    server.set_write_timeout(30);
    server.set_keep_alive_max_count(20);
    server.Post("/CompanyService.asmx", [&](const httplib::Request& request, httplib::Response& response) {
        answer(service, request, response);
    });
    // Port 0 binds any free port and returns the port chosen. With a named port, a failed bind
    // becomes -1.
    const int port = options->port == 0 ? server.bind_to_any_port(options->host.toStdString())
                                        : (server.bind_to_port(options->host.toStdString(), options->port) ? options->port : -1);
    if (port < 0) {
        err << "kestrix-server: cannot listen on " << options->host << ':' << options->port << '\n';
        return 1;
    }
    // One JSON line reports the port actually bound, and it is flushed before listen_after_bind
    // blocks.
    QTextStream(stdout) << "{\"listen\":\"" << options->host << ':' << port << "\"}\n" << Qt::flush;
    return server.listen_after_bind() ? 0 : 1;
}
