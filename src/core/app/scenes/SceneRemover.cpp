/*
 * Deletes a scene and the rows that depend on it through Production::deleteRecord, tagging each
 * deletion with the caller's delete group UUID. The rows in the five child tables go before the
 * scene itself, and deleteSceneWithVersions repeats this for each version of the scene's number.
 */
#include "app/scenes/SceneRemover.h"

#include "app/scenes/SceneQueries.h"
#include "model/Production.h"

namespace kestrix {

namespace {

// Tables whose rows are keyed by sceneUUID; adding a table here makes deleteScene remove its rows
// as well.
constexpr const char* kSceneChildren[] = {"tblScriptPart", "tblCharacterInScene", "tblSceneNote", "tblSceneCredited",
                                          "tblStripScene"};

}  // namespace

SceneRemover::SceneRemover(Production& production, const SceneQueries& queries)
    : production_(production), queries_(queries) {}

void SceneRemover::deleteScene(const Record& scene, const QString& deleteGroupUUID) {
    for (const char* table : kSceneChildren) deleteChildren(table, scene.uuid(), deleteGroupUUID);
    production_.deleteRecord(scene, deleteGroupUUID);
}

void SceneRemover::deleteSceneWithVersions(const Record& scene, const QString& episodeUUID,
                                           const QString& deleteGroupUUID) {
    deleteScene(scene, deleteGroupUUID);
    // Versions are looked up in the given episode, not through the scene's own episodeUUID, and
    // wish-list scenes of that number are not included.
    for (const Record& version :
         queries_.retainScenesForSceneNumber(scene.text(QStringLiteral("sceneNumber")), episodeUUID))
        deleteScene(version, deleteGroupUUID);
}

void SceneRemover::deleteChildren(const char* table, const QString& sceneUUID, const QString& deleteGroupUUID) {
    const QList<Record> children =
        production_.store().select(QString::fromLatin1(table), QStringLiteral("sceneUUID = ?"), {sceneUUID});
    for (const Record& child : children) production_.deleteRecord(child, deleteGroupUUID);
}

}  // namespace kestrix
