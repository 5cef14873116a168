/*
 * Turns the statistics totals into the panel's text and picks the variance colour state.
 * MeasureText formats eighths as pages and seconds as minutes and seconds.
 */
#include "app/scenes/ProductionStatistics.h"

#include "measures/MeasureText.h"

namespace kestrix {

QString ProductionStatistics::totalPages() const {
    return MeasureText::stringWithPages(totalEighths);
}
QString ProductionStatistics::creditedPages() const {
    return MeasureText::stringWithPages(creditedEighths);
}
QString ProductionStatistics::remainingPages() const {
    return MeasureText::stringWithPages(remainingEighths);
}
QString ProductionStatistics::estimatedMinSec() const {
    return MeasureText::stringWithMinSec(estimatedTime);
}
QString ProductionStatistics::actualMinSec() const {
    return MeasureText::stringWithMinSec(actualTime);
}
QString ProductionStatistics::varianceMinSec() const {
    return MeasureText::stringWithMinSec(variance);
}
QString ProductionStatistics::projectedMinSec() const {
    return MeasureText::stringWithMinSec(projectedTime);
}
QString ProductionStatistics::ratioText() const {
    // Two fixed decimals: a ratio of 1.054 shows "1.05", and 0 shows "0.00".
    return QString::number(ratio, 'f', 2);
}

VarianceState ProductionStatistics::varianceState() const {
    // Compares ART only with the estimate of the timed scenes: 610 against 600 is Over and 590 is
    // Under. No credited time at all gives NothingTimed before any comparison.
    if (actualTime == 0) return VarianceState::NothingTimed;
    if (actualTime > timedEstimatedTime) return VarianceState::Over;
    if (actualTime == timedEstimatedTime) return VarianceState::OnTime;
    return VarianceState::Under;
}

}  // namespace kestrix
