/*
 * Checks the totals that SceneStatistics works out for an episode, the totals the controller shows
 * for one or all episodes, and how ProductionStatistics grades variance. buildEpisode fills an
 * episodic production with scenes that must count and scenes that must not. statisticsFor computes
 * over SceneQueries without the controller. The expected numbers are sums over the counted scenes
 * A (1), B (2), C (3) and H (4).
 */
#include "SceneListsFixture.h"
#include "app/scenes/SceneQueries.h"
#include "app/scenes/SceneStatistics.h"

namespace kestrix {
namespace {

class SceneStatisticsTest : public test::SceneListsFixture {
protected:
    // Episodic, so that a second episode can be added.
    int productionType() const override { return AppController::Episodic; }

    // Scenes counted: A (complete), B (a quarter shot), C (not shot), H
    // (timed but no eighths credited). Not counted: an omitted scene, a
    // placeholder, a previous version and a wish-list scene.
    void buildEpisode() {
        // Each excluded scene carries its own eighths and time, so counting any of them would
        // change the totals.
        const QString day = addMainUnitDay(QStringLiteral("Day 1"), QDate::currentDate());
        Record a = addScene(QStringLiteral("1"), 8, 60);
        credit(a, day, 8, 75, true);
        Record b = addScene(QStringLiteral("2"), 16, 120);
        credit(b, day, 4, 30, false);
        addScene(QStringLiteral("3"), 4, 45);
        Record h = addScene(QStringLiteral("4"), 6, 30);
        credit(h, day, 0, 20.9, false);
        addScene(QStringLiteral("5"), 8, 50, false);  // omitted
        Record placeholder = addScene(QStringLiteral("6"), 0, 40);
        placeholder.setValue(QStringLiteral("placeholderSceneFlag"), 1);
        production().save(placeholder);
        addScene(QStringLiteral("2"), 9, 99, true, 0, false);  // previous version of 2
        Record wish = addScene(QString(), 8, 70, true, 0, false);
        wish.setValue(QStringLiteral("wishListFlag"), 1);
        production().save(wish);
    }

    // Builds queries and statistics afresh on each call, so the current database state is read.
    ProductionStatistics statisticsFor(const QString& episodeUUID) {
        const SceneQueries queries(production());
        return SceneStatistics(queries).calcStatisticsForEpisodeUUID(episodeUUID);
    }
};

TEST_F(SceneStatisticsTest, TotalsOfAnEpisodeAsTheSupervisorReadsThem) {
    buildEpisode();
    const ProductionStatistics s = statisticsFor(episodeUUID());
    // Counted: 4 scenes, 1 + 4/16 + 0 + 0 = 1.25 credited, and 4 - 1 = 3 remaining.
    EXPECT_EQ(s.totalScenes, 4);
    EXPECT_DOUBLE_EQ(s.creditedScenes, 1.25);
    EXPECT_EQ(s.wholeCreditedScenes(), 1);
    EXPECT_EQ(s.remainingScenes, 3);
    // Eighths: 8 + 16 + 4 + 6 = 34, of which 8 + 4 = 12 are credited and 22 remain.
    EXPECT_EQ(s.totalEighths, 34);
    EXPECT_EQ(s.totalPages(), QStringLiteral("4 2/8"));
    EXPECT_EQ(s.creditedEighths, 12);
    EXPECT_EQ(s.creditedPages(), QStringLiteral("1 4/8"));
    EXPECT_EQ(s.remainingEighths, 22);
    EXPECT_EQ(s.remainingPages(), QStringLiteral("2 6/8"));
    // Estimated time: 60 + 120 + 45 + 30 = 255 seconds, which is 4:15.
    EXPECT_EQ(s.estimatedTime, 255);
    EXPECT_EQ(s.estimatedMinSec(), QStringLiteral("4:15"));
    EXPECT_EQ(s.actualTime, 125);  // 75 + 30 + 20 (20.9 truncated)
    EXPECT_EQ(s.actualMinSec(), QStringLiteral("2:05"));
    EXPECT_EQ(s.timedEstimatedTime, 210);  // A, B and H
    // 125 actual minus 210 timed estimate is -85, which is -1:25.
    EXPECT_EQ(s.variance, -85);
    EXPECT_EQ(s.varianceMinSec(), QStringLiteral("-1:25"));
    EXPECT_EQ(s.projectedTime, 170);  // 125 shot + 45 of C still to shoot
    EXPECT_EQ(s.projectedMinSec(), QStringLiteral("2:50"));
    // 125 / 210 is about 0.595, shown as "0.60". Actual under the timed estimate grades as Under.
    EXPECT_NEAR(s.ratio, 125.0 / 210.0, 1e-9);
    EXPECT_EQ(s.ratioText(), QStringLiteral("0.60"));
    EXPECT_EQ(s.varianceState(), VarianceState::Under);
}

TEST_F(SceneStatisticsTest, TheTotalsSegmentChoosesOneOrAllEpisodes) {
    buildEpisode();
    env.ui.answerButton(QStringLiteral("YES"));
    document->addEpisode();
    // The new scene goes into the second episode, which is now selected.
    addScene(QStringLiteral("1"), 10, 100);
    EXPECT_TRUE(controller->buttons().showTotalsControl);

    controller->totalsSegmentChanged(SceneListsController::EpisodeTotals);
    // Episode totals follow the selected episode, which holds only the new scene.
    EXPECT_EQ(controller->statistics().totalScenes, 1);
    EXPECT_EQ(controller->statistics().estimatedTime, 100);

    controller->totalsSegmentChanged(SceneListsController::AllEpisodesTotals);
    EXPECT_EQ(env.defaults.integer(QString::fromLatin1(keys::SceneTotalsSelectedTab)), 1);
    // Across all episodes: 4 + 1 = 5 scenes, 34 + 10 = 44 eighths, and 170 + 100 = 270 projected,
    // since the unshot scene adds its full estimate.
    EXPECT_EQ(controller->statistics().totalScenes, 5);
    EXPECT_EQ(controller->statistics().totalEighths, 44);
    EXPECT_EQ(controller->statistics().projectedTime, 270);
}

TEST(ProductionStatistics, VarianceStateComparesTheTimedScenes) {
    struct Case {
        int actual;
        int timedEstimate;
        VarianceState state;
    };
    // With no actual time the result is NothingTimed, even when there is a timed estimate.
    // Otherwise 70 against 60 is Over, equal times are OnTime and 50 against 60 is Under.
    const Case cases[] = {
        {0, 0, VarianceState::NothingTimed}, {0, 60, VarianceState::NothingTimed}, {70, 60, VarianceState::Over},
        {60, 60, VarianceState::OnTime},     {50, 60, VarianceState::Under},
    };
    for (const Case& c : cases) {
        ProductionStatistics statistics;
        statistics.actualTime = c.actual;
        statistics.timedEstimatedTime = c.timedEstimate;
        EXPECT_EQ(statistics.varianceState(), c.state) << c.actual << " of " << c.timedEstimate;
    }
}

}  // namespace
}  // namespace kestrix
