#pragma once

#include <QDateTime>
#include <QString>

#include "reports/facing/FacingPageOptions.h"

namespace kestrix {

// What a facing page covers: one script page (or one scene of it) of a day,
// or, for the detailed editor's log, the whole day.
struct FacingPageRequest {
    QString stripBoardDayUUID;
    QString scriptPage;  // "" for the detailed editor's log
    QString sceneUUID;
    QString episodeUUID;
    int version = 0;
    int sortOrder = 0;  // the detailed log: 2 camera-roll order
    bool detailedEditorLog = false;
    bool vfxOnly = false;
    FacingPageOptions options;
    QDateTime printedAt;
};

}  // namespace kestrix
