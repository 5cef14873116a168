#pragma once

#include <QString>

#include "model/Record.h"

namespace kestrix {

// One row of a setup's take list: the clip one camera recorded in one take
// (one run of it), joined with its take, camera and camera settings.
struct CompleteClip {
    Record take;               // tblTake
    Record takeCameraSetting;  // tblTakeCameraSetting
    Record clip;               // tblClip
    QString cameraUUID;
    QString cameraTypeUUID;
    QString cameraTitle;  // the camera's letter or name; "" for a sound-only line
    int run = 1;  // 1 for the first clip of the take on this camera
    bool pickUp = false;
    // Rolled and never cut, and not rolling now (see InterruptedTakes).
    bool interrupted = false;

    QString takeUUID() const { return take.uuid(); }
    int takeNumber() const { return int(take.integer(QStringLiteral("takeNumber"))); }
    double recordedTime() const { return clip.real(QStringLiteral("recordedTime")); }
    bool isRecorded() const { return recordedTime() > 0.0; }
    // Rolled at some time: stamped with a start, cut, or given a length.
    bool wasRolled() const {
        return !clip.text(QStringLiteral("startDateTime")).isEmpty() ||
               !clip.text(QStringLiteral("endDateTime")).isEmpty() || recordedTime() != 0.0;
    }
    // "3", "3 PU" for a pick-up; "3.2" for the second run of take 3 on a camera.
    QString displayTakeNumber(bool showRun) const {
        QString text = QString::number(takeNumber());
        if (showRun) text += QLatin1Char('.') + QString::number(run);
        if (pickUp) text += QStringLiteral(" PU");
        return text;
    }
};

}  // namespace kestrix
