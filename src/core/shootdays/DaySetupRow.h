#pragma once

#include <QString>

namespace kestrix {

// One setup (shot) of a shoot day in the setups list.
struct DaySetupRow {
    QString shotUUID;
    QString slate;
    QString shotType;  // "Regular" or "Wild Track"
    QString episodeUUID;
    QString episodeNumber;
    QString description;
};

}  // namespace kestrix
