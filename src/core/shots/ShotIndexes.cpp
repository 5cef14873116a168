/*
 * Creates the indexes listed in kIndexes inside one transaction. Each uses CREATE INDEX IF NOT
 * EXISTS, so existing ones are skipped and calling it again only repeats the checks. A
 * DatabaseError leaves the loop before the commit; it is written to stderr and not passed on, so
 * opening the file carries on either way.
 */
#include "shots/ShotIndexes.h"

#include <QTextStream>

#include "model/DatabaseError.h"
#include "model/SqliteDatabase.h"

namespace kestrix {

namespace {

// Each entry is pasted into "CREATE INDEX IF NOT EXISTS name ON table (columns)"; the columns text
// goes in unchanged, so a comma-separated list would make one index over several columns.
struct Index {
    const char* name;
    const char* table;
    const char* columns;
};

const Index kIndexes[] = {
    {"idxShotStripBoardDay", "tblShot", "stripBoardDayUUID"},
    {"idxShotEpisode", "tblShot", "episodeUUID"},
    {"idxSlateShot", "tblSlate", "shotUUID"},
    {"idxShotSceneShot", "tblShotScene", "shotUUID"},
    {"idxTakeShot", "tblTake", "shotUUID"},
    {"idxCameraShot", "tblCamera", "shotUUID"},
    {"idxCameraCameraType", "tblCamera", "cameraTypeUUID"},
    {"idxCameraSettingCamera", "tblCameraSetting", "cameraUUID"},
    {"idxTakeCameraSettingTake", "tblTakeCameraSetting", "takeUUID"},
    {"idxTakeCameraSettingCameraSetting", "tblTakeCameraSetting", "cameraSettingUUID"},
    {"idxClipTakeCameraSetting", "tblClip", "takeCameraSettingUUID"},
    {"idxCameraLineCamera", "tblCameraLine", "cameraUUID"},
    {"idxCameraLinePartCameraLine", "tblCameraLinePart", "cameraLineUUID"},
    {"idxCameraRollCameraType", "tblCameraRoll", "cameraTypeUUID"},
};

}  // namespace

void ShotIndexes::createIndexes(SqliteDatabase& db) {
    // Any failed statement throws out of the loop, so the commit is reached only when every index
    // statement succeeded.
    try {
        Transaction transaction(db);
        for (const Index& index : kIndexes)
            db.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                           .arg(QLatin1String(index.name), QLatin1String(index.table), QLatin1String(index.columns)));
        transaction.commit();
    } catch (const DatabaseError& error) {
        // A read-only file works without them, only slower.
        QTextStream(stderr) << QStringLiteral("Shot indexes not created: %1").arg(QString::fromUtf8(error.what()))
                            << Qt::endl;
    }
}

}  // namespace kestrix
