#include "shots/demo/DemoProductionBuilder.h"

#include <QEventLoop>

#include "app/AppController.h"
#include "app/Document.h"
#include "script/import/ImportResult.h"
#include "script/import/ScriptImportController.h"

namespace kestrix {

namespace {

std::runtime_error failure(const QString& reason) { return std::runtime_error(reason.toStdString()); }

}  // namespace

DemoSummary DemoProductionBuilder::build(Document& document, const QString& path, const QString& title,
                                         const QString& scriptPath, const DemoOptions& options,
                                         const DemoProductionGenerator::Progress& progress) {
    if (document.createAt(path, AppController::Feature, false) != Document::Status::Opened)
        throw failure(QStringLiteral("The demo production could not be created."));
    if (!document.endTitleEdit(title)) throw failure(QStringLiteral("The demo production needs a title."));
    importScript(document, scriptPath.isEmpty() ? kBundledScript : scriptPath);
    return DemoProductionGenerator(*document.currentProduction()).generate(options, progress);
}

void DemoProductionBuilder::importScript(Document& document, const QString& scriptPath) {
    ScriptImportController controller(document, app_.defaults(), app_.ui());
    const ScriptReadResult read = ScriptImportController::readScript(scriptPath, {});
    if (controller.reportReadFailure(scriptPath, read)) throw failure(QStringLiteral("The script could not be read."));
    const Record revision = controller.emptyRevision(QStringLiteral("WHITE"));
    ImportResult result;
    QEventLoop loop;
    QObject::connect(&controller, &ScriptImportController::importFinished, &loop, [&](const ImportResult& finished) {
        result = finished;
        loop.quit();
    });
    if (!controller.startImport(read.script, revision.uuid())) throw failure(QStringLiteral("An import is running."));
    loop.exec();
    if (!result.succeeded) throw failure(result.failureReason);
}

}  // namespace kestrix
