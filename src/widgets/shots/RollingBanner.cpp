/*
 * Shows a large red label counting minutes and seconds since a start time, read from an injected
 * clock every 200 ms while a start time is set. showRolling either records the start, paints at
 * once and starts the timer, or stops the timer and hides the label.
 */
#include "shots/RollingBanner.h"

#include "style/KestrixColors.h"

namespace kestrix {

namespace {
constexpr int kRefreshMilliseconds = 200;
}

RollingBanner::RollingBanner(Clock clock, QWidget* parent) : QLabel(parent), clock_(std::move(clock)) {
    setObjectName(QStringLiteral("rollingBanner"));
    setAlignment(Qt::AlignCenter);
    QFont big = font();
    big.setPointSize(big.pointSize() * 3);
    big.setBold(true);
    setFont(big);
    setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; padding: 12px; border-radius: 6px; }")
                      .arg(kestriXRed().name()));
    timer_.setInterval(kRefreshMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &RollingBanner::refresh);
    hide();
}

void RollingBanner::showRolling(const std::optional<QDateTime>& since) {
    since_ = since;
    if (!since_) {
        timer_.stop();
        hide();
        return;
    }
    // Painting before show keeps old text from appearing until the first tick.
    refresh();
    show();
    timer_.start();
}

QString RollingBanner::bannerText(double seconds) {
    // A negative time, when the clock reads before the start, shows 0:00; 125.7 seconds truncates
    // to 125 and renders as 'ROLLING  2:05'.
    const int whole = std::max(0, int(seconds));
    return QStringLiteral("ROLLING  %1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

void RollingBanner::refresh() {
    if (since_) setText(bannerText(since_->msecsTo(clock_()) / 1000.0));
}

}  // namespace kestrix
