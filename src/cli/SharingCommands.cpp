#include "SharingCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QUrl>

#include "SecretsFile.h"
#include "model/ProductionSchema.h"
#include "model/RecordStore.h"
#include "model/SqliteDatabase.h"
#include "server/DataSharingSync.h"
#include "server/ServiceClient.h"
#include "sharing/ProductionDigest.h"
#include "sharing/ServiceMethods.h"

namespace kestrix::cli {

namespace {

[[noreturn]] void refuse(const QString& message) {
    QTextStream(stderr) << message << Qt::endl;
    throw CommandFailed(message);
}

void print(const QJsonObject& object) { QTextStream(stdout) << QJsonDocument(object).toJson(QJsonDocument::Indented); }

QString stdinLine() {
    static QTextStream in(stdin);
    return in.readLine();
}

// An open production file with change logging, as the application edits it.
struct OpenProduction {
    explicit OpenProduction(const QString& path, SqliteDatabase::OpenMode mode = SqliteDatabase::OpenMode::ReadWrite) {
        if (!QFileInfo::exists(path)) refuse(QStringLiteral("No file %1.").arg(path));
        db.open(path, mode);
        store = std::make_unique<RecordStore>(db, productionTableDefinitions(), true);
    }
    SqliteDatabase db;
    std::unique_ptr<RecordStore> store;
};

void signedIn(CliContext& context, const QString& server, const ServiceReply& reply) {
    if (!reply.succeeded()) refuse(QStringLiteral("System Account: %1").arg(reply.failureMessage()));
    SecretsFile{server, reply.field(1).toLower(), reply.field(2)}.save(context.secretsPath());
    print({{QStringLiteral("accountUUID"), reply.field(1).toLower()}});
}

}  // namespace

int account(CliContext& context, const CliArguments& arguments) {
    const QString action = arguments.positional(0, QStringLiteral("create|login"));
    const QString server = arguments.requiredOption(QStringLiteral("server"));
    const QString login = arguments.requiredOption(QStringLiteral("login"));
    if (context.secretsPath().isEmpty()) refuse(QStringLiteral("Give the account with --secrets-file FILE."));
    QString error;
    if (!ServiceClient::isAllowedUrl(QUrl(server), error)) refuse(error);
    const QString password = stdinLine();
    if (login.size() < 4) refuse(QStringLiteral("The Username cannot be blank and must be at least four characters."));
    if (password.size() < 6) refuse(QStringLiteral("The Password cannot be blank and must be at least six characters."));
    ServiceClient client{QUrl(server)};
    if (action == QLatin1String("login")) {
        signedIn(context, server, client.call(service_methods::kValidateLogin, {login, password}));
        return 0;
    }
    if (action != QLatin1String("create")) throw UsageError(QStringLiteral("account create|login"));
    const QString secretWord = stdinLine();
    const QStringList values{login,
                             password,
                             arguments.requiredOption(QStringLiteral("first")),
                             arguments.requiredOption(QStringLiteral("last")),
                             arguments.requiredOption(QStringLiteral("phone")),
                             arguments.requiredOption(QStringLiteral("email")),
                             arguments.requiredOption(QStringLiteral("hint")),
                             secretWord};
    if (secretWord.isEmpty()) refuse(QStringLiteral("The secret word cannot be blank."));
    signedIn(context, server, client.call(service_methods::kAddAccount, values));
    return 0;
}

int share(CliContext& context, const CliArguments& arguments) {
    const SecretsFile secrets = SecretsFile::load(context.secretsPath());
    ServiceClient client(QUrl(arguments.option(QStringLiteral("server"), secrets.serviceUrl)), secrets.deviceToken);
    OpenProduction production(arguments.positional(0, QStringLiteral("FILE")));
    try {
        const auto published = DataSharingSync(client, production.db, *production.store).publishProject(QDir::tempPath());
        print({{QStringLiteral("productionUUID"), published.productionUUID},
               {QStringLiteral("lastBatchID"), published.lastBatchID}});
    } catch (const SyncFailure& failure) {
        refuse(failure.message());
    }
    return 0;
}

int download(CliContext& context, const CliArguments& arguments) {
    const SecretsFile secrets = SecretsFile::load(context.secretsPath());
    ServiceClient client(QUrl(secrets.serviceUrl), secrets.deviceToken);
    try {
        const auto downloaded = DataSharingSync::downloadProject(client, arguments.positional(0, QStringLiteral("PRODUCTION_UUID")),
                                                                 arguments.positional(1, QStringLiteral("FILE")));
        print({{QStringLiteral("productionUUID"), downloaded.productionUUID},
               {QStringLiteral("lastBatchID"), downloaded.lastBatchID}});
    } catch (const SyncFailure& failure) {
        refuse(failure.message());
    }
    return 0;
}

int sync(CliContext& context, const CliArguments& arguments) {
    const SecretsFile secrets = SecretsFile::load(context.secretsPath());
    ServiceClient client(QUrl(secrets.serviceUrl), secrets.deviceToken);
    OpenProduction production(arguments.positional(0, QStringLiteral("FILE")));
    try {
        const auto synced = DataSharingSync(client, production.db, *production.store).uploadAndDownload();
        print({{QStringLiteral("uploaded"), synced.uploaded},
               {QStringLiteral("applied"), synced.applied},
               {QStringLiteral("lastBatchID"), synced.lastBatchID}});
    } catch (const SyncFailure& failure) {
        refuse(failure.message());
    }
    return 0;
}

int digest(CliContext&, const CliArguments& arguments) {
    OpenProduction production(arguments.positional(0, QStringLiteral("FILE")), SqliteDatabase::OpenMode::ReadOnly);
    QTextStream(stdout) << ProductionDigest::compute(production.db).toJson();
    return 0;
}

}  // namespace kestrix::cli
