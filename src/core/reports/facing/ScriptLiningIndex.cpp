/*
 * Builds, for one report, the ordered script parts of an episode (or of all episodes) and, on
 * first request, the cameras whose lines fall on that script. The constructor reads the parts at
 * once and fills partOrder_. readCameras uses partOrder_ to drop line parts that start elsewhere
 * and to sort the rest. Cameras are cached in mutable members, so a const index shared by many
 * pages reads them once.
 */
#include "reports/facing/ScriptLiningIndex.h"

#include <algorithm>

#include "app/scenes/SceneQueries.h"
#include "model/Production.h"
#include "model/SqliteStatement.h"

namespace kestrix {

ScriptLiningIndex::ScriptLiningIndex(Production& production, const QString& episodeUUID) : production_(production) {
    readParts(episodeUUID);
}

void ScriptLiningIndex::readParts(const QString& episodeUUID) {
    SceneQueries queries(production_);
    const QList<Record> scenes =
        episodeUUID.isEmpty() ? queries.retainAllScenesCurrent() : queries.retainScenesCurrent(episodeUUID);
    // The order runs across scenes: parts A and B of the first scene and C of the second get 0, 1
    // and 2. Line parts are sorted by this order.
    int order = 0;
    for (const Record& scene : scenes)
        for (const Record& part : queries.retainScriptParts(scene.uuid())) {
            partOrder_.insert(part.uuid(), order);
            parts_ << ScriptPart{scene.uuid(), part, order++};
        }
}

const QList<ScriptLiningIndex::LinedCamera>& ScriptLiningIndex::cameras() const {
    // The flag is set after the read, so the reads run on the first call only. Later calls return
    // the cached list even if the store has since changed.
    if (!camerasRead_) readCameras();
    camerasRead_ = true;
    return cameras_;
}

// Every live line and part in one read each; a camera's parts are taken line
// by line in the order they were made, then sorted down the script.
void ScriptLiningIndex::readCameras() const {
    // Grouping in rowid order gives a camera's parts line by line in creation order before the
    // sort.
    QHash<QString, QList<Record>> partsByLine;
    for (const Record& part : production_.store().select(
             QStringLiteral("tblCameraLinePart"), QStringLiteral("DeletedFlag = 0"), {}, QStringLiteral("rowid")))
        partsByLine[part.text(QStringLiteral("cameraLineUUID"))] << part;
    QHash<QString, Record> liveCameras;
    for (const Record& camera :
         production_.store().select(QStringLiteral("tblCamera"), QStringLiteral("DeletedFlag = 0")))
        liveCameras.insert(camera.uuid(), camera);
    QHash<QString, Record> liveShots;
    for (const Record& shot : production_.store().select(QStringLiteral("tblShot"), QStringLiteral("DeletedFlag = 0")))
        liveShots.insert(shot.uuid(), shot);
    QHash<QString, QStringList> linesByCamera;
    for (const Record& line : production_.store().select(
             QStringLiteral("tblCameraLine"), QStringLiteral("DeletedFlag = 0"), {}, QStringLiteral("rowid")))
        linesByCamera[line.text(QStringLiteral("cameraUUID"))] << line.uuid();

    // The query only fixes the order of the cameras. DISTINCT keeps one row per camera, however
    // many lines or parts it has. All the data comes from the hashes above.
    SceneQueries(production_)
        .eachRow(
            QStringLiteral("SELECT DISTINCT c.cameraUUID FROM tblCamera c JOIN tblShot s ON s.shotUUID = c.shotUUID "
                           "JOIN tblCameraLine l ON l.cameraUUID = c.cameraUUID "
                           "JOIN tblCameraLinePart p ON p.cameraLineUUID = l.cameraLineUUID "
                           "JOIN tblStripBoardDay d ON d.stripBoardDayUUID = s.stripBoardDayUUID "
                           "WHERE c.DeletedFlag = 0 AND s.DeletedFlag = 0 AND l.DeletedFlag = 0 AND p.DeletedFlag = 0 "
                           "ORDER BY d.shootDate, s.shotOrder, c.rowid"),
            {}, [&](const SqliteStatement& row) {
                const auto camera = liveCameras.constFind(row.text(0));
                if (camera == liveCameras.constEnd()) return;
                const auto shot = liveShots.constFind(camera->text(QStringLiteral("shotUUID")));
                if (shot == liveShots.constEnd()) return;
                LinedCamera lined{*camera, *shot, {}};
                for (const QString& line : linesByCamera.value(camera->uuid()))
                    for (const Record& part : partsByLine.value(line)) {
                        const auto order = partOrder_.constFind(part.text(QStringLiteral("scriptPartUUIDStart")));
                        // A part that starts on a script part outside this index is dropped. A
                        // camera left with no parts is still listed.
                        if (order != partOrder_.constEnd())
                            lined.parts << PlacedPart{*order, part.real(QStringLiteral("scriptPartPercentage")), part};
                    }
                // Stable, so parts tied on order and percentage keep their creation order. For
                // example, (3, 40%) comes before (3, 70%), which comes before (5, 10%).
                std::stable_sort(lined.parts.begin(), lined.parts.end(), [](const PlacedPart& a, const PlacedPart& b) {
                    return a.order != b.order ? a.order < b.order : a.percentage < b.percentage;
                });
                cameras_ << std::move(lined);
            });
}

}  // namespace kestrix
