/*
 * Implements the commands that create a production file and describe an existing one. Both print
 * the same JSON description built from the production's title, type, UUID, episode numbers,
 * participant names and the count of scheduling tables. Creating checks every option and the
 * target path before signing in, then builds a Document and asks it to create the file. Reading a
 * description opens the file for reading only.
 */
#include "ProductionCommands.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "CliArguments.h"
#include "CliContext.h"
#include "NewProductionTarget.h"
#include "app/Document.h"
#include "model/Production.h"
#include "model/SchedulingDatabaseTables.h"

namespace kestrix::cli {

namespace {

QJsonObject describe(Document& document) {
    Production& production = *document.currentProduction();
    QJsonArray episodes;
    // Episodes are listed by their number text, in the order production.episodes() gives them.
    for (const Record& episode : production.episodes()) episodes.append(episode.text(QStringLiteral("episodeNumber")));
    QJsonArray participants;
    // First and last name are joined by a space and then trimmed, so a participant with only a
    // last name "Smith" gives "Smith" with no leading space.
    for (const Record& participant : production.participants())
        participants.append(QStringList{participant.text(QStringLiteral("firstName")),
                                        participant.text(QStringLiteral("lastName"))}
                                .join(QLatin1Char(' '))
                                .trimmed());
    return QJsonObject{
        {QStringLiteral("title"), production.title()},
        {QStringLiteral("productionType"), production.productionType()},
        {QStringLiteral("productionTypeName"),
         production.productionType() == AppController::Episodic ? QStringLiteral("episodic") : QStringLiteral("feature")},
        {QStringLiteral("productionUUID"), production.productionUUID()},
        {QStringLiteral("episodes"), episodes},
        {QStringLiteral("participants"), participants},
        {QStringLiteral("tables"), int(SchedulingDatabaseTables::tablesList().size())},
    };
}

void printJson(const QJsonObject& object) {
    QTextStream(stdout) << QJsonDocument(object).toJson(QJsonDocument::Indented);
}

}  // namespace

// Usage errors in --type and --title are raised before the target path is checked or the user is
// signed in, so a mistyped command touches nothing.
int newProduction(CliContext& context, const CliArguments& arguments) {
    const QString path = arguments.positional(0, QStringLiteral("FILE"));
    const QString type = arguments.option(QStringLiteral("type"), QStringLiteral("feature"));
    if (type != QStringLiteral("feature") && type != QStringLiteral("episodic"))
        throw UsageError(QStringLiteral("--type must be feature or episodic."));
    // An absent --title gives an empty title to createAt. A --title that is given but blank, such
    // as "  ", is refused.
    const QString title = arguments.has(QStringLiteral("title")) ? arguments.option(QStringLiteral("title")) : QString();
    if (arguments.has(QStringLiteral("title")) && title.trimmed().isEmpty())
        throw UsageError(QStringLiteral("--title must not be empty."));
    NewProductionTarget::check(context, path);
    context.ensureSignedIn();
    Document document(context.app());
    const int productionType = type == QStringLiteral("episodic") ? AppController::Episodic : AppController::Feature;
    // Any status other than Opened fails the command with the last message the user interface
    // showed.
    if (document.createAt(path, productionType, false, title) != Document::Status::Opened)
        throw CommandFailed(context.ui().lastMessage());
    printJson(describe(document));
    return 0;
}

int productionInfo(CliContext& context, const CliArguments& arguments) {
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")), Document::Access::Read);
    printJson(describe(*document));
    return 0;
}

}  // namespace kestrix::cli
