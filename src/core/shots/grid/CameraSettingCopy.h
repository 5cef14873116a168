#pragma once

#include <QString>

#include "model/Record.h"

namespace kestrix {

class Production;

// Camera settings are shared by the takes that rolled with them; a change
// meant for one take goes to a copy when another take still uses the setting.
class CameraSettingCopy {
public:
    explicit CameraSettingCopy(Production& production) : production_(production) {}

    // Whether a take other than `takeUUID` points at the setting.
    bool takeCameraSettingUUID(const QString& cameraSettingUUID, const QString& usedInTakeOtherThan) const;
    // A new setting with the same values, not yet used in a take; inserted.
    Record copyCameraSetting(const QString& cameraSettingUUID);
    // The lowest take number of the setup ("take 1").
    int firstTakeNumber(const QString& shotUUID) const;
    // How many take rows of the setup use the setting.
    int takeRowsUsing(const QString& cameraSettingUUID) const;

private:
    Production& production_;
};

}  // namespace kestrix
