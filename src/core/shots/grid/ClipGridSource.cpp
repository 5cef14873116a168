/*
 * Builds clip grid rows from the production database. One shared SELECT joins each live clip to
 * its take camera setting, take, shot and lookup tables, and each public reader appends its own
 * WHERE condition and binds its values. load steps that query and turns every result into a
 * ClipGridRow with readRow. It then marks interrupted takes and, through addScenesAndPhotos, adds
 * scene numbers, heading and a photos flag. Most readers then sort by start time via sortByStart;
 * shotTakes sorts by take number, and clipRows keeps the order asked for.
 */
#include "shots/grid/ClipGridSource.h"

#include <QHash>
#include <algorithm>

#include "measures/MeasureText.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "model/SqliteDatabase.h"
#include "shots/InterruptedTakes.h"
#include "shots/ShotKinds.h"

namespace kestrix {

namespace {

// The column order here is what readRow reads by index, so a column added or moved must be matched
// there and in kTextColumns. The two subqueries count the clip's live siblings on the same take
// camera setting: those with a rowid up to this clip's give its run number, and all of them tell
// whether the take was run more than once. The string ends in "AND ", so every caller of load must
// pass a condition.
const QString kSelect = QStringLiteral(
    "SELECT c.clipUUID, t.takeUUID, s.shotUUID, COALESCE(cam.cameraUUID, ''), COALESCE(cam.cameraTypeUUID, ''), "
    "tcs.takeCameraSettingUUID, COALESCE(cs.cameraSettingUUID, ''), s.episodeUUID, s.stripBoardDayUUID, "
    "s.shotType, s.slates, t.takeNumber, s.shotOrder, c.rowid, c.startDateTime, c.endDateTime, "
    "COALESCE(d.shootDate, ''), c.recordedTime, c.mOSFlag, COALESCE(cs.vFXFlag, 0), "
    "(SELECT COUNT(*) FROM tblClip c2 WHERE c2.takeCameraSettingUUID = c.takeCameraSettingUUID "
    "  AND c2.DeletedFlag = 0 AND c2.rowid <= c.rowid), "
    "(SELECT COUNT(*) FROM tblClip c3 WHERE c3.takeCameraSettingUUID = c.takeCameraSettingUUID "
    "  AND c3.DeletedFlag = 0), "
    "t.takeTypeUUID, COALESCE(e.episodeNumber, ''), COALESCE(ct.title, ''), COALESCE(r.rollNumber, ''), "
    "c.soundRoll, c.clipNumber, c.timecodeIn, c.timecodeOut, COALESCE(tt.title, ''), c.clipStatus, "
    "COALESCE(st.title, ''), c.takeComplete, c.tailSlate, c.selectComments, c.technicalComments, "
    "COALESCE(cs.shotDescription, ''), COALESCE(cs.editorDescription, ''), COALESCE(cs.lens, ''), "
    "COALESCE(cs.filter, ''), COALESCE(ft.title, ''), COALESCE(iso.title, ''), COALESCE(fr.title, ''), "
    "COALESCE(sa.title, ''), COALESCE(ctt.title, ''), COALESCE(cm.title, ''), COALESCE(sl.title, ''), "
    "COALESCE(cs.lensHeight, ''), COALESCE(cs.tilt, ''), COALESCE(cs.inclination, ''), "
    "COALESCE(cs.interocular, ''), COALESCE(cs.characterDistance, ''), COALESCE(cs.gPS, ''), "
    "COALESCE(cs.effectsNotes, ''), COALESCE(cs.vFXNotes, '') "
    "FROM tblClip c "
    "JOIN tblTakeCameraSetting tcs ON tcs.takeCameraSettingUUID = c.takeCameraSettingUUID AND tcs.DeletedFlag = 0 "
    "JOIN tblTake t ON t.takeUUID = tcs.takeUUID AND t.DeletedFlag = 0 "
    "JOIN tblShot s ON s.shotUUID = t.shotUUID AND s.DeletedFlag = 0 "
    "LEFT JOIN tblCameraSetting cs ON cs.cameraSettingUUID = tcs.cameraSettingUUID "
    "LEFT JOIN tblCamera cam ON cam.cameraUUID = cs.cameraUUID "
    "LEFT JOIN tblCameraType ct ON ct.cameraTypeUUID = cam.cameraTypeUUID "
    "LEFT JOIN tblCameraRoll r ON r.cameraRollUUID = c.cameraRollUUID "
    "LEFT JOIN tblEpisode e ON e.episodeUUID = s.episodeUUID "
    "LEFT JOIN tblStripBoardDay d ON d.stripBoardDayUUID = s.stripBoardDayUUID "
    "LEFT JOIN tblTakeType tt ON tt.takeTypeUUID = t.takeTypeUUID "
    "LEFT JOIN tblSelectType st ON st.selectTypeUUID = c.selectTypeUUID "
    "LEFT JOIN tblForTStopType ft ON ft.forTStopTypeUUID = cs.forTStopTypeUUID "
    "LEFT JOIN tblISOType iso ON iso.iSOTypeUUID = cs.iSOTypeUUID "
    "LEFT JOIN tblFrameRateType fr ON fr.frameRateTypeUUID = cs.frameRateTypeUUID "
    "LEFT JOIN tblShutterAngleType sa ON sa.shutterAngleTypeUUID = cs.shutterAngleTypeUUID "
    "LEFT JOIN tblColorTemperatureType ctt ON ctt.colorTemperatureTypeUUID = cs.colorTemperatureTypeUUID "
    "LEFT JOIN tblCameraModeType cm ON cm.cameraModeTypeUUID = cs.cameraModeTypeUUID "
    "LEFT JOIN tblShotLookType sl ON sl.shotLookTypeUUID = cs.shotLookTypeUUID "
    "WHERE c.DeletedFlag = 0 AND ");

// The text columns after the fixed ones, in query order.
const char* const kTextColumns[] = {
    "episode", "cameraTypeDescription", "cameraRoll", "soundRoll", "clipNumber", "timecodeIn", "timecodeOut",
    "takeType", "clipStatus", "selectTypeDescription", "takeComplete", "tailSticks", "selectComments",
    "technicalComments", "shotDescription", "editorDescription", "lens", "filter", "fOrTStop", "iso",
    "frameRate", "shutterAngle", "colorTemperature", "cameraMode", "shotLookDescription", "lensHeight", "tilt",
    "inclination", "interocular", "characterDistance", "gps", "effects", "vfxNotes"};
// Result index of episodeNumber, the first text column; indices 0 to 22 are the fixed columns
// readRow reads one by one, ending with takeTypeUUID, and the 33 names in kTextColumns match the
// 33 query columns from here on.
constexpr int kFirstTextColumn = 23;

// Reorders a stored "MM/dd/yyyy HH:mm:ss" value into year, month and day followed by the time as
// stored, colons kept, giving a fixed-width key that compares as text in time order. A value whose
// length differs from the clip date format gives an empty key, which sortByStart puts last.
QString startKeyOf(const QString& stored) {
    if (stored.size() != shotkinds::kClipDateTimeFormat.size()) return {};
    return stored.mid(6, 4) + stored.left(2) + stored.mid(3, 2) + stored.mid(11);
}

// Keeps the text from index 11 on, the time after the date and its space; anything 11 characters
// or shorter is returned unchanged.
QString timeOfDay(const QString& stored) { return stored.size() > 11 ? stored.mid(11) : stored; }

ClipGridRow readRow(const SqliteStatement& query, const QString& pickUpType) {
    ClipGridRow row;
    row.clipUUID = query.text(0);
    row.takeUUID = query.text(1);
    row.shotUUID = query.text(2);
    row.cameraUUID = query.text(3);
    row.cameraTypeUUID = query.text(4);
    row.takeCameraSettingUUID = query.text(5);
    row.cameraSettingUUID = query.text(6);
    row.episodeUUID = query.text(7);
    row.stripBoardDayUUID = query.text(8);
    row.shotType = query.text(9);
    row.slate = query.text(10);
    row.takeNumber = int(query.integer(11));
    row.shotOrder = int(query.integer(12));
    row.clipOrder = query.integer(13);
    row.startDateTime = query.text(14);
    row.endDateTime = query.text(15);
    row.startKey = startKeyOf(row.startDateTime);
    row.shootDate = query.text(16);
    row.recordedTime = query.real(17);
    row.mos = query.integer(18) != 0;
    row.vfx = query.integer(19) != 0;
    row.run = int(query.integer(20));
    // More than one live clip on this take camera setting means several runs, so the shown take
    // number gets the run appended.
    const bool severalRuns = query.integer(21) > 1;
    // An unset default pick-up take type never marks a take as a pick-up.
    const bool pickUp = !pickUpType.isEmpty() && query.text(22) == pickUpType;

    for (int i = 0; i < int(std::size(kTextColumns)); ++i)
        row.values.insert(QString::fromLatin1(kTextColumns[i]), query.text(kFirstTextColumn + i));
    // Example: take 7 run twice shows "7.1" and "7.2", and "7.2 PU" if its type is the pick-up
    // type; a take run once shows just "7".
    QString take = QString::number(row.takeNumber);
    if (severalRuns) take += QLatin1Char('.') + QString::number(row.run);
    if (pickUp) take += QStringLiteral(" PU");
    row.values.insert(QStringLiteral("setup"), row.slate);
    row.values.insert(QStringLiteral("displayTakeNumber"), take);
    row.values.insert(QStringLiteral("shotType"), row.shotType);
    row.values.insert(QStringLiteral("startDateTime"), timeOfDay(row.startDateTime));
    row.values.insert(QStringLiteral("endDateTime"), timeOfDay(row.endDateTime));
    // A recorded time of zero or less shows "N/A" instead of a formatted duration.
    row.values.insert(QStringLiteral("recordedTime"), row.recordedTime > 0.0
                                                          ? MeasureText::stringWithMinSecHundredths(row.recordedTime)
                                                          : QStringLiteral("N/A"));
    row.values.insert(QStringLiteral("mos"), row.mos ? QStringLiteral("1") : QStringLiteral("0"));
    row.values.insert(QStringLiteral("vfx"), row.vfx ? QStringLiteral("1") : QStringLiteral("0"));
    // The two check-box columns arrive as stored values and are normalised to "1" or "0"; text
    // that does not parse as a non-zero integer counts as off.
    for (const char* box : {"takeComplete", "tailSticks"}) {
        const QString id = QString::fromLatin1(box);
        row.values.insert(id, row.values.value(id).toInt() != 0 ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return row;
}

}  // namespace

// Binds `values` in order to the ? placeholders of the caller's condition, reads every row, then
// resets the statement before the later passes run.
QList<ClipGridRow> ClipGridSource::load(const QString& where, const QVariantList& values) const {
    const QString pickUpType = production_.record().text(QString::fromLatin1(keys::DefaultPickUpTakeTypeUUID));
    SqliteStatement& query = production_.database().statement(kSelect + where);
    query.bindAll(values);
    QList<ClipGridRow> rows;
    while (query.step()) rows << readRow(query, pickUpType);
    query.reset();
    // Interruption depends on both stored times and on whether the production has this clip
    // rolling now; an interrupted row gets InterruptedTakes' mark and a space in front of its
    // shown take number.
    for (ClipGridRow& row : rows) {
        row.interrupted =
            InterruptedTakes::isInterrupted(row.startDateTime, row.endDateTime, production_.isClipRolling(row.clipUUID));
        if (row.interrupted)
            row.values[QStringLiteral("displayTakeNumber")].prepend(InterruptedTakes::mark() + QLatin1Char(' '));
    }
    addScenesAndPhotos(rows);
    return rows;
}

// Each shot's scenes and each take's photo check are queried once and cached in the two hashes, so
// many clips of one shot or take cost one query each, not one per row.
void ClipGridSource::addScenesAndPhotos(QList<ClipGridRow>& rows) const {
    SqliteStatement& scenes = production_.database().statement(QStringLiteral(
        "SELECT sc.sceneNumber, sc.sceneHeading FROM tblShotScene ss JOIN tblScene sc ON sc.sceneUUID = ss.sceneUUID "
        "WHERE ss.shotUUID = ? AND ss.DeletedFlag = 0 ORDER BY ss.shotOrder"));
    SqliteStatement& photos = production_.database().statement(
        QStringLiteral("SELECT 1 FROM tblTakePhoto WHERE takeUUID = ? AND DeletedFlag = 0 LIMIT 1"));
    QHash<QString, QPair<QString, QString>> sceneOfShot;
    QHash<QString, bool> photosOfTake;
    for (ClipGridRow& row : rows) {
        if (!sceneOfShot.contains(row.shotUUID)) {
            QStringList numbers;
            QString heading;
            scenes.bindAll({row.shotUUID});
            // Scene numbers are joined with ", " in the shot's scene order; the heading is the
            // first non-empty one found.
            while (scenes.step()) {
                numbers << scenes.text(0);
                if (heading.isEmpty()) heading = scenes.text(1);
            }
            scenes.reset();
            sceneOfShot.insert(row.shotUUID, {numbers.join(QStringLiteral(", ")), heading});
        }
        if (!photosOfTake.contains(row.takeUUID)) {
            photos.bindAll({row.takeUUID});
            // step() reports whether the LIMIT 1 query found a live photo for the take.
            photosOfTake.insert(row.takeUUID, photos.step());
            photos.reset();
        }
        const auto& scene = sceneOfShot[row.shotUUID];
        row.values.insert(QStringLiteral("sceneNumber"), scene.first);
        row.values.insert(QStringLiteral("sceneHeading"), scene.second);
        row.hasPhotos = photosOfTake.value(row.takeUUID);
        row.values.insert(QStringLiteral("showPhotos"), row.hasPhotos ? QStringLiteral("VIEW") : QString());
    }
}

// Rows with a start key come before those without; rolled rows go by key, and ties and unrolled
// rows fall back to rowid, the order the clips were made in. stable_sort keeps fully equal rows in
// query order.
void ClipGridSource::sortByStart(QList<ClipGridRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const ClipGridRow& a, const ClipGridRow& b) {
        if (a.startKey.isEmpty() != b.startKey.isEmpty()) return !a.startKey.isEmpty();
        if (a.startKey != b.startKey) return a.startKey < b.startKey;
        return a.clipOrder < b.clipOrder;
    });
}

QList<ClipGridRow> ClipGridSource::daySlates(const QString& stripBoardDayUUID) const {
    QList<ClipGridRow> rows =
        load(QStringLiteral("s.stripBoardDayUUID = ? AND s.shotType <> ?"), {stripBoardDayUUID, shotkinds::kWildTrack});
    sortByStart(rows);
    return rows;
}

QList<ClipGridRow> ClipGridSource::dayWildTracks(const QString& stripBoardDayUUID) const {
    QList<ClipGridRow> rows =
        load(QStringLiteral("s.stripBoardDayUUID = ? AND s.shotType = ?"), {stripBoardDayUUID, shotkinds::kWildTrack});
    sortByStart(rows);
    return rows;
}

QList<ClipGridRow> ClipGridSource::dayClips(const QString& stripBoardDayUUID) const {
    QList<ClipGridRow> rows = load(QStringLiteral("s.stripBoardDayUUID = ?"), {stripBoardDayUUID});
    sortByStart(rows);
    return rows;
}

// Ordered by take number and then rowid, not by start time, so unrolled clips stay among their
// take numbers.
QList<ClipGridRow> ClipGridSource::shotTakes(const QString& shotUUID) const {
    QList<ClipGridRow> rows = load(QStringLiteral("s.shotUUID = ?"), {shotUUID});
    std::stable_sort(rows.begin(), rows.end(), [](const ClipGridRow& a, const ClipGridRow& b) {
        if (a.takeNumber != b.takeNumber) return a.takeNumber < b.takeNumber;
        return a.clipOrder < b.clipOrder;
    });
    return rows;
}

// (s.shotType = ?) = ? compares the truth of "is a wild track" with the bound 1 or 0, so one
// condition serves both slates and wild tracks while leaving out `shotUUID`.
QList<ClipGridRow> ClipGridSource::otherSetups(const QString& stripBoardDayUUID, const QString& shotUUID,
                                               bool wildTracks) const {
    QList<ClipGridRow> rows = load(QStringLiteral("s.stripBoardDayUUID = ? AND s.shotUUID <> ? AND (s.shotType = ?) = ?"),
                                   {stripBoardDayUUID, shotUUID, shotkinds::kWildTrack, wildTracks ? 1 : 0});
    sortByStart(rows);
    return rows;
}

// The camera comes through the camera setting's LEFT JOIN, so clips whose setting has no camera
// never match.
QList<ClipGridRow> ClipGridSource::takeCameraRows(const QString& takeUUID, const QString& cameraUUID) const {
    QList<ClipGridRow> rows = load(QStringLiteral("t.takeUUID = ? AND cam.cameraUUID = ?"), {takeUUID, cameraUUID});
    sortByStart(rows);
    return rows;
}

// Runs one load per UUID and keeps the order given; a UUID with no live clip adds no row, and the
// result is not re-sorted.
QList<ClipGridRow> ClipGridSource::clipRows(const QStringList& clipUUIDs) const {
    QList<ClipGridRow> rows;
    for (const QString& uuid : clipUUIDs) rows << load(QStringLiteral("c.clipUUID = ?"), {uuid});
    return rows;
}

}  // namespace kestrix
