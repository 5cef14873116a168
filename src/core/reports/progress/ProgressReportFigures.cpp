/*
 * Derives the report's ratio and projected running time from the stored totals.
 */
#include "reports/progress/ProgressReportFigures.h"

#include <cmath>

namespace kestrix {

double ProgressReportFigures::ratio() const {
    if (eighthsToDate() == 0) return 0;
    // Example: 1800 ART seconds over 40 eighths is 30 minutes over 5 pages, a ratio of 6.
    return (artToDate() / 60.0) / (eighthsToDate() * 0.125);
}

int ProgressReportFigures::projectedSeconds() const {
    return int(std::lround(ratio() * (eighthsToDate() + eighthsNotCredited) / 8.0 * 60.0));
}

QString ProgressReportFigures::ratioText() const {
    if (eighthsToDate() == 0) return QStringLiteral("0");
    return QString::asprintf("%f", ratio());
}

}  // namespace kestrix
