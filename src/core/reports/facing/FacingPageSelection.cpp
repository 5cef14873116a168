/*
 * Picks the scenes, clips and setups of one facing page by querying the production's database
 * directly. facingPageItems builds on scenesOnPage. It reads each scene's clips through the shared
 * marks, which cache clips per scene and record which setups have been listed. As a result, pages
 * selected with the same marks never list a setup twice. The page-list methods give the report
 * factory the script pages to print, trimmed, deduplicated and naturally sorted.
 */
#include "reports/facing/FacingPageSelection.h"

#include <algorithm>

#include "app/scenes/NaturalSceneNumberOrder.h"
#include "app/scenes/SceneQueries.h"
#include "model/Production.h"
#include "model/SqliteStatement.h"
#include "reports/clips/FaceSheetOrder.h"
#include "reports/clips/ReportClipQueries.h"
#include "reports/clips/SetupNumbering.h"

namespace kestrix {

namespace {

// Removes duplicates and the empty page numbers that cameras without line parts produce; the
// stable sort keeps first-seen order for pages the natural order ranks equal.
void sortPages(QStringList& pages) {
    pages.removeDuplicates();
    pages.removeAll(QString());
    std::stable_sort(pages.begin(), pages.end(), NaturalSceneNumberOrder::lessThan);
}

}  // namespace

FacingPageSelection::FacingPageSelection(Production& production, FacingPageMarks& marks)
    : production_(production), marks_(marks) {}

QList<Record> FacingPageSelection::scenesOnPage(const Request& request) const {
    SceneQueries queries(production_);
    // A named scene bypasses the page and day filters and returns just that scene, or nothing when
    // its UUID is not found.
    if (!request.sceneUUID.isEmpty()) {
        const auto scene = queries.getSceneForUUID(request.sceneUUID);
        return scene ? QList<Record>{*scene} : QList<Record>{};
    }
    // The current versions of the scenes are those of the latest script.
    const QList<Record> current = request.episodeUUID.isEmpty() ? queries.retainAllScenesCurrent()
                                                                : queries.retainScenesCurrent(request.episodeUUID);
    QSet<QString> onPage;
    queries.eachRow(QStringLiteral("SELECT DISTINCT sceneUUID FROM tblScriptPart WHERE TRIM(pageNumber) = ? AND "
                                   "DeletedFlag = 0"),
                    {request.scriptPage.trimmed()}, [&](const SqliteStatement& row) { onPage.insert(row.text(0)); });
    QSet<QString> shotToday;
    if (request.todaysShotsOnly)
        queries.eachRow(
            QStringLiteral("SELECT ss.sceneUUID FROM tblShotScene ss JOIN tblShot s ON s.shotUUID = ss.shotUUID "
                           "WHERE s.stripBoardDayUUID = ? AND s.DeletedFlag = 0 AND ss.DeletedFlag = 0"),
            {request.stripBoardDayUUID}, [&](const SqliteStatement& row) { shotToday.insert(row.text(0)); });
    QList<Record> scenes;
    // Walking the current scenes keeps their order and leaves out any scene on the page that is
    // not among them.
    for (const Record& scene : current)
        if (onPage.contains(scene.uuid()) && (!request.todaysShotsOnly || shotToday.contains(scene.uuid())))
            scenes << scene;
    return scenes;
}

QList<ReportClip> FacingPageSelection::facingPageItems(const Request& request, QList<Record>* scenesOut) {
    const QList<Record> scenes = scenesOnPage(request);
    if (scenesOut) *scenesOut = scenes;
    ReportClipQueries queries(production_);
    QSet<QString> seenClips;
    QList<ReportClip> clips;
    for (const Record& scene : scenes) {
        // Each scene's clips are queried once per marks object; later pages of the same scene
        // reuse the cached list.
        if (!marks_.clipsOfScene(scene.uuid()))
            marks_.keepClipsOfScene(scene.uuid(), queries.clipsOfScene(scene.uuid()));
        for (const ReportClip& clip : *marks_.clipsOfScene(scene.uuid())) {
            if (request.todaysShotsOnly &&
                clip.shot.text(QStringLiteral("stripBoardDayUUID")) != request.stripBoardDayUUID)
                continue;
            // A clip that belongs to two scenes on the page is kept once, by its clip UUID.
            if (seenClips.contains(clip.complete.clip.uuid())) continue;
            seenClips.insert(clip.complete.clip.uuid());
            clips << clip;
        }
    }
    // Sorting comes before numbering, so the numbering sees the clips in face-sheet order.
    FaceSheetOrder::sort(clips);
    SetupNumbering::assign(clips);

    // A setup (shot and camera) is listed where its line starts, once.
    QHash<QString, QString> startPage;
    QList<ReportClip> items;
    QSet<QString> listedHere;
    for (const ReportClip& clip : clips) {
        const QString key = clip.shotUUID() + QLatin1Char('|') + clip.cameraUUID;
        // The start page is looked up once per shot-and-camera pair and reused for the setup's
        // other clips.
        if (!startPage.contains(key)) startPage.insert(key, pageWhereLineStarts(clip.cameraUUID));
        if (startPage.value(key) != request.scriptPage.trimmed()) continue;
        // A setup marked by an earlier page is skipped. Once a setup is listed here, its further
        // clips still pass, because the marks are only written after the loop.
        if (!listedHere.contains(key) && marks_.isAddedToFacingPage(clip.shotUUID(), clip.cameraUUID)) continue;
        listedHere.insert(key);
        items << clip;
    }
    // Each key "S|C" splits back into shot S and camera C at the first pipe.
    for (const QString& key : listedHere)
        marks_.setAddedToFacingPage(key.section(QLatin1Char('|'), 0, 0), key.section(QLatin1Char('|'), 1, 1));
    return items;
}

QString FacingPageSelection::pageWhereLineStarts(const QString& cameraUUID) const {
    QString page;
    SceneQueries(production_)
        .eachRow(QStringLiteral("SELECT TRIM(sp.pageNumber) FROM tblCameraLinePart p "
                                "JOIN tblCameraLine l ON l.cameraLineUUID = p.cameraLineUUID "
                                "JOIN tblScriptPart sp ON sp.scriptPartUUID = p.scriptPartUUIDStart "
                                "JOIN tblScene s ON s.sceneUUID = sp.sceneUUID "
                                "WHERE l.cameraUUID = ? AND l.DeletedFlag = 0 AND p.DeletedFlag = 0 "
                                "ORDER BY s.sortOrder, sp.pageOrder, p.scriptPartPercentage LIMIT 1"),
                 {cameraUUID}, [&](const SqliteStatement& row) { page = row.text(0); });
    return page;
}

QStringList FacingPageSelection::linedPagesOfDay(const QString& stripBoardDayUUID) {
    QStringList pages;
    SceneQueries(production_)
        .eachRow(QStringLiteral("SELECT c.cameraUUID FROM tblCamera c JOIN tblShot s ON s.shotUUID = c.shotUUID "
                                "WHERE s.stripBoardDayUUID = ? AND s.DeletedFlag = 0 AND c.DeletedFlag = 0"),
                 {stripBoardDayUUID}, [&](const SqliteStatement& row) { pages << row.text(0); });
    for (QString& camera : pages) camera = pageWhereLineStarts(camera);
    sortPages(pages);
    return pages;
}

QStringList FacingPageSelection::scriptPagesOfDay(const QString& stripBoardDayUUID) const {
    QStringList pages;
    SceneQueries(production_)
        .eachRow(
            QStringLiteral(
                "SELECT DISTINCT TRIM(sp.pageNumber) FROM tblScriptPart sp "
                "JOIN tblShotScene ss ON ss.sceneUUID = sp.sceneUUID JOIN tblShot s ON s.shotUUID = ss.shotUUID "
                "WHERE s.stripBoardDayUUID = ? AND s.DeletedFlag = 0 AND ss.DeletedFlag = 0 AND sp.DeletedFlag = 0"),
            {stripBoardDayUUID}, [&](const SqliteStatement& row) { pages << row.text(0); });
    sortPages(pages);
    return pages;
}

QStringList FacingPageSelection::scriptPagesOfScene(const QString& sceneUUID) const {
    QStringList pages;
    SceneQueries(production_)
        .eachRow(QStringLiteral(
                     "SELECT DISTINCT TRIM(pageNumber) FROM tblScriptPart WHERE sceneUUID = ? AND DeletedFlag = 0"),
                 {sceneUUID}, [&](const SqliteStatement& row) { pages << row.text(0); });
    sortPages(pages);
    return pages;
}

}  // namespace kestrix
