#pragma once

#include <QString>

namespace kestrix {

// One credit given on the report's day to a scene not completed that day.
struct ProgressCreditLine {
    QString sceneUUID;
    QString sceneNumber;
    QString episodeNumber;  // "" in a production of one episode
    int eighths = 0;        // credited on the day
    int seconds = 0;        // credited on the day
    int eighthsToDate = 0;  // credited on the day and before
};

}  // namespace kestrix
