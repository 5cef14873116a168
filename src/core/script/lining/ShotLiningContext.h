#pragma once

#include <QList>
#include <QString>

#include "model/Record.h"
#include "shots/ShotCamera.h"

namespace kestrix {

// The setup being lined: its shot, day, scenes in shot order, cameras and
// the current take.
struct ShotLiningContext {
    QString shotUUID;
    QString stripBoardDayUUID;
    QString slate;
    bool isWildTrack = false;
    QList<Record> scenes;
    QList<ShotCamera> cameras;
    QString takeUUID;
    int takeNumber = 0;
    bool isFirstTake = true;
};

}  // namespace kestrix
