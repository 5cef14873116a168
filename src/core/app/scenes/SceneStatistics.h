#pragma once

#include <QString>

#include "app/scenes/ProductionStatistics.h"

namespace kestrix {

class SceneQueries;

// Computes the statistics panel's totals (see ProductionStatistics for what
// each figure means) from the scenes' scripted eighths, estimated running
// times and the credits the shoot days gave them (each scene's
// totalEighthsCredited, totalSecondsCredited and, when complete,
// stripBoardDayCreditedUUID).
class SceneStatistics {
public:
    explicit SceneStatistics(const SceneQueries& queries);

    // One episode; an empty UUID totals every episode of the production.
    ProductionStatistics calcStatisticsForEpisodeUUID(const QString& episodeUUID) const;

private:
    struct SceneFigures {
        int scriptedEighths;
        int estimatedTime;
        int eighthsCredited;
        double secondsCredited;
        bool fullyCredited;
    };
    static void add(ProductionStatistics& statistics, const SceneFigures& scene);
    static double creditedShare(const SceneFigures& scene);
    static void finish(ProductionStatistics& statistics);

    const SceneQueries& queries_;
};

}  // namespace kestrix
