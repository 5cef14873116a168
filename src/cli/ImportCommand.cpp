/*
 * Runs a script import from the command line against an opened document. The script file is read
 * before anything is written, and a read failure stops the command. A safety copy is then made,
 * named after the revision the import will fill. The import itself runs asynchronously in the
 * controller, and this code waits for it on a local event loop. Ctrl+C is checked between these
 * steps, and the controller polls the same flag during the import. On success a JSON summary is
 * printed to stdout.
 */
#include "ImportCommand.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "CliArguments.h"
#include "CliContext.h"
#include "InterruptCatcher.h"
#include "ShootDayArgument.h"
#include "app/Document.h"
#include "model/Production.h"
#include "script/import/ImportResult.h"
#include "script/import/ScriptImportController.h"
#include "script/import/ScriptQueries.h"
#include "script/revisions/ScriptRevisions.h"
#include "ui/UserInterface.h"

namespace kestrix::cli {

namespace {

// --start-page is optional and, when given, must be 1 or more. The password option is passed
// through as given.
ScriptReadOptions readOptions(const CliArguments& arguments) {
    ScriptReadOptions options;
    if (arguments.has(QStringLiteral("start-page"))) {
        options.startingPage = arguments.integer(QStringLiteral("start-page"));
        if (options.startingPage < 1) throw UsageError(QStringLiteral("--start-page must be greater than 0."));
    }
    options.password = arguments.option(QStringLiteral("password"));
    return options;
}

QString shootDayUUID(Document& document, const QString& title) {
    // A blank or whitespace-only --day yields an empty UUID, which is what setShootDayUUID
    // receives when no day was asked for.
    if (title.trimmed().isEmpty()) return {};
    return ShootDayArgument::stripBoardDayUUID(*document.currentProduction(), title);
}

// The title of the revision the import fills, for the safety copy's name: the
// last one while it is empty, else a new one. The import itself chooses (or
// makes) the revision inside its transaction.
QString revisionTitle(const ScriptRevisions& revisions, const QString& wanted) {
    // An explicit title is trimmed and uppercased, so " b " becomes "B".
    if (!wanted.trimmed().isEmpty()) return wanted.trimmed().toUpper();
    const std::optional<Record> last = revisions.last();
    if (last && !ScriptRevisions::isImported(*last)) return last->text(QStringLiteral("title"));
    // Counts every revision, so with three revisions and the last already imported the name is
    // "REVISION 4".
    return QStringLiteral("Revision %1").arg(revisions.all().size() + 1).toUpper();
}

ImportResult waitForImport(ScriptImportController& controller, const ParsedScript& script,
                           const QString& newRevisionTitle) {
    ImportResult result;
    // The loop runs until importFinished arrives. The lambda copies the finished result into the
    // local `result` before quitting, so the caller gets what the controller reported.
    QEventLoop loop;
    QObject::connect(&controller, &ScriptImportController::importFinished, &loop, [&](const ImportResult& finished) {
        result = finished;
        loop.quit();
    });
    // A false return means the controller refused to start because another import is in progress.
    if (!controller.startImport(script, QString(), newRevisionTitle))
        throw CommandFailed(QStringLiteral("An import is running."));
    loop.exec();
    return result;
}

QJsonArray jsonArray(const QStringList& texts) {
    return QJsonArray::fromStringList(texts);
}

void printResult(Document& document, const ImportResult& result) {
    // Counts the current scenes of the episode the result names, not only the scenes this import
    // touched.
    const int scenes = int(ScriptQueries(*document.currentProduction(), result.episodeUUID).currentScenes().size());
    const QJsonObject json{
        {QStringLiteral("scenes"), scenes},
        {QStringLiteral("notInScript"), jsonArray(result.sceneNumbersNotInScript())},
        {QStringLiteral("skipped"), jsonArray(result.skippedScenes)},
        {QStringLiteral("newCharacters"), jsonArray(result.newCharacterNames())},
    };
    QTextStream(stdout) << QJsonDocument(json).toJson(QJsonDocument::Indented);
}

// Called between steps: after an interrupt it tells the user nothing was written and unwinds the
// command by throwing.
void stopWhenInterrupted(UserInterface& ui) {
    if (!InterruptCatcher::interrupted()) return;
    ui.alert(QStringLiteral("Import Script"), QStringLiteral("The import was cancelled; nothing was written."),
             {QStringLiteral("OK")});
    throw CommandFailed(QStringLiteral("cancelled"));
}

}  // namespace

int importScript(CliContext& context, const CliArguments& arguments) {
    // Lives for the whole command, so SIGINT only sets a flag until the function returns or throws
    // and the previous handling is restored.
    const InterruptCatcher interrupts;
    const QString file = arguments.positional(0, QStringLiteral("FILE"));
    const QString scriptPath = arguments.positional(1, QStringLiteral("SCRIPT"));
    const ScriptReadOptions options = readOptions(arguments);
    auto document = context.openDocument(file);
    ScriptImportController controller(*document, context.defaults(), context.ui());
    controller.setShootDayUUID(shootDayUUID(*document, arguments.option(QStringLiteral("day"))));

    // readScript is static and only reads, so a failure or a Ctrl+C here leaves the document
    // untouched.
    const ScriptReadResult read = ScriptImportController::readScript(scriptPath, options);
    // A true return means the read failed and the controller has reported it; the path is carried
    // in the exception.
    if (controller.reportReadFailure(scriptPath, read)) throw CommandFailed(scriptPath);
    stopWhenInterrupted(context.ui());

    const QString wantedTitle = arguments.option(QStringLiteral("revision"));
    // Revisions are those of the document's last selected episode, which decides the safety copy's
    // name.
    ScriptRevisions revisions(*document->currentProduction(), document->lastSelectedEpisodeUUID());
    const QString title = revisionTitle(revisions, wantedTitle);
    // The safety copy must exist before the import writes anything; if it cannot be made, the
    // command stops.
    if (!controller.makeSafetyCopy(title)) throw CommandFailed(title);
    stopWhenInterrupted(context.ui());

    // From here on the controller polls the interrupt flag itself instead of relying on the checks
    // between steps.
    controller.setCancelCheck(&InterruptCatcher::interrupted);
    // Passes the raw --revision text, not `title`, so an empty option lets the import choose or
    // create the revision.
    const ImportResult result = waitForImport(controller, read.script, wantedTitle);
    if (!result.succeeded) throw CommandFailed(result.failureReason);  // the controller told why
    printResult(*document, result);
    return 0;
}

}  // namespace kestrix::cli
