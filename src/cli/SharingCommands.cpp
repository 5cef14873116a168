/*
 * Carries out the account and sharing commands. Nearly every command first loads the account file,
 * builds a ServiceClient from its address and device token, opens the production file when one is
 * named, and hands these to the server helpers. Results go to stdout as indented JSON. A
 * SyncFailure from a helper becomes a CommandFailed through refuse, which also prints the message
 * on stderr. Only account writes the account file, through signedIn after a successful reply, and
 * only logout removes it; passwords and the secret word are read as lines from stdin.
 */
#include "SharingCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QUrl>

#include "SecretsFile.h"
#include "model/ProductionSchema.h"
#include "model/RecordStore.h"
#include "model/SqliteDatabase.h"
#include "server/AccountRequests.h"
#include "server/DataSharingParticipants.h"
#include "server/DataSharingReset.h"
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

// One static stream keeps its read buffer between calls: account reads the password from the first
// line and, for create, the secret word from the second.
QString stdinLine() {
    static QTextStream in(stdin);
    return in.readLine();
}

// An open production file with change logging, as the application edits it.
struct OpenProduction {
    explicit OpenProduction(const QString& path, SqliteDatabase::OpenMode mode = SqliteDatabase::OpenMode::ReadWrite) {
        // A missing path is refused before the database is opened.
        if (!QFileInfo::exists(path)) refuse(QStringLiteral("No file %1.").arg(path));
        db.open(path, mode);
        store = std::make_unique<RecordStore>(db, productionTableDefinitions(), true);
    }
    // db is declared before store, so the store, which is built over it, is destroyed first.
    SqliteDatabase db;
    std::unique_ptr<RecordStore> store;
};

// Always uses the address stored in the account file; only share accepts a --server override.
ServiceClient clientOf(const SecretsFile& secrets) { return ServiceClient(QUrl(secrets.serviceUrl), secrets.deviceToken); }

// On success, reply field 1 is the account UUID (lowercased) and field 2 the device token; they
// are saved together with the server given on the command line.
void signedIn(CliContext& context, const QString& server, const ServiceReply& reply) {
    if (!reply.succeeded()) refuse(QStringLiteral("System Account: %1").arg(reply.failureMessage()));
    SecretsFile{server, reply.field(1).toLower(), reply.field(2)}.save(context.secretsPath());
    print({{QStringLiteral("accountUUID"), reply.field(1).toLower()}});
}

}  // namespace

// The device token stops working at the service and the account file is removed.
int logout(CliContext& context) {
    // The service is told first; if it fails, refuse throws before the removal, so the account
    // file stays.
    const SecretsFile secrets = SecretsFile::load(context.secretsPath());
    ServiceClient client = clientOf(secrets);
    try {
        AccountRequests(client).logout();
    } catch (const SyncFailure& failure) {
        refuse(failure.message());
    }
    QFile::remove(context.secretsPath());
    print({{QStringLiteral("loggedOut"), true}});
    return 0;
}

int account(CliContext& context, const CliArguments& arguments) {
    const QString action = arguments.positional(0, QStringLiteral("create|login|logout"));
    // logout is handled before --server and --login are required, since it takes neither.
    if (action == QLatin1String("logout")) return logout(context);
    const QString server = arguments.requiredOption(QStringLiteral("server"));
    const QString login = arguments.requiredOption(QStringLiteral("login"));
    // Checked before the password is read, so no password is consumed for a command that cannot
    // save its result.
    if (context.secretsPath().isEmpty()) refuse(QStringLiteral("Give the account with --secrets-file FILE."));
    QString error;
    if (!ServiceClient::isAllowedUrl(QUrl(server), error)) refuse(error);
    const QString password = stdinLine();
    // A login of 3 characters, such as "abc", is refused; the password needs at least 6.
    if (login.size() < 4) refuse(QStringLiteral("The Username cannot be blank and must be at least four characters."));
    if (password.size() < 6) refuse(QStringLiteral("The Password cannot be blank and must be at least six characters."));
    ServiceClient client{QUrl(server)};
    if (action == QLatin1String("login")) {
        signedIn(context, server, client.call(service_methods::kValidateLogin, {login, password}));
        return 0;
    }
    // Any other action is reported only after the password line has been read.
    if (action != QLatin1String("create")) throw UsageError(QStringLiteral("account create|login|logout"));
    const QString secretWord = stdinLine();
    // The values are sent to kAddAccount in exactly this order, with the secret word last.
    const QStringList values{login,
                             password,
                             arguments.requiredOption(QStringLiteral("first")),
                             arguments.requiredOption(QStringLiteral("last")),
                             arguments.requiredOption(QStringLiteral("phone")),
                             arguments.requiredOption(QStringLiteral("email")),
                             arguments.requiredOption(QStringLiteral("hint")),
                             secretWord};
    // Missing options are reported by requiredOption above, before a blank secret word.
    if (secretWord.isEmpty()) refuse(QStringLiteral("The secret word cannot be blank."));
    signedIn(context, server, client.call(service_methods::kAddAccount, values));
    return 0;
}

