/*
 * Turns scene records into SceneSummary values, one per record and in the input's order. Stored
 * fields are copied as they are. The int/ext, location and day/night UUIDs are resolved to titles
 * through a SceneLookups built afresh for each summarize call. Each scene's characters come from a
 * separate query per scene, joined to the character table for their names.
 */
#include "app/scenes/SceneSummaries.h"

#include "app/scenes/SceneLookups.h"
#include "app/scenes/SceneQueries.h"
#include "model/SqliteStatement.h"

namespace kestrix {

SceneSummaries::SceneSummaries(const SceneQueries& queries) : queries_(queries) {}

QList<SceneSummary> SceneSummaries::summarize(const QList<Record>& scenes) const {
    // Built for each call, so the titles reflect the tables at the moment of summarizing.
    const SceneLookups lookups(queries_);
    QList<SceneSummary> summaries;
    for (const Record& scene : scenes) {
        SceneSummary summary;
        summary.sceneUUID = scene.uuid();
        summary.sceneNumber = scene.text(QStringLiteral("sceneNumber"));
        summary.sceneHeading = scene.text(QStringLiteral("sceneHeading"));
        summary.scriptPageNumber = scene.text(QStringLiteral("scriptPageNumber"));
        summary.scriptedEighths = int(scene.integer(QStringLiteral("scriptedEighths")));
        summary.estimatedRunningTime = int(scene.integer(QStringLiteral("estimatedRunningTime")));
        // Any flag value other than exactly 1 counts as not included.
        summary.included = scene.integer(QStringLiteral("includedFlag")) == 1;
        summary.intExt = lookups.intExtTitle(scene.text(QStringLiteral("intExtUUID")));
        summary.location = lookups.sceneLocationTitle(scene.text(QStringLiteral("sceneLocationUUID")));
        summary.extension = scene.text(QStringLiteral("extension"));
        summary.dayNight = lookups.dayNightTitle(scene.text(QStringLiteral("dayNightUUID")));
        summary.characters = charactersOf(scene.uuid());
        summaries << summary;
    }
    return summaries;
}

QList<SceneCharacter> SceneSummaries::charactersOf(const QString& sceneUUID) const {
    QList<SceneCharacter> characters;
    // Deleted links and deleted characters are skipped. A character linked to the scene more than
    // once appears once per link, ordered by name and then by type.
    queries_.eachRow(QStringLiteral("SELECT c.characterName, cs.characterInSceneType FROM tblCharacterInScene cs "
                                    "JOIN tblCharacter c ON c.characterUUID = cs.characterUUID "
                                    "WHERE cs.sceneUUID = ? AND cs.DeletedFlag = 0 AND c.DeletedFlag = 0 "
                                    "ORDER BY c.characterName, cs.characterInSceneType"),
                     {sceneUUID}, [&](const SqliteStatement& row) {
                         characters << SceneCharacter{row.text(0), int(row.integer(1))};
                     });
    return characters;
}

// Type 1 and any value other than 2 or 3 read as "speaks".
QString SceneSummaries::inSceneTypeName(int inSceneType) {
    switch (inSceneType) {
        case 2:
            return QStringLiteral("off screen");
        case 3:
            return QStringLiteral("added");
        default:
            return QStringLiteral("speaks");
    }
}

}  // namespace kestrix
