#include "measures/Stopwatch.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kestrix {

namespace {

QString resetReadout() { return QStringLiteral("0:00"); }

}  // namespace

Stopwatch::Stopwatch(Clock clock) : clock_(std::move(clock)), readoutText_(resetReadout()) {}

void Stopwatch::startStop() {
    if (running_)
        stop();
    else
        start();
}

void Stopwatch::resetRestart() {
    startInstant_.reset();
    elapsed_ = 0.0;
    readoutText_ = resetReadout();
    if (running_) startInstant_ = clock_();
}

QString Stopwatch::tick() {
    if (running_) readoutText_ = readout(secondsSinceStart(), false);
    return readoutText_;
}

QString Stopwatch::startStopTitle() const {
    return running_ ? QStringLiteral("Stop") : QStringLiteral("Start");
}

QString Stopwatch::resetRestartTitle() const {
    return running_ ? QStringLiteral("Restart") : QStringLiteral("Reset");
}

// A start instant left by a stopped run that was not reset means resume: the
// new start lies the stopped time before now.
void Stopwatch::start() {
    const QDateTime now = clock_();
    startInstant_ = startInstant_ ? now.addMSecs(-qRound64(elapsed_ * 1000.0)) : now;
    running_ = true;
}

void Stopwatch::stop() {
    elapsed_ = secondsSinceStart();
    readoutText_ = readout(elapsed_, true);
    running_ = false;
}

double Stopwatch::secondsSinceStart() const {
    if (!startInstant_) return 0.0;
    return startInstant_->msecsTo(clock_()) / 1000.0;
}

// A clock set back while the watch runs would give a negative time; the
// read-out shows zero then.
QString Stopwatch::readout(double elapsed, bool roundHundredths) {
    const double e = std::max(elapsed, 0.0);
    const double wholeSeconds = std::trunc(e);
    const double hundredthsPart = (e - wholeSeconds) * 100.0;
    const long hundredths = long(roundHundredths ? std::round(hundredthsPart) : std::trunc(hundredthsPart));
    // Rounding a fraction of 0.995 or more gives 100 hundredths: show the next
    // whole second instead, so that 59.996 reads 1:00.00 rather than 59.100.
    if (hundredths >= 100) return readout(wholeSeconds + 1.0, false);
    const long minutes = long(std::trunc(e / 60.0));
    const long seconds = long(std::trunc(e - minutes * 60.0));
    if (minutes > 0) return QString::asprintf("%ld:%02ld.%02ld", minutes, seconds, hundredths);
    return QString::asprintf("%ld.%02ld", seconds, hundredths);
}

}  // namespace kestrix
