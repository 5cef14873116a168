#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "model/Record.h"

namespace kestrix {

// What an import reports when it ends: the current scenes the new script no
// longer has, the characters after and before it and the scenes it did not
// replace because they have been lined.
struct ImportResult {
    bool succeeded = false;
    // Why nothing was stored, when the import failed.
    QString failureReason;
    // The import was stopped (ImportRequest::isCancelled); nothing was stored.
    bool cancelled = false;

    QList<Record> scenesNotInScript;
    QList<Record> allCharacters;
    QList<Record> startedWithCharacters;
    QStringList skippedScenes;

    // Scenes written or refreshed by the import.
    int processedSceneCount = 0;
    bool firstImport = false;
    int productionType = 0;
    QString episodeUUID;

    // The characters the import created, in the order of allCharacters.
    QList<Record> newCharacters() const;
    QStringList newCharacterNames() const;
    QStringList sceneNumbersNotInScript() const;
};

}  // namespace kestrix
