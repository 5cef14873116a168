/*
 * Formats the day totals for display. Each count goes into a message template; eighths are turned
 * into page text and seconds into minutes-and-seconds text.
 */
#include "shootdays/DayTotals.h"

#include "measures/MeasureText.h"
#include "ui/Messages.h"

namespace kestrix {

QString DayTotals::scenesCreditedText() const {
    return Messages::text("TOTALSCENESCREDITED").arg(scenesCredited);
}

QString DayTotals::pagesCreditedText() const {
    return Messages::text("TOTALPAGESCREDITED").arg(MeasureText::stringWithPages(eighthsCredited));
}

QString DayTotals::estimatedRunningTimeText() const {
    return Messages::text("TOTALERT").arg(MeasureText::stringWithMinSec(estimatedSeconds));
}

QString DayTotals::actualRunningTimeText() const {
    return Messages::text("TOTALART").arg(MeasureText::stringWithMinSec(actualSeconds));
}

QString DayTotals::varianceText() const {
    // Unlike the other totals, the variance is not a single template: it is the VARIANCE label, ":
    // ", and the formatted varianceSeconds().
    return QStringLiteral("%1: %2").arg(Messages::text("VARIANCE"), MeasureText::stringWithMinSec(varianceSeconds()));
}

}  // namespace kestrix
