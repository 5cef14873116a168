/*
 * Makes the demo file at a building path beside the target, imports a script as its first revision
 * and runs the generator on it. Only after that does it move the file over the target. Any failure
 * after creation closes the database and deletes the building file before the error leaves.
 * importScript waits for the asynchronous import by running a local event loop until
 * importFinished arrives.
 */
#include "shots/demo/DemoProductionBuilder.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

#include "app/AppController.h"
#include "app/Document.h"
#include "model/FileReplacement.h"
#include "script/import/ImportResult.h"
#include "script/import/ScriptImportController.h"

namespace kestrix {

namespace {

std::runtime_error failure(const QString& reason) { return std::runtime_error(reason.toStdString()); }

}  // namespace

DemoSummary DemoProductionBuilder::build(Document& document, const QString& path, const QString& title,
                                         const QString& scriptPath, const DemoOptions& options,
                                         const DemoProductionGenerator::Progress& progress) {
    // A blank or whitespace-only title is refused before any file is made.
    if (title.trimmed().isEmpty()) throw failure(QStringLiteral("The demo production needs a title."));
    // The whole production is made beside the target and moves over it only
    // when every day is logged: a failure or an interruption leaves the target
    // as it was.
    const QString building = FileReplacement::buildingPathFor(path);
    if (document.createAt(building, AppController::Feature, false, title) != Document::Status::Opened)
        throw failure(QStringLiteral("The demo production could not be created."));
    DemoSummary summary;
    try {
        importScript(document, scriptPath.isEmpty() ? kBundledScript : scriptPath);
        summary = DemoProductionGenerator(*document.currentProduction()).generate(options, progress);
    } catch (...) {
        document.closeCurrentProductionDatabase();
        QFile::remove(building);
        throw;
    }
    // An empty reason means the move succeeded.
    const QString moveFailure = document.moveFileTo(path);
    if (!moveFailure.isEmpty()) {
        document.closeCurrentProductionDatabase();
        QFile::remove(building);
        throw failure(QStringLiteral("The demo production could not be saved as “%1”: %2")
                          .arg(QFileInfo(path).fileName(), moveFailure));
    }
    return summary;
}

void DemoProductionBuilder::importScript(Document& document, const QString& scriptPath) {
    ScriptImportController controller(document, app_.defaults(), app_.ui());
    const ScriptReadResult read = ScriptImportController::readScript(scriptPath, {});
    if (controller.reportReadFailure(scriptPath, read)) throw failure(QStringLiteral("The script could not be read."));
    const Record revision = controller.emptyRevision(QStringLiteral("WHITE"));
    ImportResult result;
    QEventLoop loop;
    // The handler is connected before the import starts; it stores the result and ends loop.exec
    // below.
    QObject::connect(&controller, &ScriptImportController::importFinished, &loop, [&](const ImportResult& finished) {
        result = finished;
        loop.quit();
    });
    if (!controller.startImport(read.script, revision.uuid())) throw failure(QStringLiteral("An import is running."));
    loop.exec();
    // An import that finishes but fails surfaces its own reason.
    if (!result.succeeded) throw failure(result.failureReason);
}

}  // namespace kestrix
