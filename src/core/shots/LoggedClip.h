#pragma once

#include <QString>

namespace kestrix {

// One clip of a shoot day as lists and exports show it: the clip with its
// setup, take, camera and rolls, as text.
struct LoggedClip {
    QString clipUUID;
    QString shotUUID;
    QString takeUUID;
    QString shotType;
    QString slate;
    int takeNumber = 0;
    QString displayTakeNumber;
    QString camera;
    QString clipNumber;
    QString cameraRoll;
    QString soundRoll;
    QString start;  // "MM/dd/yyyy HH:mm:ss", "" until rolled
    QString end;
    QString timecodeIn;
    QString timecodeOut;
    double recordedTime = 0.0;
    QString status;
    QString selectComments;
    bool interrupted = false;  // rolled and never cut (see InterruptedTakes)
};

}  // namespace kestrix