int share(CliContext& context, const CliArguments& arguments) {
    const SecretsFile secrets = SecretsFile::load(context.secretsPath());
    // --server overrides the stored address for this call only; the account file is not changed.
    ServiceClient client(QUrl(arguments.option(QStringLiteral("server"), secrets.serviceUrl)), secrets.deviceToken);
    OpenProduction production(arguments.positional(0, QStringLiteral("FILE")));
    try {
        // The project is published with the system temporary folder as its working directory.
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
        // No production is opened here; the FILE argument is passed to downloadProject as the
        // target path.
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
        DataSharingSync sharing(client, production.db, *production.store);
        // With --check only the two indicators are fetched; nothing is uploaded or applied.
        if (arguments.has(QStringLiteral("check"))) {
            const auto indicators = sharing.checkForDataUpdates();
            print({{QStringLiteral("changesToUpload"), indicators.changesToUpload},
                   {QStringLiteral("changesToDownload"), indicators.changesToDownload}});
            return 0;
        }
        const auto synced = sharing.uploadAndDownload();
        print({{QStringLiteral("uploaded"), synced.uploaded},
               {QStringLiteral("applied"), synced.applied},
               {QStringLiteral("lastBatchID"), synced.lastBatchID}});
    } catch (const SyncFailure& failure) {
        refuse(failure.message());
    }
    return 0;
}

int projects(CliContext& context, const CliArguments&) {
    const SecretsFile secrets = SecretsFile::load(context.secretsPath());
    ServiceClient client = clientOf(secrets);
    QJsonArray list;
    try {
        for (const auto& project : AccountRequests(client).projects())
            list.append(QJsonObject{{QStringLiteral("productionUUID"), project.productionUUID},
                                    {QStringLiteral("title"), project.title},
                                    {QStringLiteral("isOwner"), project.isOwner},
                                    {QStringLiteral("publishedDate"), project.publishedDate}});
    } catch (const SyncFailure& failure) {
        refuse(failure.message());
    }
    // Prints a bare JSON array rather than an object; an account with no projects prints [].
    QTextStream(stdout) << QJsonDocument(list).toJson(QJsonDocument::Indented);
    return 0;
}

int invite(CliContext& context, const CliArguments& arguments) {
    const SecretsFile secrets = SecretsFile::load(context.secretsPath());
    ServiceClient client = clientOf(secrets);
    OpenProduction production(arguments.positional(0, QStringLiteral("FILE")));
    try {
        // The three options are read inside the try, so a missing one is a usage problem from
        // requiredOption, not a SyncFailure.
        const QString participant = DataSharingParticipants(client, *production.store)
                                        .inviteNewParticipant(arguments.requiredOption(QStringLiteral("first")),
                                                              arguments.requiredOption(QStringLiteral("last")),
                                                              arguments.requiredOption(QStringLiteral("email")));
        print({{QStringLiteral("participantUUID"), participant}});
    } catch (const SyncFailure& failure) {
        refuse(failure.message());
    }
    return 0;
}

int invitations(CliContext& context, const CliArguments& arguments) {
    const SecretsFile secrets = SecretsFile::load(context.secretsPath());
    ServiceClient client = clientOf(secrets);
    OpenProduction production(arguments.positional(0, QStringLiteral("FILE")));
    QJsonArray accepted;
    try {
        for (const auto& participant : DataSharingParticipants(client, *production.store).checkForAcceptedInvitations())
            accepted.append(QJsonObject{{QStringLiteral("participantUUID"), participant.participantUUID},
                                        {QStringLiteral("name"), participant.name},
                                        {QStringLiteral("accountUUID"), participant.accountUUID},
                                        {QStringLiteral("acceptedUtc"), participant.acceptedUtc}});
    } catch (const SyncFailure& failure) {
        refuse(failure.message());
    }
    // Prints an object whose accepted array is empty when no invitation was accepted.
    print({{QStringLiteral("accepted"), accepted}});
    return 0;
}

// --yes reset FILE --publication|--new-production
int reset(CliContext& context, const CliArguments& arguments) {
    const bool publication = arguments.has(QStringLiteral("publication"));
    const bool newProduction = arguments.has(QStringLiteral("new-production"));
    // Exactly one of the two flags is needed; both or neither is a usage error.
    if (publication == newProduction) throw UsageError(QStringLiteral("reset FILE --publication|--new-production"));
    OpenProduction production(arguments.positional(0, QStringLiteral("FILE")));
    const QString title = publication ? QStringLiteral("Reset for Publication") : QStringLiteral("Reset as New Production");
    const QString question = publication ? DataSharingReset::resetForPublicationQuestion()
                                         : QStringLiteral("Are you sure you want to reset the file as a new production? "
                                                          "It will no longer be shared.");
    // Any answer other than 1 counts as declining and nothing in the file is changed.
    if (context.ui().alert(title, question, {QStringLiteral("YES"), QStringLiteral("NO")}) != 1)
        refuse(QStringLiteral("%1: not reset (give --yes to answer YES).").arg(title));
    if (publication) {
        DataSharingReset::resetForPublication(production.db);
        print({{QStringLiteral("reset"), QStringLiteral("publication")}});
    } else {
        // Resetting as a new production returns the new production UUID, which is printed with the
        // result.
        print({{QStringLiteral("reset"), QStringLiteral("new-production")},
               {QStringLiteral("productionUUID"), DataSharingReset::resetAsNewProduction(production.db)}});
    }
    return 0;
}

int digest(CliContext&, const CliArguments& arguments) {
    // Opened read-only and without the account file: computing a digest needs no service.
    OpenProduction production(arguments.positional(0, QStringLiteral("FILE")), SqliteDatabase::OpenMode::ReadOnly);
    QTextStream(stdout) << ProductionDigest::compute(production.db).toJson();
    return 0;
}

}  // namespace kestrix::cli
