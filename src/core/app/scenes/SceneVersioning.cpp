/*
 * Creates and restores scene versions through Production writes, using SceneQueries to find the
 * versions of a scene number. revise marks the old record non-current and inserts a copy marked
 * current under the new revision. It then copies the old record's script parts and character links
 * onto the new UUID. makeCurrent logs the change in eighths, clears the current flag on the scene
 * number's versions in the episode and sets it on the chosen record. Callers wrap these calls in
 * their transaction.
 */
#include "app/scenes/SceneVersioning.h"

#include "app/scenes/ManualEighthsChangeLog.h"
#include "app/scenes/SceneQueries.h"
#include "model/Production.h"

namespace kestrix {

namespace {

const QString kCurrentVersionFlag = QStringLiteral("currentVersionFlag");

// A new record of the same table holding every value of `original` but its UUID.
Record copyOf(const Production& production, const Record& original) {
    // Column 0 is skipped so the copy keeps the UUID that newRecord gave it, while taking every
    // other value.
    Record copy = production.newRecord(original.tableName());
    const QStringList columns = original.columnNames();
    for (int i = 1; i < original.columnCount(); ++i) copy.setValue(columns[i], original.valueAt(i));
    return copy;
}

}  // namespace

SceneVersioning::SceneVersioning(Production& production, const SceneQueries& queries)
    : production_(production), queries_(queries) {}

Record SceneVersioning::revise(Record scene, const QString& revisionUUID) {
    // The original is saved with the flag at 0 before it is copied, so the copy inherits 0 and has
    // to be set back to 1.
    scene.setValue(kCurrentVersionFlag, 0);
    production_.save(scene);
    Record revised = copyOf(production_, scene);
    revised.setValue(kCurrentVersionFlag, 1);
    revised.setValue(QStringLiteral("scriptRevisionUUID"), revisionUUID);
    production_.insert(revised);
    // The children are copied only after the new scene is inserted, and each copy is repointed at
    // the new scene's UUID.
    copyChildren("tblScriptPart", scene.uuid(), revised.uuid());
    copyChildren("tblCharacterInScene", scene.uuid(), revised.uuid());
    return revised;
}

void SceneVersioning::copyChildren(const char* table, const QString& fromSceneUUID, const QString& toSceneUUID) {
    const QString tableName = QString::fromLatin1(table);
    // Script parts are read in page order so that their copies are inserted in page order.
    // Character links need no order.
    const bool ordered = tableName == QLatin1String("tblScriptPart");
    const QList<Record> children =
        production_.store().select(tableName, QStringLiteral("sceneUUID = ? AND DeletedFlag = 0"), {fromSceneUUID},
                                   ordered ? QStringLiteral("pageOrder") : QString());
    for (const Record& child : children) {
        Record copy = copyOf(production_, child);
        copy.setValue(QStringLiteral("sceneUUID"), toSceneUUID);
        production_.insert(copy);
    }
}

void SceneVersioning::makeCurrent(Record chosen, const QString& episodeUUID, const LogDay& day) {
    const QString sceneNumber = chosen.text(QStringLiteral("sceneNumber"));
    // The current version is read before retireSceneNumber runs, because retiring clears the flag
    // that finds it. A change is logged only when changeForMakingCurrent returns one.
    const std::optional<Record> current = queries_.currentVersionOfScene(sceneNumber, episodeUUID);
    if (auto change = ManualEighthsChangeLog::changeForMakingCurrent(current, chosen))
        ManualEighthsChangeLog(production_)
            .logManualChange(sceneNumber, *change, day, chosen.text(QStringLiteral("scriptRevisionUUID")));
    retireSceneNumber(sceneNumber, episodeUUID);
    // The flag is set after the retire loop, so that loop cannot clear it again.
    chosen.setValue(kCurrentVersionFlag, 1);
    production_.save(chosen);
}

void SceneVersioning::retireSceneNumber(const QString& sceneNumber, const QString& episodeUUID) {
    for (Record version : queries_.retainScenesForSceneNumber(sceneNumber, episodeUUID)) {
        // Versions that are already non-current are skipped, so only records that actually change
        // are saved.
        if (version.integer(kCurrentVersionFlag) == 0) continue;
        version.setValue(kCurrentVersionFlag, 0);
        production_.save(version);
    }
}

}  // namespace kestrix
