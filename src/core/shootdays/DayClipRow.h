#pragma once

#include <QDateTime>
#include <QString>

namespace kestrix {

// One clip of a shoot day as the slate and wild-track grids show it: the
// clip joined with its take, shot, camera and camera roll.
struct DayClipRow {
    QString clipUUID;
    QString shotUUID;
    QString takeUUID;
    QString slate;
    int takeNumber = 0;
    QString camera;
    QString cameraRoll;
    QString clipNumber;
    QString timecodeIn;
    QString timecodeOut;
    double recordedTime = 0.0;  // seconds
    QString soundRoll;
    QString clipStatus;
    QString comments;
    QDateTime startDateTime;  // invalid until rolled
    bool interrupted = false;  // rolled and never cut (see InterruptedTakes)
};

}  // namespace kestrix
