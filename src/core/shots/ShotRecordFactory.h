#pragma once

#include <QString>
#include <optional>

#include "model/Record.h"

namespace kestrix {

class Production;

// Makes and inserts the records a setup is built from: the shot and its
// slate, takes, scene links, cameras with their settings and camera lines,
// and the clip of one camera in one take.
class ShotRecordFactory {
public:
    struct NewCamera {
        Record camera;
        Record setting;
    };
    struct NewClip {
        Record takeCameraSetting;
        Record clip;
    };

    explicit ShotRecordFactory(Production& production) : production_(production) {}

    Record insertShot(const QString& stripBoardDayUUID, const QString& episodeUUID, const QString& shotType,
                      const QString& slate, int shotOrder, const QString& description);
    Record insertSlate(const QString& shotUUID, const QString& slate);
    Record insertTake(const QString& shotUUID, int takeNumber, const QString& takeTypeUUID);
    Record insertShotScene(const QString& shotUUID, const QString& sceneUUID, int shotOrder);
    // A camera of the type (none for the sound-only line of a wild track),
    // its first settings and its line on the script.
    NewCamera insertCamera(const QString& shotUUID, const std::optional<Record>& cameraType,
                           const QString& cameraRollUUID, const QString& shareHeadingWithCameraUUID);
    NewClip insertClip(const QString& takeUUID, const QString& cameraSettingUUID, bool takeComplete);

private:
    Production& production_;
};

}  // namespace kestrix
