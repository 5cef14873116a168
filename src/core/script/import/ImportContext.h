#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "model/Record.h"
#include "script/import/ImportRequest.h"

namespace kestrix {

class Production;
class ScriptElementFormats;
class ScriptQueries;

// What the steps of one import share: the production and its queries, the
// revision being filled and the running state of the scene loop.
struct ImportContext {
    ImportContext(Production& production, ScriptQueries& queries, ScriptElementFormats& formats,
                  const ImportRequest& request, Record revision)
        : production(production), queries(queries), formats(formats), request(request), revision(std::move(revision)) {}

    Production& production;
    ScriptQueries& queries;
    ScriptElementFormats& formats;
    const ImportRequest& request;
    Record revision;
    int productionType = 0;
    bool firstImport = false;
    bool numberDialogue = false;
    // One delete group for everything the import removes.
    QString deleteGroupUUID;
    std::function<void(const QString&)> status;

    // The current scenes when the import started, in sort order.
    QList<Record> currentScenes;
    QList<Record> notInScript;
    QStringList skippedScenes;
    // Scene versions written or refreshed, in script order.
    QList<Record> processed;
    int sortCounter = 0;

    QString revisionUUID() const { return revision.uuid(); }
    void sendStatus(const QString& text) const {
        if (status) status(text);
    }
};

}  // namespace kestrix
