#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include "script/import/ImportRequest.h"
#include "script/import/ImportResult.h"

namespace kestrix {

// Runs one import at a time on a worker thread, through a database
// connection of its own to the production file. Status texts and the result
// arrive on the runner's thread as queued signals.
class ScriptImportRunner : public QObject {
    Q_OBJECT
public:
    explicit ScriptImportRunner(QObject* parent = nullptr);
    // Waits for a running import to end.
    ~ScriptImportRunner() override;

    bool isRunning() const { return running_; }
    // False, and nothing starts, while an import runs.
    bool start(const QString& productionPath, ImportRequest request);

    // The import itself, on the calling thread: opens the file, imports and
    // closes it again.
    static ImportResult importOnOwnConnection(const QString& productionPath, const ImportRequest& request,
                                              const std::function<void(const QString&)>& status);

signals:
    void statusMessage(const QString& text);
    void finished(const kestrix::ImportResult& result);

private:
    void onFinished();

    QFutureWatcher<ImportResult> watcher_;
    bool running_ = false;
};

}  // namespace kestrix
