#pragma once

#include <QDate>
#include <QString>

#include "script/ParsedScript.h"

namespace kestrix {

// What one import writes and where: the parsed script, the episode being
// worked on, the revision it fills and the shoot day its length changes are
// logged against.
struct ImportRequest {
    ParsedScript script;
    // The last selected episode of the production.
    QString episodeUUID;
    // The revision the import fills; empty for the episode's last revision.
    QString scriptRevisionUUID;
    // The shoot day of the eighths-change records; empty for none.
    QString stripBoardDayUUID;
    // The import date and the date of change records without a shoot day.
    QDate today = QDate::currentDate();
};

}  // namespace kestrix
