#pragma once

#include <QString>

namespace kestrix {

// How the running time of the credited scenes compares with their estimate;
// the statistics panel colours the variance by it (white, red, green, yellow).
enum class VarianceState { NothingTimed, Over, OnTime, Under };

// The totals of the statistics panel for one episode or for all of them.
//
// The scenes counted are the current versions that are in the script: scenes
// that are omitted (not included), placeholders and wish-list scenes are not.
//
// - totalScenes, totalEighths, estimatedTime: the scenes, their scripted
//   eighths and their estimated running times (ERT, seconds).
// - creditedScenes: how many scenes have been shot, as a script supervisor
//   counts them: a scene credited as complete counts 1, a scene partly shot
//   counts the share of its scripted eighths credited so far (at most 1). The
//   panel shows it truncated to whole scenes.
// - remainingScenes: totalScenes less the whole credited scenes, so that the
//   two shown figures add up to the total.
// - creditedEighths: the eighths credited to the scenes on the shoot days;
//   remainingEighths: totalEighths less creditedEighths.
// - actualTime (ART): the screen time credited to the scenes, each scene's
//   credited seconds truncated to whole seconds.
// - timedEstimatedTime: the ERT of the scenes that have credited screen time.
// - variance: ART less the ERT of those same scenes: positive when the shot
//   material runs longer than estimated.
// - projectedTime: ART so far plus the ERT of the scenes not yet timed, the
//   running time the episode is heading for (ERT + variance).
// - ratio: ART divided by the ERT of the timed scenes (1.0 on estimate, 1.1
//   running 10 % long); 0 while nothing is timed.
struct ProductionStatistics {
    int totalScenes = 0;
    double creditedScenes = 0;
    int remainingScenes = 0;
    int totalEighths = 0;
    int creditedEighths = 0;
    int remainingEighths = 0;
    int estimatedTime = 0;
    int actualTime = 0;
    int timedEstimatedTime = 0;
    int variance = 0;
    int projectedTime = 0;
    double ratio = 0;

    // The credited scenes as whole scenes; shares that add up to a whole
    // scene count as one despite rounding.
    int wholeCreditedScenes() const { return int(creditedScenes + 1e-9); }
    QString totalPages() const;
    QString creditedPages() const;
    QString remainingPages() const;
    QString estimatedMinSec() const;
    QString actualMinSec() const;
    QString varianceMinSec() const;
    QString projectedMinSec() const;
    // The ratio with two decimals ("1.05").
    QString ratioText() const;
    VarianceState varianceState() const;
};

}  // namespace kestrix
