/*
 * Creates the records a setup is built from, each through the production: it asks for a blank
 * record of a table, fills the linking columns, inserts it and returns it so that callers can hang
 * further records on its uuid. insertCamera and insertClip each insert a small chain in a fixed
 * order. The camera comes first, then its setting and camera line, both keyed by the camera's
 * uuid. For a clip, the take-camera-setting link comes first, then the clip keyed by the link's
 * uuid. The factory starts no transaction of its own, so a caller that wants a chain stored whole
 * or not at all has to open one around the calls.
 */
#include "shots/ShotRecordFactory.h"

#include "model/Production.h"
#include "shots/ShotKinds.h"

namespace kestrix {

// The slate text goes into the shot's "slates" column here, and insertSlate stores it again in its
// own table. Whoever changes one of them has to change the other.
Record ShotRecordFactory::insertShot(const QString& stripBoardDayUUID, const QString& episodeUUID,
                                     const QString& shotType, const QString& slate, int shotOrder,
                                     const QString& description) {
    Record shot = production_.newRecord(QStringLiteral("tblShot"));
    shot.setValue(QStringLiteral("stripBoardDayUUID"), stripBoardDayUUID);
    shot.setValue(QStringLiteral("episodeUUID"), episodeUUID);
    shot.setValue(QStringLiteral("shotType"), shotType);
    shot.setValue(QStringLiteral("slates"), slate);
    shot.setValue(QStringLiteral("shotOrder"), shotOrder);
    shot.setValue(QStringLiteral("description"), description);
    // Inserted before it is returned, so the caller can link children to the stored shot straight
    // away.
    production_.insert(shot);
    return shot;
}

Record ShotRecordFactory::insertSlate(const QString& shotUUID, const QString& slate) {
    Record record = production_.newRecord(QStringLiteral("tblSlate"));
    record.setValue(QStringLiteral("shotUUID"), shotUUID);
    record.setValue(QStringLiteral("slate"), slate);
    production_.insert(record);
    return record;
}

// The take number is written as given. Callers choose it: 1 for a fresh setup, or one above the
// highest stored take.
Record ShotRecordFactory::insertTake(const QString& shotUUID, int takeNumber, const QString& takeTypeUUID) {
    Record take = production_.newRecord(QStringLiteral("tblTake"));
    take.setValue(QStringLiteral("shotUUID"), shotUUID);
    take.setValue(QStringLiteral("takeNumber"), takeNumber);
    take.setValue(QStringLiteral("takeTypeUUID"), takeTypeUUID);
    production_.insert(take);
    return take;
}

// The shotOrder passed in fixes where the scene shows among the setup's scenes. Callers number
// them from 1 and renumber after a removal or a move.
Record ShotRecordFactory::insertShotScene(const QString& shotUUID, const QString& sceneUUID, int shotOrder) {
    Record link = production_.newRecord(QStringLiteral("tblShotScene"));
    link.setValue(QStringLiteral("shotUUID"), shotUUID);
    link.setValue(QStringLiteral("sceneUUID"), sceneUUID);
    link.setValue(QStringLiteral("shotOrder"), shotOrder);
    production_.insert(link);
    return link;
}

ShotRecordFactory::NewCamera ShotRecordFactory::insertCamera(const QString& shotUUID,
                                                            const std::optional<Record>& cameraType,
                                                            const QString& cameraRollUUID,
                                                            const QString& shareHeadingWithCameraUUID) {
    Record camera = production_.newRecord(QStringLiteral("tblCamera"));
    camera.setValue(QStringLiteral("shotUUID"), shotUUID);
    // Without a type the camera keeps an empty cameraTypeUUID. Elsewhere an empty type marks the
    // sound-only line: it gets no roll, no clip-number proposal and no heading share.
    camera.setValue(QStringLiteral("cameraTypeUUID"), cameraType ? cameraType->uuid() : QString());
    camera.setValue(QStringLiteral("cameraRollUUID"), cameraRollUUID);
    // setupUUID is given the same shot uuid as shotUUID.
    camera.setValue(QStringLiteral("setupUUID"), shotUUID);
    production_.insert(camera);

    // The setting starts with nothing but its camera link. A caller that keeps cameras from an
    // earlier setup fills it afterwards from the old setting.
    Record setting = production_.newRecord(QStringLiteral("tblCameraSetting"));
    setting.setValue(QStringLiteral("cameraUUID"), camera.uuid());
    production_.insert(setting);

    Record line = production_.newRecord(QStringLiteral("tblCameraLine"));
    line.setValue(QStringLiteral("cameraUUID"), camera.uuid());
    // The line draws in the camera type's lineStyle, or style 0 for the typeless sound line.
    line.setValue(QStringLiteral("lineStyle"), cameraType ? cameraType->integer(QStringLiteral("lineStyle")) : 0);
    line.setValue(QStringLiteral("shareHeadingWithCameraUUID"), shareHeadingWithCameraUUID);
    production_.insert(line);
    // Only the camera and its setting are returned. The camera line is reached later through the
    // camera's uuid.
    return {camera, setting};
}

ShotRecordFactory::NewClip ShotRecordFactory::insertClip(const QString& takeUUID, const QString& cameraSettingUUID,
                                                        bool takeComplete) {
    // The link must exist first, because the clip points at the link's uuid and not at the take or
    // the setting directly.
    Record link = production_.newRecord(QStringLiteral("tblTakeCameraSetting"));
    link.setValue(QStringLiteral("takeUUID"), takeUUID);
    link.setValue(QStringLiteral("cameraSettingUUID"), cameraSettingUUID);
    production_.insert(link);

    Record clip = production_.newRecord(QStringLiteral("tblClip"));
    clip.setValue(QStringLiteral("takeCameraSettingUUID"), link.uuid());
    // The flag is stored as the integer 1 or 0.
    clip.setValue(QStringLiteral("takeComplete"), takeComplete ? 1 : 0);
    // Every new clip starts in the active status.
    clip.setValue(QStringLiteral("clipStatus"), shotkinds::kActive);
    production_.insert(clip);
    return {link, clip};
}

}  // namespace kestrix
