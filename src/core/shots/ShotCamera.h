#pragma once

#include <QString>

#include "model/Record.h"

namespace kestrix {

// A camera on the current setup with what its next roll uses: the camera
// settings in force, its camera roll and, when typed, its next clip number.
struct ShotCamera {
    Record camera;
    QString cameraTypeUUID;
    QString title;  // the camera's letter or name; "" for the sound line of a wild track
    QString cameraSettingUUID;
    QString cameraRollNumber;
    QString nextClipNumber;  // "" numbers on from the camera's previous clip

    QString uuid() const { return camera.uuid(); }
    QString cameraRollUUID() const { return camera.text(QStringLiteral("cameraRollUUID")); }
};

}  // namespace kestrix
