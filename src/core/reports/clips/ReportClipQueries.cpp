/*
 * Builds ReportClip lists for a shoot day, scene, episode or camera roll. Each query selects the
 * live shots in order of shot order and row. clipsOfShots turns each shot's complete clips into
 * ReportClips, with their settings and lookups resolved to titles, then sorts them in face-sheet
 * order and numbers the setups. Day records, day units and looked-up titles are cached in this
 * instance, so repeated lookups hit the store once per instance.
 */
#include "reports/clips/ReportClipQueries.h"

#include "model/Production.h"
#include "reports/clips/FaceSheetOrder.h"
#include "reports/clips/SetupNumbering.h"
#include "shots/ShotQueries.h"

namespace kestrix {

namespace {

const QString kLive = QStringLiteral(" AND DeletedFlag = 0");

}  // namespace

ReportClipQueries::ReportClipQueries(Production& production) : production_(production) {}

QList<ReportClip> ReportClipQueries::clipsOfDay(const QString& stripBoardDayUUID) {
    return clipsOfShots(production_.store().select(QStringLiteral("tblShot"), QStringLiteral("stripBoardDayUUID = ?") + kLive,
                                                   {stripBoardDayUUID}, QStringLiteral("shotOrder, rowid")));
}

QList<ReportClip> ReportClipQueries::clipsOfScene(const QString& sceneUUID) {
    return clipsOfShots(production_.store().select(
        QStringLiteral("tblShot"),
        QStringLiteral("shotUUID IN (SELECT shotUUID FROM tblShotScene WHERE sceneUUID = ? AND DeletedFlag = 0)") + kLive,
        {sceneUUID}, QStringLiteral("shotOrder, rowid")));
}

QList<ReportClip> ReportClipQueries::clipsOfEpisode(const QString& episodeUUID) {
    return clipsOfShots(production_.store().select(
        QStringLiteral("tblShot"),
        QStringLiteral("shotUUID IN (SELECT ss.shotUUID FROM tblShotScene ss JOIN tblScene s ON s.sceneUUID = ss.sceneUUID "
                       "WHERE s.episodeUUID = ? AND ss.DeletedFlag = 0)") + kLive,
        {episodeUUID}, QStringLiteral("shotOrder, rowid")));
}

QList<ReportClip> ReportClipQueries::clipsOfCameraRoll(const QString& cameraRollUUID) {
    // An empty roll UUID matches every shot with any live clip, and the parameter list is left
    // empty to match.
    const QString anyRoll = cameraRollUUID.isEmpty() ? QStringLiteral("1 = 1") : QStringLiteral("c.cameraRollUUID = ?");
    return clipsOfShots(production_.store().select(
        QStringLiteral("tblShot"),
        QStringLiteral("shotUUID IN (SELECT t.shotUUID FROM tblClip c JOIN tblTakeCameraSetting tcs ON "
                       "tcs.takeCameraSettingUUID = c.takeCameraSettingUUID JOIN tblTake t ON t.takeUUID = tcs.takeUUID "
                       "WHERE c.DeletedFlag = 0 AND ") + anyRoll + QLatin1Char(')') + kLive,
        cameraRollUUID.isEmpty() ? QVariantList{} : QVariantList{cameraRollUUID}, QStringLiteral("shotOrder, rowid")));
}

// The unit comes from the day's strip board. An empty result, when the day or board is missing, is
// cached as well.
QString ReportClipQueries::unitOfDay(const QString& stripBoardDayUUID) {
    const auto known = unitOfDay_.constFind(stripBoardDayUUID);
    if (known != unitOfDay_.constEnd()) return *known;
    QString unit;
    if (const auto day = production_.get(QStringLiteral("tblStripBoardDay"), stripBoardDayUUID))
        if (const auto board = production_.get(QStringLiteral("tblStripBoard"), day->text(QStringLiteral("stripBoardUUID"))))
            unit = board->text(QStringLiteral("unitUUID"));
    unitOfDay_.insert(stripBoardDayUUID, unit);
    return unit;
}

QList<ReportClip> ReportClipQueries::clipsOfShots(const QList<Record>& shots) {
    QList<ReportClip> clips;
    for (const Record& shot : shots) appendClipsOfShot(shot, clips);
    finish(clips);
    return clips;
}

void ReportClipQueries::appendClipsOfShot(const Record& shot, QList<ReportClip>& into) {
    ShotQueries queries(production_);
    const QList<CompleteClip> takeList = queries.takeList(shot.uuid());
    QHash<QString, int> clipsPerTakeCamera;
    // The count runs over the whole take list, so clips whose takeComplete is not 1 still count
    // toward clipsOfTakeOnCamera.
    for (const CompleteClip& row : takeList) ++clipsPerTakeCamera[row.takeUUID() + QLatin1Char('|') + row.cameraUUID];

    QHash<QString, Record> cameras;
    for (const Record& camera : queries.cameras(shot.uuid())) cameras.insert(camera.uuid(), camera);
    QStringList sceneNumbers, sceneUUIDs, episodeUUIDs;
    // Scenes are read once per shot and copied into each of its clips.
    for (const Record& scene : queries.scenesInShot(shot.uuid())) {
        sceneNumbers << scene.text(QStringLiteral("sceneNumber"));
        sceneUUIDs << scene.uuid();
        episodeUUIDs << scene.text(QStringLiteral("episodeUUID"));
    }
    for (const CompleteClip& row : takeList) {
        // Only clips flagged takeComplete = 1 are reported.
        if (row.clip.integer(QStringLiteral("takeComplete")) != 1) continue;
        ReportClip clip(row, shot, cameraSettingOf(row), dayRecord(shot.text(QStringLiteral("stripBoardDayUUID"))));
        clip.slates = shot.text(QStringLiteral("slates"));
        clip.shotType = shot.text(QStringLiteral("shotType"));
        clip.shotOrder = int(shot.integer(QStringLiteral("shotOrder")));
        clip.cameraUUID = row.cameraUUID;
        // A camera missing from the shot's cameras yields an empty tblCamera record, so
        // cameraSetupUUID is empty.
        clip.cameraSetupUUID = cameras.value(row.cameraUUID, Record(production_.store().table(QStringLiteral("tblCamera"))))
                                   .text(QStringLiteral("setupUUID"));
        clip.cameraTypeTitle = row.cameraTitle;
        clip.sceneNumbers = sceneNumbers;
        clip.sceneUUIDs = sceneUUIDs;
        clip.episodeUUIDs = episodeUUIDs;
        clip.clipsOfTakeOnCamera = clipsPerTakeCamera.value(row.takeUUID() + QLatin1Char('|') + row.cameraUUID, 1);
        resolveDay(shot.text(QStringLiteral("stripBoardDayUUID")), clip);
        resolveLookups(clip);
        into << clip;
    }
}

Record ReportClipQueries::cameraSettingOf(const CompleteClip& row) const {
    const auto setting = production_.get(QStringLiteral("tblCameraSetting"),
                                         row.takeCameraSetting.text(QStringLiteral("cameraSettingUUID")));
    // A missing camera setting gives a fresh record, so the setting reads return that record's
    // values instead of failing.
    return setting ? *setting : production_.newRecord(QStringLiteral("tblCameraSetting"));
}

// Day records are cached by UUID; an unknown day is cached as a fresh record.
Record ReportClipQueries::dayRecord(const QString& stripBoardDayUUID) {
    auto day = days_.constFind(stripBoardDayUUID);
    if (day == days_.constEnd()) {
        const auto found = production_.get(QStringLiteral("tblStripBoardDay"), stripBoardDayUUID);
        day = days_.insert(stripBoardDayUUID, found ? *found : production_.newRecord(QStringLiteral("tblStripBoardDay")));
    }
    return *day;
}

void ReportClipQueries::resolveDay(const QString& stripBoardDayUUID, ReportClip& clip) {
    clip.dayTitle = clip.shootDay.text(QStringLiteral("title"));
    // A date not in yyyy-MM-dd form leaves dayDate invalid.
    clip.dayDate = QDate::fromString(clip.shootDay.text(QStringLiteral("shootDate")), QStringLiteral("yyyy-MM-dd"));
    clip.unitUUID = unitOfDay(stripBoardDayUUID);
    clip.unitTitle = titleOf(QStringLiteral("tblUnit"), clip.unitUUID);
}

void ReportClipQueries::resolveLookups(ReportClip& clip) {
    const auto setting = [&](const char* column) { return clip.settingText(column); };
    clip.cameraModeTitle = titleOf(QStringLiteral("tblCameraModeType"), setting("cameraModeTypeUUID"));
    clip.shotLookTitle = titleOf(QStringLiteral("tblShotLookType"), setting("shotLookTypeUUID"));
    clip.forTStopTitle = titleOf(QStringLiteral("tblForTStopType"), setting("forTStopTypeUUID"));
    clip.frameRateTitle = titleOf(QStringLiteral("tblFrameRateType"), setting("frameRateTypeUUID"));
    clip.shutterAngleTitle = titleOf(QStringLiteral("tblShutterAngleType"), setting("shutterAngleTypeUUID"));
    clip.colorTemperatureTitle = titleOf(QStringLiteral("tblColorTemperatureType"), setting("colorTemperatureTypeUUID"));
    clip.isoTitle = titleOf(QStringLiteral("tblISOType"), setting("iSOTypeUUID"));
    clip.selectTypeTitle = titleOf(QStringLiteral("tblSelectType"), clip.clipText("selectTypeUUID"));
    const QString rollUUID = clip.clipText("cameraRollUUID");
    // Roll numbers share the titles_ cache under a "tblCameraRoll|" key, and an empty roll UUID
    // caches an empty number without a lookup.
    const QString key = QStringLiteral("tblCameraRoll|") + rollUUID;
    if (!titles_.contains(key)) {
        const auto roll = rollUUID.isEmpty() ? std::nullopt : production_.get(QStringLiteral("tblCameraRoll"), rollUUID);
        titles_.insert(key, roll ? roll->text(QStringLiteral("rollNumber")) : QString());
    }
    clip.cameraRollNumber = titles_.value(key);
    // The camera type's sort order is cached as text under a "sort|" key and read back with toInt.
    // A missing type gives "0".
    const QString typeKey = QStringLiteral("sort|") + clip.complete.cameraTypeUUID;
    if (!titles_.contains(typeKey)) {
        const auto type = production_.get(QStringLiteral("tblCameraType"), clip.complete.cameraTypeUUID);
        titles_.insert(typeKey, type ? QString::number(type->integer(QStringLiteral("sortOrder"))) : QStringLiteral("0"));
    }
    clip.cameraTypeSortOrder = titles_.value(typeKey).toInt();
}

QString ReportClipQueries::titleOf(const QString& table, const QString& uuid) {
    // An empty UUID gives an empty title and is not cached; a missing record caches an empty
    // title.
    if (uuid.isEmpty()) return {};
    const QString key = table + QLatin1Char('|') + uuid;
    const auto known = titles_.constFind(key);
    if (known != titles_.constEnd()) return *known;
    const auto record = production_.get(table, uuid);
    const QString title = record ? record->text(QStringLiteral("title")) : QString();
    titles_.insert(key, title);
    return title;
}

void ReportClipQueries::finish(QList<ReportClip>& clips) {
    // Sorting comes first, so SetupNumbering::assign sees the clips in face-sheet order.
    FaceSheetOrder::sort(clips);
    SetupNumbering::assign(clips);
}

}  // namespace kestrix
