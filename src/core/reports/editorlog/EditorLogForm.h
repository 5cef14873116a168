#pragma once

#include <QDateTime>
#include <QString>

namespace kestrix {

// Which editor's log to print and over what.
struct EditorLogRequest {
    enum class Form { Standard, VfxOnly, Red, Timecode, TimecodeWithPhotos };
    enum class Scope { Day, Scene, Episode };
    enum Order { FaceSheet = 0, FaceSheetAgain = 1, CameraRoll = 2 };

    Form form = Form::Standard;
    Scope scope = Scope::Day;
    QString stripBoardDayUUID;
    QString sceneUUID;
    QString episodeUUID;  // the report's episode; "" for every episode
    int version = 0;      // 0 first issue, 1 or more a revised one
    int sortOrder = FaceSheet;
    QDateTime printedAt;
};

}  // namespace kestrix
