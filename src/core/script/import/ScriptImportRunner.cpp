/*
 * Runs one import at a time on the global thread pool: start() queues importOnOwnConnection behind
 * a shared QPromise that watcher_ watches, and onFinished() clears running_ and emits the result.
 * Status texts are emitted from the worker thread.
 */
#include "script/import/ScriptImportRunner.h"

#include <QPromise>
#include <QThreadPool>
#include <memory>

#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "script/import/ImportParsedScript.h"

namespace kestrix {

ScriptImportRunner::ScriptImportRunner(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFutureWatcher<ImportResult>::finished, this, &ScriptImportRunner::onFinished);
}

ScriptImportRunner::~ScriptImportRunner() {
    watcher_.waitForFinished();
}

bool ScriptImportRunner::start(const QString& productionPath, ImportRequest request) {
    if (running_) return false;
    running_ = true;
    auto promise = std::make_shared<QPromise<ImportResult>>();
    watcher_.setFuture(promise->future());
    promise->start();
    // The task captures this to emit status texts, which is why the destructor waits for it; the
    // request is moved into the task.
    QThreadPool::globalInstance()->start([this, promise, productionPath, request = std::move(request)] {
        promise->addResult(
            importOnOwnConnection(productionPath, request, [this](const QString& text) { emit statusMessage(text); }));
        promise->finish();
    });
    return true;
}

ImportResult ScriptImportRunner::importOnOwnConnection(const QString& productionPath, const ImportRequest& request,
                                                       const std::function<void(const QString&)>& status) {
    try {
        // A connection of its own, opened read-write on the file, with a Production loaded from
        // it; any exception becomes a failed result carrying its text.
        SqliteDatabase database;
        database.open(productionPath, SqliteDatabase::OpenMode::ReadWrite);
        Production production(database);
        if (!production.loadFromDatabase()) {
            ImportResult failed;
            failed.failureReason = QStringLiteral("The file holds no production.");
            return failed;
        }
        ImportResult result = ImportParsedScript(production, request, status).run();
        // The production's statements are finalized before the connection closes.
        production.finalizeAllProductionStatements();
        database.close();
        return result;
    } catch (const std::exception& error) {
        ImportResult failed;
        failed.failureReason = QString::fromUtf8(error.what());
        return failed;
    }
}

void ScriptImportRunner::onFinished() {
    running_ = false;
    const QFuture<ImportResult> future = watcher_.future();
    // A task that left no result yields a default ImportResult.
    emit finished(future.resultCount() > 0 ? future.result() : ImportResult{});
}

}  // namespace kestrix
