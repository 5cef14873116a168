/*
 * Checks DemoSchedule's day plans against a synthetic feature script of scene lengths in eighths.
 * Each main-unit date must be used once, second-unit days must hold only second-unit scenes,
 * pick-up days must come at the end, and the credits must add up. creditsOf folds the plans into
 * per-scene totals and fails the test if a scene is shot after its finishing piece.
 */
#include <gtest/gtest.h>

#include <QHash>

#include "shots/demo/DemoSchedule.h"

namespace kestrix {
namespace {

// A feature-length script: 120 scenes from an eighth to four pages, 880
// eighths in all, every fourth short scene one for the second unit.
QList<DemoSceneLength> featureScript() {
    // The sixteen lengths repeat until the total reaches 848. No length exceeds 32, so the loop
    // stops with a total between 848 and 879, and the final scene takes the rest, 1 to 32 eighths,
    // to make 880. Only index 0 of each cycle is both at most 2 eighths long and a multiple of
    // four, so every sixteenth scene is a second-unit scene.
    const int lengths[] = {1, 6, 12, 3, 9, 20, 2, 7, 14, 4, 32, 1, 8, 5, 10, 2};
    QList<DemoSceneLength> scenes;
    int total = 0;
    for (int index = 0; total < 880 - 32; ++index) {
        const int eighths = lengths[index % 16];
        scenes << DemoSceneLength{eighths, eighths <= 2 && index % 4 == 0};
        total += eighths;
    }
    scenes << DemoSceneLength{880 - total, false};
    return scenes;
}

// finishedOn stays -1 until a piece marked as finishing is seen.
struct Credited {
    int eighths = 0;
    int finishedOn = -1;
    int pieces = 0;
};

QHash<int, Credited> creditsOf(const QList<DemoDayPlan>& plans) {
    QHash<int, Credited> credited;
    for (const DemoDayPlan& day : plans)
        for (const DemoScenePiece& piece : day.pieces) {
            // Pick-up pieces are skipped, so they neither add eighths nor count as shooting after
            // the finish.
            if (piece.pickUp) continue;
            Credited& scene = credited[piece.scene];
            EXPECT_EQ(scene.finishedOn, -1) << "scene " << piece.scene << " shot after it was finished";
            scene.eighths += piece.eighths;
            ++scene.pieces;
            if (piece.finishes) scene.finishedOn = day.dateIndex;
        }
    return credited;
}

TEST(DemoSchedule, SixtyDaysShootTheWholeScriptOnceInOrderWithPickUpsAndASecondUnit) {
    const QList<DemoSceneLength> script = featureScript();
    const QList<DemoDayPlan> plans = DemoSchedule(script, 7).plan(60);

    QList<int> mainDates;
    int secondUnitDays = 0;
    int carriedOver = 0;
    for (const DemoDayPlan& day : plans) {
        if (day.secondUnit) {
            ++secondUnitDays;
            for (const DemoScenePiece& piece : day.pieces) EXPECT_TRUE(script[piece.scene].secondUnit);
            continue;
        }
        mainDates << day.dateIndex;
    }
    QList<int> everyDate;
    for (int date = 0; date < 60; ++date) everyDate << date;
    // Main-unit days must cover dates 0 to 59, once each and in order.
    EXPECT_EQ(mainDates, everyDate);  // one main-unit day a date, in order
    EXPECT_GE(secondUnitDays, 3);
    EXPECT_TRUE(plans.last().isPickUpDay());
    EXPECT_TRUE(plans[plans.size() - 2].isPickUpDay());

    const QHash<int, Credited> credited = creditsOf(plans);
    for (int scene = 0; scene < script.size(); ++scene) {
        EXPECT_EQ(credited[scene].eighths, script[scene].eighths) << "scene " << scene;
        EXPECT_GE(credited[scene].finishedOn, 0) << "scene " << scene;
        carriedOver += credited[scene].pieces > 1;
    }
    EXPECT_GT(carriedOver, 10);
}

// Paces are in eighths. 880 over 57 days gives 16, 880 over 30 gives 30, three days or zero days
// give 32, and 24 over 3 gives 16, so the pace stays between 16 and 32.
TEST(DemoSchedule, PaceIsTwoToFourPagesADay) {
    const struct {
        int scriptEighths;
        int days;
        int pace;
    } cases[] = {{880, 57, 16}, {880, 30, 30}, {880, 3, 32}, {24, 3, 16}, {880, 0, 32}};
    for (const auto& c : cases)
        EXPECT_EQ(DemoSchedule::eighthsPerDay(c.scriptEighths, c.days), c.pace) << c.scriptEighths << " in " << c.days;
    EXPECT_EQ(DemoSchedule::pickUpDays(60), 3);
    EXPECT_EQ(DemoSchedule::pickUpDays(5), 0);
}

// With three days, only the start of the script is shot. The total eighths must lie within six
// below and five above three days at kMostEighthsADay. No scene may get more than its length, and
// at most one scene is left unfinished.
TEST(DemoSchedule, AFewDaysShootTheStartOfTheScriptAndCarryTheLastSceneOver) {
    const QList<DemoSceneLength> script = featureScript();
    const QList<DemoDayPlan> plans = DemoSchedule(script, 7).plan(3);
    int mainDays = 0;
    int shot = 0;
    for (const DemoDayPlan& day : plans) {
        mainDays += !day.secondUnit;
        for (const DemoScenePiece& piece : day.pieces) shot += piece.eighths;
    }
    EXPECT_EQ(mainDays, 3);
    EXPECT_GE(shot, 3 * (DemoSchedule::kMostEighthsADay - 6));
    EXPECT_LE(shot, 3 * (DemoSchedule::kMostEighthsADay + 5));

    const QHash<int, Credited> credited = creditsOf(plans);
    int unfinished = 0;
    for (auto it = credited.cbegin(); it != credited.cend(); ++it) {
        EXPECT_LE(it->eighths, script[it.key()].eighths);
        unfinished += it->finishedOn < 0;
    }
    EXPECT_LE(unfinished, 1);
}

}  // namespace
}  // namespace kestrix
