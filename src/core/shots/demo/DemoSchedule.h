#pragma once

#include <QList>
#include <QtGlobal>

namespace kestrix {

// A scene of the script as the schedule sees it, in script order.
struct DemoSceneLength {
    int eighths = 1;
    bool secondUnit = false;  // short enough and without actors: the second unit may take it
};

// Part of a scene shot on one day. `eighths` is the part credited that day;
// `finishes` marks the day the scene is complete. A pick-up goes back to a
// finished scene and credits nothing.
struct DemoScenePiece {
    int scene = 0;  // index into the script's scenes
    int eighths = 0;
    bool finishes = false;
    bool pickUp = false;
};

// One unit's work on one date of the shoot.
struct DemoDayPlan {
    int dateIndex = 0;  // the nth shoot date
    bool secondUnit = false;
    QList<DemoScenePiece> pieces;

    bool isPickUpDay() const;
};

// Spreads a script over a number of main-unit shoot days the way a
// production would: the script in order at two to four pages a day, a scene
// cut off by the end of a day carried over to the next, a second unit on
// some dates for the short scenes without actors, reshoots of a finished
// scene now and then, and pick-up days at the end. Too few days shoot the
// first part of the script; more than it needs add pick-up days.
class DemoSchedule {
public:
    static constexpr int kFewestEighthsADay = 16;  // two pages
    static constexpr int kMostEighthsADay = 32;    // four pages

    DemoSchedule(QList<DemoSceneLength> scenes, quint32 seed) : scenes_(std::move(scenes)), seed_(seed) {}

    // Main-unit days have date indexes 0 .. days - 1, in order; a
    // second-unit day follows the main-unit day of its date.
    QList<DemoDayPlan> plan(int days) const;

    // The pace that covers `scriptEighths` in `shootingDays`, within two and four pages.
    static int eighthsPerDay(int scriptEighths, int shootingDays);
    // Days kept free at the end of a shoot of `days` for pick-ups.
    static int pickUpDays(int days);
    static bool isSecondUnitDate(int dateIndex) { return dateIndex % 6 == 2; }

private:
    QList<DemoSceneLength> scenes_;
    quint32 seed_;
};

}  // namespace kestrix
