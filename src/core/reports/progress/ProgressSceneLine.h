#pragma once

#include <QString>

namespace kestrix {

// A scene credited as complete on the report's day.
struct ProgressSceneLine {
    QString sceneUUID;
    QString label;  // "12", or "12 (3)" with the episode number
    int eighthsCredited = 0;
    int estimatedSeconds = 0;
    int actualSeconds = 0;

    int varianceSeconds() const { return actualSeconds - estimatedSeconds; }
};

}  // namespace kestrix
