/*
 * Builds in-memory maps from UUIDs to display titles and sort orders, all filled in the
 * constructor by one query per table, plus the credited-day texts and the shot set taken from
 * SceneQueries. After construction the object is only read; an unknown UUID gives an empty string
 * or 0.
 */
#include "app/scenes/SceneLookups.h"

#include "app/scenes/SceneQueries.h"
#include "model/SqliteStatement.h"

namespace kestrix {

SceneLookups::SceneLookups(const SceneQueries& queries)
    : dayCredited_(queries.dayCreditedTextsBySceneUUID()), scenesWithShots_(queries.sceneUUIDsWithShots()) {
    readTitles(queries, "tblIntExt", "intExtUUID", intExts_, nullptr);
    readTitles(queries, "tblDayNight", "dayNightUUID", dayNights_, &dayNightOrder_);
    readTitles(queries, "tblSceneLocation", "sceneLocationUUID", sceneLocations_, nullptr);
    readTitles(queries, "tblScriptRevision", "scriptRevisionUUID", revisions_, &revisionOrder_, "title", "importOrder");
    // Episodes map to their episodeNumber instead of a title, and revisions are ordered by
    // importOrder instead of sortOrder.
    readTitles(queries, "tblEpisode", "episodeUUID", episodeNumbers_, &episodeOrder_, "episodeNumber");
}

void SceneLookups::readTitles(const SceneQueries& queries, const char* table, const char* key,
                              QHash<QString, QString>& titles, QHash<QString, int>* order, const char* titleColumn,
                              const char* orderColumn) {
    // Table and column names are our own constants, never user text.
    const QString sql =
        QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE DeletedFlag = 0")
            .arg(QLatin1String(key), QLatin1String(titleColumn), QLatin1String(orderColumn), QLatin1String(table));
    queries.eachRow(sql, {}, [&](const SqliteStatement& row) {
        titles.insert(row.text(0), row.text(1));
        // The order column is selected even when order is null, so every table read here needs
        // that column. For a duplicate key, the last row read wins.
        if (order) order->insert(row.text(0), int(row.integer(2)));
    });
}

}  // namespace kestrix
