/*
 * Lists a shoot day's clips for the day's lists and exports. One SQL query joins shot, take, take
 * camera setting and clip, and left-joins camera, camera type and roll so that a clip without them
 * still appears. readRow turns each result row into a LoggedClip plus the camera UUID and pick-up
 * flag needed for numbering. clipsOfDay then numbers runs per take and camera in the order the
 * clips were stored, builds the displayed take number, and hands the list to sortByStart for the
 * final order.
 */
#include "shots/DayClipListing.h"

#include <QHash>
#include <algorithm>
#include <vector>

#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "model/SqliteDatabase.h"
#include "shots/InterruptedTakes.h"
#include "shots/ShotKinds.h"

namespace kestrix {

namespace {

// Four values are bound: the day, the shot type twice (an empty type matches every type), and the
// setup to leave out. ORDER BY c.rowid returns clips in the order they were stored, which the run
// numbering relies on. COALESCE makes the camera title and roll number "" when the left joins find
// nothing.
const QString kClipsOfDay = QStringLiteral(
    "SELECT c.clipUUID, s.shotUUID, t.takeUUID, s.shotType, s.slates, t.takeNumber, t.takeTypeUUID, "
    "COALESCE(ct.title, ''), c.clipNumber, COALESCE(r.rollNumber, ''), c.soundRoll, c.startDateTime, "
    "c.endDateTime, c.timecodeIn, c.timecodeOut, c.recordedTime, c.clipStatus, c.selectComments, cam.cameraUUID "
    "FROM tblShot s "
    "JOIN tblTake t ON t.shotUUID = s.shotUUID "
    "JOIN tblTakeCameraSetting tcs ON tcs.takeUUID = t.takeUUID "
    "JOIN tblClip c ON c.takeCameraSettingUUID = tcs.takeCameraSettingUUID "
    "LEFT JOIN tblCameraSetting cs ON cs.cameraSettingUUID = tcs.cameraSettingUUID "
    "LEFT JOIN tblCamera cam ON cam.cameraUUID = cs.cameraUUID "
    "LEFT JOIN tblCameraType ct ON ct.cameraTypeUUID = cam.cameraTypeUUID "
    "LEFT JOIN tblCameraRoll r ON r.cameraRollUUID = c.cameraRollUUID "
    "WHERE s.stripBoardDayUUID = ? AND (? = '' OR s.shotType = ?) AND s.shotUUID <> ? "
    "AND s.DeletedFlag = 0 AND t.DeletedFlag = 0 AND tcs.DeletedFlag = 0 AND c.DeletedFlag = 0 "
    "ORDER BY c.rowid");

// Carries the two values numbering needs that LoggedClip has no field for.
struct Row {
    LoggedClip clip;
    QString cameraUUID;
    bool pickUp = false;
};

// The column indexes must follow the SELECT list exactly. pickUp is true only when the production
// names a pick-up take type and the take has that type, so with no type set no take is a pick-up.
Row readRow(const SqliteStatement& query, const QString& pickUpType, const Production& production) {
    Row row;
    LoggedClip& clip = row.clip;
    clip.clipUUID = query.text(0);
    clip.shotUUID = query.text(1);
    clip.takeUUID = query.text(2);
    clip.shotType = query.text(3);
    clip.slate = query.text(4);
    clip.takeNumber = int(query.integer(5));
    row.pickUp = !pickUpType.isEmpty() && query.text(6) == pickUpType;
    clip.camera = query.text(7);
    clip.clipNumber = query.text(8);
    clip.cameraRoll = query.text(9);
    clip.soundRoll = query.text(10);
    clip.start = query.text(11);
    clip.end = query.text(12);
    clip.timecodeIn = query.text(13);
    clip.timecodeOut = query.text(14);
    clip.recordedTime = query.real(15);
    clip.status = query.text(16);
    clip.selectComments = query.text(17);
    row.cameraUUID = query.text(18);
    // A clip this session is rolling right now is not flagged, even though it has a start and no
    // end.
    clip.interrupted =
        InterruptedTakes::isInterrupted(clip.start, clip.end, production.isClipRolling(clip.clipUUID));
    return row;
}

}  // namespace

QList<LoggedClip> DayClipListing::clipsOfDay(const QString& stripBoardDayUUID, const QString& shotType,
                                             const QString& exceptShotUUID) const {
    const QString pickUpType = production_.record().text(QString::fromLatin1(keys::DefaultPickUpTakeTypeUUID));
    SqliteStatement& query = production_.database().statement(kClipsOfDay);
    // The shot type is bound twice because the filter tests it twice: once for empty, once for
    // equality.
    query.bindAll({stripBoardDayUUID, shotType, shotType, exceptShotUUID});
    QList<Row> rows;
    while (query.step()) rows << readRow(query, pickUpType, production_);
    query.reset();

    // Runs are counted per take and camera in the order the clips were made.
    QHash<QString, int> clipsPerCamera;
    // The first pass counts clips per take and camera, so a run suffix appears only when a camera
    // made more than one clip in a take: two clips of take 3 on one camera show "3.1" and "3.2", a
    // single clip shows "3", and a pick-up adds " PU" as in "3.2 PU".
    for (const Row& row : rows) ++clipsPerCamera[row.clip.takeUUID + QLatin1Char('|') + row.cameraUUID];
    QHash<QString, int> runs;
    QList<LoggedClip> clips;
    for (Row& row : rows) {
        const QString key = row.clip.takeUUID + QLatin1Char('|') + row.cameraUUID;
        QString display = QString::number(row.clip.takeNumber);
        // Rows are still in stored order here, so run 1 is the earliest clip of the take on that
        // camera.
        const int run = ++runs[key];
        if (clipsPerCamera.value(key) > 1) display += QLatin1Char('.') + QString::number(run);
        if (row.pickUp) display += QStringLiteral(" PU");
        row.clip.displayTakeNumber = display;
        clips << row.clip;
    }
    // Sorting after numbering keeps run numbers tied to the order the clips were made rather than
    // to their start times.
    sortByStart(clips);
    return clips;
}

// Start texts ("MM/dd/yyyy HH:mm:ss") compared as "yyyyMMddHHmmss", without
// turning each into a local time; clips not yet rolled go last.
void DayClipListing::sortByStart(QList<LoggedClip>& clips) {
    // Each sort key is paired with its clip's index, so ties can be broken on the clip's fields
    // without moving the clips during the sort.
    struct Keyed {
        QString start;
        qsizetype index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(clips.size()));
    for (qsizetype i = 0; i < clips.size(); ++i) {
        const QString& start = clips[i].start;
        // Only a start of exactly the format's length is rearranged: mid(6,4) is the year, left(2)
        // the month, mid(3,2) the day and mid(11) the time with its colons, so plain string order
        // follows time order. Any other length gets an empty key and is treated as never rolled.
        keyed.push_back({start.size() == shotkinds::kClipDateTimeFormat.size()
                             ? start.mid(6, 4) + start.left(2) + start.mid(3, 2) + start.mid(11)
                             : QString(),
                         i});
    }
    // Rolled clips come before unrolled ones, then the order is by start key, slate text, take
    // number and camera title; the stable sort leaves exact ties in their numbering order.
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        if (a.start.isEmpty() != b.start.isEmpty()) return !a.start.isEmpty();
        if (a.start != b.start) return a.start < b.start;
        const LoggedClip& clipA = clips[a.index];
        const LoggedClip& clipB = clips[b.index];
        if (clipA.slate != clipB.slate) return clipA.slate < clipB.slate;
        if (clipA.takeNumber != clipB.takeNumber) return clipA.takeNumber < clipB.takeNumber;
        return clipA.camera < clipB.camera;
    });
    QList<LoggedClip> sorted;
    sorted.reserve(clips.size());
    // Each clip is moved once into the new list in sorted order, and the list then replaces the
    // original.
    for (const Keyed& key : keyed) sorted << std::move(clips[key.index]);
    clips = std::move(sorted);
}

}  // namespace kestrix
