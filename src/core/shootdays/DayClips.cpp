/*
 * Lists the clips logged on a shoot day for the slate and wild-track grids. One joined query reads
 * them, and each row gets an interrupted flag. The rows are then sorted by start time. Drag texts
 * encode a grid row's kind and clip, and dropping one moves the whole shot, with all of its takes
 * and clips, to another day.
 */
#include "shootdays/DayClips.h"

#include <QSet>
#include <algorithm>

#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "shots/InterruptedTakes.h"

namespace kestrix {

namespace {

const QString kShotPrefix = QStringLiteral("CompleteClipShot");
const QString kWildTrackPrefix = QStringLiteral("CompleteClipWildTrack");
const QString kWildTrackShotType = QStringLiteral("Wild Track");
const QString kClipDateTimeFormat = QStringLiteral("MM/dd/yyyy HH:mm:ss");

// The inner joins keep only clips whose take camera setting, take and shot exist; camera and roll
// are left joins, and COALESCE turns a missing camera type or roll into "". "(s.shotType = ?) = ?"
// compares the wild-track test with 1 or 0: binding 1 keeps only "Wild Track" shots, and binding 0
// keeps every other type.
const QString kClipsOfDay = QStringLiteral(
    "SELECT c.clipUUID, s.shotUUID, t.takeUUID, s.slates, t.takeNumber, COALESCE(ct.title, ''), "
    "COALESCE(r.rollNumber, ''), c.clipNumber, c.timecodeIn, c.timecodeOut, c.recordedTime, c.soundRoll, "
    "c.clipStatus, c.comments, c.startDateTime, c.endDateTime "
    "FROM tblClip c "
    "JOIN tblTakeCameraSetting tcs ON tcs.takeCameraSettingUUID = c.takeCameraSettingUUID "
    "JOIN tblTake t ON t.takeUUID = tcs.takeUUID "
    "JOIN tblShot s ON s.shotUUID = t.shotUUID "
    "LEFT JOIN tblCameraSetting cs ON cs.cameraSettingUUID = tcs.cameraSettingUUID "
    "LEFT JOIN tblCamera cam ON cam.cameraUUID = cs.cameraUUID "
    "LEFT JOIN tblCameraType ct ON ct.cameraTypeUUID = cam.cameraTypeUUID "
    "LEFT JOIN tblCameraRoll r ON r.cameraRollUUID = c.cameraRollUUID "
    "WHERE s.stripBoardDayUUID = ? AND (s.shotType = ?) = ? "
    "AND c.DeletedFlag = 0 AND tcs.DeletedFlag = 0 AND t.DeletedFlag = 0 AND s.DeletedFlag = 0");

DayClipRow readRow(const SqliteStatement& query, const Production& production) {
    DayClipRow row;
    row.clipUUID = query.text(0);
    row.shotUUID = query.text(1);
    row.takeUUID = query.text(2);
    row.slate = query.text(3);
    row.takeNumber = int(query.integer(4));
    row.camera = query.text(5);
    row.cameraRoll = query.text(6);
    row.clipNumber = query.text(7);
    row.timecodeIn = query.text(8);
    row.timecodeOut = query.text(9);
    row.recordedTime = query.real(10);
    row.soundRoll = query.text(11);
    row.clipStatus = query.text(12);
    row.comments = query.text(13);
    // Text that does not match "MM/dd/yyyy HH:mm:ss", including an empty value, gives an invalid
    // QDateTime, and such a clip sorts as not yet rolled.
    row.startDateTime = QDateTime::fromString(query.text(14), kClipDateTimeFormat);
    // Uses the raw start and end texts together with whether the production reports the clip as
    // still rolling.
    row.interrupted =
        InterruptedTakes::isInterrupted(query.text(14), query.text(15), production.isClipRolling(row.clipUUID));
    return row;
}

// Rows with a valid start come before invalid ones, then by earlier start, then by slate text,
// then take number, then camera. Slates compare as strings, so "10" sorts before "9".
bool startsEarlier(const DayClipRow& a, const DayClipRow& b) {
    if (a.startDateTime.isValid() != b.startDateTime.isValid()) return a.startDateTime.isValid();
    if (a.startDateTime != b.startDateTime) return a.startDateTime < b.startDateTime;
    if (a.slate != b.slate) return a.slate < b.slate;
    if (a.takeNumber != b.takeNumber) return a.takeNumber < b.takeNumber;
    return a.camera < b.camera;
}

}  // namespace

QString DayClips::dragText(Kind kind, const QString& clipUUID) {
    return (kind == Kind::Slates ? kShotPrefix : kWildTrackPrefix) + QLatin1Char(':') + clipUUID;
}

// Splits at the first colon and trims the UUID, so "CompleteClipShot: abc " yields Slates and
// "abc". The outputs are written only on success, and both pointers must be non-null.
bool DayClips::readDragText(const QString& text, Kind* kind, QString* clipUUID) {
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0) return false;
    const QString prefix = text.left(colon);
    const QString uuid = text.mid(colon + 1).trimmed();
    if (uuid.isEmpty() || (prefix != kShotPrefix && prefix != kWildTrackPrefix)) return false;
    *kind = prefix == kShotPrefix ? Kind::Slates : Kind::WildTracks;
    *clipUUID = uuid;
    return true;
}

QList<DayClipRow> DayClips::clipsFor(const QString& stripBoardDayUUID, Kind kind) const {
    // The statement is reset after stepping, so the same prepared statement can be bound again on
    // the next call.
    SqliteStatement& query = production_.database().statement(kClipsOfDay);
    query.bindAll({stripBoardDayUUID, kWildTrackShotType, kind == Kind::WildTracks ? 1 : 0});
    QList<DayClipRow> rows;
    while (query.step()) rows << readRow(query, production_);
    query.reset();
    // stable_sort keeps the query's own order among rows that tie on every key.
    std::stable_sort(rows.begin(), rows.end(), startsEarlier);
    return rows;
}

int DayClips::distinctSlates(const QList<DayClipRow>& rows) {
    QSet<QString> slates;
    for (const DayClipRow& row : rows) slates.insert(row.slate);
    return int(slates.size());
}

QString DayClips::moveShotOfClipToDay(const QString& clipUUID, const QString& stripBoardDayUUID) {
    SqliteStatement& query = production_.database().statement(
        QStringLiteral("SELECT t.shotUUID FROM tblClip c JOIN tblTakeCameraSetting tcs ON tcs.takeCameraSettingUUID = "
                       "c.takeCameraSettingUUID JOIN tblTake t ON t.takeUUID = tcs.takeUUID WHERE c.clipUUID = ?"));
    query.bindAll({clipUUID});
    // An unknown clip leaves shotUUID empty.
    const QString shotUUID = query.step() ? query.text(0) : QString();
    query.reset();
    std::optional<Record> shot = production_.get(QStringLiteral("tblShot"), shotUUID);
    // Nothing is saved, and "" is returned, when no shot is found or the shot is already on the
    // target day.
    if (!shot || shot->text(QStringLiteral("stripBoardDayUUID")) == stripBoardDayUUID) return {};
    shot->setValue(QStringLiteral("stripBoardDayUUID"), stripBoardDayUUID);
    production_.save(*shot);
    return shotUUID;
}

}  // namespace kestrix
