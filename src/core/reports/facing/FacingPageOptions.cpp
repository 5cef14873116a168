/*
 * Keeps the facing-page and detailed log options as one pipe-joined string, with the title at
 * element 0 and state n at element n, and reads them back.
 */
#include "reports/facing/FacingPageOptions.h"

#include <QStringList>

namespace kestrix {

QString FacingPageOptions::facingPagesKey() {
    return QStringLiteral("KESTRIXReportOptionsFacingPages");
}

QString FacingPageOptions::detailedEditorsLogKey() {
    return QStringLiteral("KESTRIXReportDetailedEditorsLog");
}

FacingPageOptions FacingPageOptions::fromSetting(const QString& stored) {
    FacingPageOptions options;
    if (stored.isEmpty()) return options;
    QStringList elements = stored.split(QLatin1Char('|'));
    if (elements.size() == kStateCount) elements << QStringLiteral("0");
    options.title_ = elements.first();
    // Surplus elements are ignored and missing ones keep the default off, so shorter or longer
    // strings still read.
    for (int state = 1; state <= kStateCount && state < elements.size(); ++state)
        options.states_[state - 1] = elements.at(state).trimmed() == QLatin1String("1");
    return options;
}

QString FacingPageOptions::toSetting() const {
    QString title = title_;
    title.remove(QLatin1Char('|'));
    // A title of only spaces also becomes the default, so a stored setting never holds a blank
    // title.
    if (title.trimmed().isEmpty()) title = defaultTitle();
    QStringList elements{title};
    for (const bool on : states_) elements << (on ? QStringLiteral("1") : QStringLiteral("0"));
    return elements.join(QLatin1Char('|'));
}

// Out-of-range states, including 0 (the title's position), read as off instead of failing.
bool FacingPageOptions::isOn(int state) const {
    return state >= 1 && state <= kStateCount && states_.at(state - 1);
}

void FacingPageOptions::setOn(int state, bool on) {
    if (state >= 1 && state <= kStateCount) states_[state - 1] = on;
}

}  // namespace kestrix
