#pragma once

#include <QDate>
#include <QString>
#include <functional>

#include "script/ParsedScript.h"

namespace kestrix {

// What one import writes and where: the parsed script, the episode being
// worked on, the revision it fills and the shoot day its length changes are
// logged against.
struct ImportRequest {
    ParsedScript script;
    // The last selected episode of the production.
    QString episodeUUID;
    // The revision the import fills, which must still be empty. Without one,
    // the episode's last revision while it is empty (retitled to
    // newRevisionTitle when that is given), else a new revision titled
    // newRevisionTitle ("REVISION n" when that is empty). The revision is
    // chosen, and made, inside the import's transaction: of two imports
    // started together the second waits for the first and then fills a
    // revision of its own (or fails, when both name the same one), and an
    // import that fails or is stopped leaves no revision behind.
    QString scriptRevisionUUID;
    QString newRevisionTitle;
    // The shoot day of the eighths-change records; empty for none.
    QString stripBoardDayUUID;
    // The import date and the date of change records without a shoot day.
    QDate today = QDate::currentDate();
    // Asked before each scene; true stops the import with nothing written.
    std::function<bool()> isCancelled;
};

}  // namespace kestrix
