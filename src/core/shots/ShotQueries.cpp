/*
 * Reads a setup's takes, clips, cameras, settings, scenes and rolls from the production's record
 * store and database. takeList does the most work: it loads a shot's takes, take camera settings,
 * clips, cameras and camera types with a few selects, joins them in memory by UUID, orders the
 * rows by take and numbers runs per take and camera. The other methods are single selects or small
 * queries; most append kLive to leave deleted rows out.
 */
#include "shots/ShotQueries.h"

#include <QHash>
#include <algorithm>

#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "model/SqliteDatabase.h"
#include "shots/InterruptedTakes.h"

namespace kestrix {

namespace {

// Starts with " AND" so it can follow a where clause that already has a condition.
const QString kLive = QStringLiteral(" AND DeletedFlag = 0");
// A subquery with one placeholder; kSettingsOfTakes nests it, so a single bound shot UUID fills
// both.
const QString kTakesOfShot = QStringLiteral("SELECT takeUUID FROM tblTake WHERE shotUUID = ? AND DeletedFlag = 0");
const QString kSettingsOfTakes =
    QStringLiteral("SELECT takeCameraSettingUUID FROM tblTakeCameraSetting WHERE DeletedFlag = 0 AND takeUUID IN (") +
    kTakesOfShot + QLatin1Char(')');

// QHash::insert replaces an earlier entry, so when two records share a UUID the later one is kept.
QHash<QString, Record> byUUID(const QList<Record>& records) {
    QHash<QString, Record> map;
    for (const Record& record : records) map.insert(record.uuid(), record);
    return map;
}

QString text(const Record& record, const char* column) { return record.text(QString::fromLatin1(column)); }

}  // namespace

// Rows are built in four steps: load, join by UUID, sort by take order, then number runs.
QList<CompleteClip> ShotQueries::takeList(const QString& shotUUID) const {
    RecordStore& store = production_.store();
    const QList<Record> takeRecords = takes(shotUUID);
    QHash<QString, int> takeIndex;
    // takeIndex gives each live take its place in the takeNumber, rowid order; it filters out
    // clips of other or deleted takes and drives the sort below.
    for (int i = 0; i < takeRecords.size(); ++i) takeIndex.insert(takeRecords[i].uuid(), i);
    const QHash<QString, Record> settings = byUUID(store.select(
        QStringLiteral("tblTakeCameraSetting"), QStringLiteral("takeUUID IN (") + kTakesOfShot + QLatin1Char(')') + kLive,
        {shotUUID}));
    // Clips come in rowid order so that later run numbers follow the order the clips were stored.
    const QList<Record> clips = store.select(QStringLiteral("tblClip"),
                                             QStringLiteral("takeCameraSettingUUID IN (") + kSettingsOfTakes +
                                                 QLatin1Char(')') + kLive,
                                             {shotUUID}, QStringLiteral("rowid"));
    QHash<QString, QString> cameraOfSetting;
    QHash<QString, Record> cameraRecords;
    // Settings are mapped to cameras only for cameras of this shot; a setting of any other camera
    // gives an empty camera UUID below.
    for (const Record& camera : cameras(shotUUID)) {
        cameraRecords.insert(camera.uuid(), camera);
        for (const Record& setting : store.select(QStringLiteral("tblCameraSetting"),
                                                  QStringLiteral("cameraUUID = ?") + kLive, {camera.uuid()}))
            cameraOfSetting.insert(setting.uuid(), camera.uuid());
    }
    QHash<QString, Record> types;
    for (const Record& type : cameraTypes()) types.insert(type.uuid(), type);
    const QString pickUpType = production_.record().text(QString::fromLatin1(keys::DefaultPickUpTakeTypeUUID));
    const InterruptedTakes interrupted(production_);

    QList<CompleteClip> rows;
    for (const Record& clip : clips) {
        const auto setting = settings.constFind(text(clip, "takeCameraSettingUUID"));
        // A clip whose setting is not live, or whose take is not a live take of this shot, is left
        // out.
        if (setting == settings.constEnd() || !takeIndex.contains(text(*setting, "takeUUID"))) continue;
        const Record& take = takeRecords[takeIndex.value(text(*setting, "takeUUID"))];
        const QString cameraUUID = cameraOfSetting.value(text(*setting, "cameraSettingUUID"));
        const auto camera = cameraRecords.constFind(cameraUUID);
        // Without a known camera the type is "" and the type lookup finds nothing, so the row's
        // camera title is "".
        const QString typeUUID = camera == cameraRecords.constEnd() ? QString() : text(*camera, "cameraTypeUUID");
        const auto type = types.constFind(typeUUID);
        // Aggregate order: take, take camera setting, clip, camera UUID, type UUID, camera title,
        // run (set again below), and pick-up, true only when a pick-up take type is set and the
        // take has it.
        CompleteClip row{take, *setting, clip, cameraUUID, typeUUID,
                         type == types.constEnd() ? QString() : text(*type, "title"), 1,
                         !pickUpType.isEmpty() && text(take, "takeTypeUUID") == pickUpType};
        row.interrupted = interrupted.isInterrupted(clip);
        rows << row;
    }
    // The stable sort keeps rowid order inside each take: clips stored as take 2, take 1, take 2
    // come out as take 1, take 2, take 2.
    std::stable_sort(rows.begin(), rows.end(), [&](const CompleteClip& a, const CompleteClip& b) {
        return takeIndex.value(a.takeUUID()) < takeIndex.value(b.takeUUID());
    });
    QHash<QString, int> runs;
    // Runs count per take and camera in the sorted order, so the second clip of take 2 on one
    // camera gets run 2; clips with no camera share the key of an empty camera UUID.
    for (CompleteClip& row : rows) row.run = ++runs[row.takeUUID() + QLatin1Char('|') + row.cameraUUID];
    return rows;
}

// Cameras are ordered by their type's sortOrder, ties in rowid order; a camera whose type is
// missing or deleted gets -1 and comes first.
QList<Record> ShotQueries::cameras(const QString& shotUUID) const {
    QList<Record> found = production_.store().select(QStringLiteral("tblCamera"), QStringLiteral("shotUUID = ?") + kLive,
                                                     {shotUUID}, QStringLiteral("rowid"));
    QHash<QString, int> order;
    for (const Record& type : cameraTypes()) order.insert(type.uuid(), int(type.integer(QStringLiteral("sortOrder"))));
    std::stable_sort(found.begin(), found.end(), [&](const Record& a, const Record& b) {
        return order.value(text(a, "cameraTypeUUID"), -1) < order.value(text(b, "cameraTypeUUID"), -1);
    });
    return found;
}

// The newest setting not yet used by a take (made for the next take) or used
// by the camera's latest take; a copy made for an earlier take never is.
std::optional<Record> ShotQueries::currentCameraSetting(const QString& cameraUUID) const {
    // Keeps settings not yet linked to any live take, and settings linked to a take whose number
    // is the highest among the camera's live takes; the camera UUID is bound twice for the two
    // placeholders, and the newest by rowid wins.
    QList<Record> found = production_.store().select(
        QStringLiteral("tblCameraSetting"),
        QStringLiteral("cameraUUID = ? AND DeletedFlag = 0 AND ("
                       "NOT EXISTS (SELECT 1 FROM tblTakeCameraSetting l WHERE l.cameraSettingUUID = "
                       "tblCameraSetting.cameraSettingUUID AND l.DeletedFlag = 0) OR "
                       "EXISTS (SELECT 1 FROM tblTakeCameraSetting l JOIN tblTake t ON t.takeUUID = l.takeUUID "
                       "WHERE l.cameraSettingUUID = tblCameraSetting.cameraSettingUUID AND l.DeletedFlag = 0 "
                       "AND t.takeNumber = (SELECT MAX(t2.takeNumber) FROM tblTake t2 JOIN tblTakeCameraSetting l2 "
                       "ON l2.takeUUID = t2.takeUUID JOIN tblCameraSetting s2 ON s2.cameraSettingUUID = "
                       "l2.cameraSettingUUID WHERE s2.cameraUUID = ? AND t2.DeletedFlag = 0 AND l2.DeletedFlag = 0)))"),
        {cameraUUID, cameraUUID}, QStringLiteral("rowid DESC LIMIT 1"));
    // When no setting qualifies, the newest live setting of the camera is used.
    if (found.isEmpty())
        found = production_.store().select(QStringLiteral("tblCameraSetting"), QStringLiteral("cameraUUID = ?") + kLive,
                                           {cameraUUID}, QStringLiteral("rowid DESC LIMIT 1"));
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

QList<Record> ShotQueries::takes(const QString& shotUUID) const {
    // Takes come by take number, and by rowid when numbers repeat.
    return production_.store().select(QStringLiteral("tblTake"), QStringLiteral("shotUUID = ?") + kLive, {shotUUID},
                                      QStringLiteral("takeNumber, rowid"));
}

std::optional<Record> ShotQueries::takeOfClip(const QString& clipUUID) const {
    // The take is found through the clip's take camera setting; none when no take matches.
    const QList<Record> found = production_.store().select(
        QStringLiteral("tblTake"),
        QStringLiteral("takeUUID IN (SELECT tcs.takeUUID FROM tblTakeCameraSetting tcs JOIN tblClip c ON "
                       "c.takeCameraSettingUUID = tcs.takeCameraSettingUUID WHERE c.clipUUID = ?)"),
        {clipUUID});
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

QList<Record> ShotQueries::shotScenes(const QString& shotUUID) const {
    return production_.store().select(QStringLiteral("tblShotScene"), QStringLiteral("shotUUID = ?") + kLive,
                                      {shotUUID}, QStringLiteral("shotOrder, rowid"));
}

QList<Record> ShotQueries::scenesInShot(const QString& shotUUID) const {
    QList<Record> scenes;
    // Scenes follow the links' shotOrder; a link whose scene is not returned by get is skipped.
    for (const Record& link : shotScenes(shotUUID))
        if (std::optional<Record> scene = production_.get(QStringLiteral("tblScene"), text(link, "sceneUUID")))
            scenes << *scene;
    return scenes;
}

std::optional<Record> ShotQueries::currentSceneForNumber(const QString& episodeUUID,
                                                        const QString& sceneNumber) const {
    // The scene number matches ignoring case and surrounding spaces, among current, included,
    // non-wish-list scenes; the first by sortOrder wins when several match.
    const QList<Record> found = production_.store().select(
        QStringLiteral("tblScene"),
        QStringLiteral("episodeUUID = ? AND upper(trim(sceneNumber)) = upper(trim(?)) AND currentVersionFlag = 1 "
                       "AND wishListFlag = 0 AND includedFlag = 1") +
            kLive,
        {episodeUUID, sceneNumber}, QStringLiteral("sortOrder"));
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

bool ShotQueries::sceneHasScriptParts(const QString& sceneUUID) const {
    return production_.store().count(QStringLiteral("tblScriptPart"), QStringLiteral("sceneUUID = ?") + kLive,
                                     {sceneUUID}) > 0;
}

QList<Record> ShotQueries::cameraLineParts(const QString& shotUUID) const {
    // kLive follows the subquery, so it filters the camera line parts themselves.
    return production_.store().select(
        QStringLiteral("tblCameraLinePart"),
        QStringLiteral("cameraLineUUID IN (SELECT l.cameraLineUUID FROM tblCameraLine l JOIN tblCamera c ON "
                       "c.cameraUUID = l.cameraUUID WHERE c.shotUUID = ?)") +
            kLive,
        {shotUUID});
}

// Unlike clipsOfDay, an empty shot type here matches only shots whose type is empty.
QList<Record> ShotQueries::shotsOfDay(const QString& stripBoardDayUUID, const QString& shotType) const {
    return production_.store().select(QStringLiteral("tblShot"),
                                      QStringLiteral("stripBoardDayUUID = ? AND shotType = ?") + kLive,
                                      {stripBoardDayUUID, shotType}, QStringLiteral("shotOrder, rowid"));
}

int ShotQueries::nextShotOrder(const QString& stripBoardDayUUID) const {
    SqliteStatement& query = production_.database().statement(
        QStringLiteral("SELECT MAX(shotOrder) FROM tblShot WHERE stripBoardDayUUID = ? AND DeletedFlag = 0"));
    query.bindAll({stripBoardDayUUID});
    // No row gives 0, so the day's first shot order is 1; otherwise one more than the highest live
    // shotOrder.
    const int highest = query.step() ? int(query.integer(0)) : 0;
    query.reset();
    return highest + 1;
}

QList<Record> ShotQueries::cameraTypes() const {
    // Ordered by sortOrder, then title.
    return production_.store().select(QStringLiteral("tblCameraType"), QStringLiteral("DeletedFlag = 0"), {},
                                      QStringLiteral("sortOrder, title"));
}

int ShotQueries::maxClipNumberForCameraType(const QString& cameraTypeUUID) const {
    // Counts clips on every camera of the type across the whole file; SQLite's CAST reads a
    // leading number, so "7", "12A" and "B3" read as 7, 12 and 0, and the highest is 12.
    SqliteStatement& query = production_.database().statement(QStringLiteral(
        "SELECT MAX(CAST(c.clipNumber AS INTEGER)) FROM tblCamera cam "
        "JOIN tblCameraSetting cs ON cs.cameraUUID = cam.cameraUUID "
        "JOIN tblTakeCameraSetting tcs ON tcs.cameraSettingUUID = cs.cameraSettingUUID "
        "JOIN tblClip c ON c.takeCameraSettingUUID = tcs.takeCameraSettingUUID "
        "WHERE cam.cameraTypeUUID = ? AND c.clipNumber <> '' AND c.DeletedFlag = 0"));
    query.bindAll({cameraTypeUUID});
    const int highest = query.step() ? int(query.integer(0)) : 0;
    query.reset();
    // A negative highest is raised to 0.
    return std::max(highest, 0);
}

QString ShotQueries::lastCameraRollForCameraType(const QString& cameraTypeUUID) const {
    const QList<Record> found =
        production_.store().select(QStringLiteral("tblCameraRoll"), QStringLiteral("cameraTypeUUID = ?") + kLive,
                                   {cameraTypeUUID}, QStringLiteral("rowid DESC LIMIT 1"));
    return found.isEmpty() ? QString() : found.first().uuid();
}

std::optional<Record> ShotQueries::cameraRollForRollNumber(const QString& cameraTypeUUID,
                                                           const QString& rollNumber) const {
    // Roll numbers match ignoring case and surrounding spaces; when several match, the first one
    // found is returned.
    const QList<Record> found = production_.store().select(
        QStringLiteral("tblCameraRoll"),
        QStringLiteral("cameraTypeUUID = ? AND upper(trim(rollNumber)) = upper(trim(?))") + kLive,
        {cameraTypeUUID, rollNumber});
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

}  // namespace kestrix
