#pragma once

#include <QDateTime>
#include <QString>

namespace kestrix {

// A report asked for by name, with the records it covers and its options.
struct ReportRequest {
    QString kind;              // "editor-log", "progress", ... (ReportFactory::kinds())
    QString stripBoardDayUUID;
    QString sceneUUID;
    QString episodeUUID;       // "" for the production's first episode where one is needed
    QString layoutUUID;        // a report layout, for the layout kinds
    int style = 0;             // progress design 1-3; 0 for the production's setting
    int sortOrder = 0;         // 0 shot order, 2 camera-roll order
    int version = 0;           // 0 first issue, 1 or more revised
    bool allUnits = false;     // every unit of the day's report group
    // Facing pages and script pages
    QString scriptPage;        // one script page; "" for every page of the day
    bool vfxOnly = false;      // the detailed editor's log of VFX shots
    QDateTime printedAt;
    // The subject of a list report: "" when the kind has none or covers all.
    QString cameraRollUUID;
    QString characterUUID;
    QString departmentUUID;
    QString scratchPadUUID;
    QString scriptRevisionUUID;    // "" for the episode's current revision
    QString previousRevisionUUID;  // "" for the one before it
};

}  // namespace kestrix
