#include "DemoCommand.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "CliArguments.h"
#include "CliContext.h"
#include "app/Document.h"
#include "script/import/ImportResult.h"
#include "script/import/ScriptImportController.h"
#include "shots/demo/DemoProductionGenerator.h"

namespace kestrix::cli {

namespace {

constexpr int kMostDays = 400;

DemoOptions optionsFrom(const CliArguments& arguments) {
    DemoOptions options;
    if (arguments.has(QStringLiteral("days"))) options.days = arguments.integer(QStringLiteral("days"));
    if (options.days < 1 || options.days > kMostDays)
        throw UsageError(QStringLiteral("--days must be from 1 to %1.").arg(kMostDays));
    if (arguments.has(QStringLiteral("seed"))) options.seed = quint32(arguments.integer(QStringLiteral("seed")));
    return options;
}

// The script the shoot follows, imported as the production's first revision.
void importScript(CliContext& context, Document& document, const QString& scriptPath) {
    ScriptImportController controller(document, context.defaults(), context.ui());
    const ScriptReadResult read = ScriptImportController::readScript(scriptPath, {});
    if (controller.reportReadFailure(scriptPath, read)) throw CommandFailed(scriptPath);
    const Record revision = controller.emptyRevision(QStringLiteral("WHITE"));
    ImportResult result;
    QEventLoop loop;
    QObject::connect(&controller, &ScriptImportController::importFinished, &loop, [&](const ImportResult& finished) {
        result = finished;
        loop.quit();
    });
    if (!controller.startImport(read.script, revision.uuid())) throw CommandFailed(QStringLiteral("An import is running."));
    loop.exec();
    if (!result.succeeded) throw CommandFailed(result.failureReason);
}

void printSummary(const DemoSummary& summary) {
    const QJsonObject json{
        {QStringLiteral("scenes"), summary.scenes}, {QStringLiteral("days"), summary.days},
        {QStringLiteral("setups"), summary.setups}, {QStringLiteral("takes"), summary.takes},
        {QStringLiteral("clips"), summary.clips},
    };
    QTextStream(stdout) << QJsonDocument(json).toJson(QJsonDocument::Indented);
}

}  // namespace

int demo(CliContext& context, const CliArguments& arguments) {
    const QString path = arguments.positional(0, QStringLiteral("FILE"));
    const DemoOptions options = optionsFrom(arguments);
    context.ensureSignedIn();
    Document document(context.app());
    if (document.createAt(path, AppController::Feature, false) != Document::Status::Opened)
        throw CommandFailed(context.ui().lastMessage());
    if (!document.endTitleEdit(arguments.option(QStringLiteral("title"), QStringLiteral("Harbour Lights"))))
        throw CommandFailed(context.ui().lastMessage());
    if (arguments.has(QStringLiteral("script"))) importScript(context, document, arguments.option(QStringLiteral("script")));
    QTextStream err(stderr);
    const DemoSummary summary = DemoProductionGenerator(*document.currentProduction())
                                    .generate(options, [&](int day, int days) {
                                        err << QStringLiteral("\rShooting day %1 of %2").arg(day).arg(days);
                                        if (day == days) err << Qt::endl;
                                        err.flush();
                                    });
    printSummary(summary);
    return 0;
}

}  // namespace kestrix::cli
