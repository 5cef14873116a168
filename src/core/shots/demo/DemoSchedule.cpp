/*
 * Planner walks the script in order, keeping the scene under way in cursor_ and what is left of it
 * in left_. Each main day spends a budget near the pace. Second-unit scenes are held in waiting_
 * while a second-unit date lies ahead, then handed over after that date's main day. Pick-up days
 * revisiting finished scenes close the shoot.
 */
#include "shots/demo/DemoSchedule.h"

#include <QRandomGenerator>
#include <algorithm>

namespace kestrix {

namespace {

// A scene left with this little of a day is started the next morning, and
// one this close to done is finished in a little overtime.
constexpr int kSmallestStart = 2;
constexpr int kOvertimeEighths = 2;
// Every so many days the first setups reshoot a scene finished earlier.
constexpr int kReshootEvery = 17;

// Walks the script day by day; the state of the walk is the scene under
// way and what is left of it.
class Planner {
public:
    // 20 days keep 2 for pick-ups; 1000 script eighths over the other 18 days give 56, clamped to
    // 32.
    Planner(const QList<DemoSceneLength>& scenes, quint32 seed, int days)
        : scenes_(scenes), random_(seed), days_(days), shootingDays_(days - DemoSchedule::pickUpDays(days)) {
        int total = 0;
        for (const DemoSceneLength& scene : scenes_) total += std::max(1, scene.eighths);
        pace_ = DemoSchedule::eighthsPerDay(total, shootingDays_);
        if (!scenes_.isEmpty()) left_ = length(0);
    }

    QList<DemoDayPlan> plan() {
        int dateIndex = 0;
        // Stopping early when the script runs out turns the unused shooting dates into pick-up
        // days.
        for (; dateIndex < shootingDays_ && cursor_ < scenes_.size(); ++dateIndex) shootDay(dateIndex);
        // Scenes still waiting for a second-unit date that was not reached go with the last date
        // shot.
        handOverWaitingScenes(dateIndex - 1);
        for (; dateIndex < days_; ++dateIndex) pickUpDay(dateIndex);
        return plans_;
    }

private:
    int length(qsizetype scene) const { return std::max(1, scenes_[scene].eighths); }

    bool secondUnitDateFrom(int dateIndex) const {
        for (int date = dateIndex; date < shootingDays_; ++date)
            if (DemoSchedule::isSecondUnitDate(date)) return true;
        return false;
    }

    void shootDay(int dateIndex) {
        DemoDayPlan day{dateIndex, false, {}};
        // Dates 16, 33 and so on open with a reshoot, which costs no budget, once a scene has been
        // finished.
        if (dateIndex % kReshootEvery == kReshootEvery - 1 && !finished_.isEmpty()) day.pieces << pickUp();
        // The budget varies from -3 to +3 around the pace, kept within 8 to 32: a pace of 32 gives
        // 29 to 32.
        int budget = std::clamp(pace_ + int(random_.bounded(-3, 4)), kSmallestStart * 4, DemoSchedule::kMostEighthsADay);
        while (budget > 0 && cursor_ < scenes_.size()) {
            if (scenes_[cursor_].secondUnit && secondUnitDateFrom(dateIndex)) {
                waiting_ << DemoScenePiece{int(cursor_), length(cursor_), true, false};
                nextScene();
                continue;
            }
            // A scene within two eighths of the budget is finished that day: a budget of 5 takes
            // all of 7 eighths left, but only 5 of 9.
            const int part = left_ <= budget + kOvertimeEighths ? left_ : budget;
            // A sliver under two eighths that would not finish the scene waits for the next day,
            // unless the day is still empty.
            if (part < kSmallestStart && part < left_ && !day.pieces.isEmpty()) break;
            day.pieces << DemoScenePiece{int(cursor_), part, part == left_, false};
            budget -= part;
            left_ -= part;
            if (left_ == 0) {
                finished_ << int(cursor_);
                nextScene();
            }
        }
        plans_ << day;
        // On dates 2, 8, 14 and so on, the waiting scenes become a second-unit plan right after
        // this main day.
        if (DemoSchedule::isSecondUnitDate(dateIndex)) handOverWaitingScenes(dateIndex);
    }

    void nextScene() {
        ++cursor_;
        if (cursor_ < scenes_.size()) left_ = length(cursor_);
    }

    void handOverWaitingScenes(int dateIndex) {
        if (waiting_.isEmpty() || dateIndex < 0) return;
        plans_ << DemoDayPlan{dateIndex, true, waiting_};
        waiting_.clear();
    }

    DemoScenePiece pickUp() {
        return {finished_.at(random_.bounded(int(finished_.size()))), 0, false, true};
    }

    void pickUpDay(int dateIndex) {
        DemoDayPlan day{dateIndex, false, {}};
        // finished_ holds each scene once, so asking for at most its size in distinct scenes
        // always ends.
        const int count = std::min(int(finished_.size()), int(random_.bounded(2, 5)));
        while (day.pieces.size() < count) {
            const DemoScenePiece piece = pickUp();
            const bool already = std::any_of(day.pieces.cbegin(), day.pieces.cend(),
                                             [&](const DemoScenePiece& other) { return other.scene == piece.scene; });
            if (!already) day.pieces << piece;
        }
        plans_ << day;
    }

    const QList<DemoSceneLength>& scenes_;
    QRandomGenerator random_;
    int days_;
    int shootingDays_;
    int pace_ = DemoSchedule::kFewestEighthsADay;
    qsizetype cursor_ = 0;
    int left_ = 0;
    QList<int> finished_;
    QList<DemoScenePiece> waiting_;  // for the second unit's next day
    QList<DemoDayPlan> plans_;
};

}  // namespace

bool DemoDayPlan::isPickUpDay() const {
    return !pieces.isEmpty() &&
           std::all_of(pieces.cbegin(), pieces.cend(), [](const DemoScenePiece& piece) { return piece.pickUp; });
}

QList<DemoDayPlan> DemoSchedule::plan(int days) const {
    if (days < 1) return {};
    return Planner(scenes_, seed_, days).plan();
}

int DemoSchedule::eighthsPerDay(int scriptEighths, int shootingDays) {
    const int days = std::max(1, shootingDays);
    return std::clamp((scriptEighths + days - 1) / days, kFewestEighthsADay, kMostEighthsADay);
}

// Under 10 days there are none; 10 to 59 days give 2; 60 days give 3.
int DemoSchedule::pickUpDays(int days) { return days >= 10 ? std::max(2, days / 20) : 0; }

}  // namespace kestrix
