/*
 * Totals the statistics panel from one query over scenes that are current, not on the wish list,
 * included, not placeholders and not deleted. Each row becomes a SceneFigures. add accumulates the
 * figures into a ProductionStatistics. finish then derives remaining scenes and eighths, variance,
 * projected time and ratio from the totals, so it must run after the last add.
 */
#include "app/scenes/SceneStatistics.h"

#include <algorithm>

#include "app/AppController.h"
#include "app/scenes/SceneQueries.h"
#include "model/Production.h"
#include "model/SqliteStatement.h"

namespace kestrix {

SceneStatistics::SceneStatistics(const SceneQueries& queries) : queries_(queries) {}

ProductionStatistics SceneStatistics::calcStatisticsForEpisodeUUID(const QString& episodeUUID) const {
    QString sql = QStringLiteral(
        "SELECT scriptedEighths, estimatedRunningTime, totalEighthsCredited, totalSecondsCredited, "
        "stripBoardDayCreditedUUID FROM tblScene WHERE currentVersionFlag = 1 AND wishListFlag = 0 "
        "AND includedFlag = 1 AND placeholderSceneFlag = 0 AND DeletedFlag = 0");
    QVariantList values;
    // An empty UUID adds no filter and totals every episode. In a non-episodic production, scenes
    // whose episode UUID is empty also count toward the given episode.
    if (!episodeUUID.isEmpty()) {
        const bool episodic = queries_.production().productionType() == AppController::Episodic;
        sql += episodic ? QStringLiteral(" AND episodeUUID = ?")
                        : QStringLiteral(" AND (episodeUUID = ? OR episodeUUID = '')");
        values << episodeUUID;
    }
    ProductionStatistics statistics;
    queries_.eachRow(sql, values, [&](const SqliteStatement& row) {
        // Credited seconds are read as a real number. A scene counts as fully credited whenever a
        // strip-board day UUID is set.
        add(statistics,
            {int(row.integer(0)), int(row.integer(1)), int(row.integer(2)), row.real(3), !row.text(4).isEmpty()});
    });
    finish(statistics);
    return statistics;
}

void SceneStatistics::add(ProductionStatistics& statistics, const SceneFigures& scene) {
    statistics.totalScenes += 1;
    statistics.totalEighths += scene.scriptedEighths;
    statistics.estimatedTime += scene.estimatedTime;
    statistics.creditedEighths += scene.eighthsCredited;
    statistics.creditedScenes += creditedShare(scene);
    const int seconds = int(scene.secondsCredited);
    // Only scenes with credited seconds add to actual time and to the timed estimate, so the ratio
    // compares estimates and actuals of the same scenes.
    if (scene.secondsCredited > 0) {
        statistics.actualTime += seconds;
        statistics.timedEstimatedTime += scene.estimatedTime;
    }
}

// Partial credit is the credited share of scripted eighths, capped at 1. For example, 6 of 8
// eighths gives 0.75, and 10 of 8 gives 1. A missing count on either side gives 0.
double SceneStatistics::creditedShare(const SceneFigures& scene) {
    if (scene.fullyCredited) return 1;
    if (scene.scriptedEighths <= 0 || scene.eighthsCredited <= 0) return 0;
    return std::min(1.0, double(scene.eighthsCredited) / scene.scriptedEighths);
}

void SceneStatistics::finish(ProductionStatistics& statistics) {
    statistics.remainingScenes = statistics.totalScenes - statistics.wholeCreditedScenes();
    statistics.remainingEighths = statistics.totalEighths - statistics.creditedEighths;
    // For example, actual 600 s against a timed estimate of 540 s gives a variance of 60, and a
    // total estimate of 3000 s projects to 3060. With nothing timed, the ratio is 0 rather than a
    // division by zero.
    statistics.variance = statistics.actualTime - statistics.timedEstimatedTime;
    statistics.projectedTime = statistics.estimatedTime + statistics.variance;
    statistics.ratio =
        statistics.timedEstimatedTime > 0 ? double(statistics.actualTime) / statistics.timedEstimatedTime : 0;
}

}  // namespace kestrix
