#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace kestrix {

// The stopwatch of the shot and scene windows: a Start/Stop button, a
// Reset/Restart button and a read-out. The window owns the 0.01-second timer:
// it runs the timer while isRunning() and calls tick() on each timeout.
class Stopwatch {
public:
    using Clock = std::function<QDateTime()>;

    explicit Stopwatch(Clock clock);

    // Start when stopped (resuming where a stopped run left off), else Stop.
    void startStop();
    // Drops the run and shows "0:00"; a running watch goes on from zero.
    void resetRestart();
    // Rewrites the read-out of a running watch from the clock and returns it.
    QString tick();

    bool isRunning() const { return running_; }
    // Seconds of the last stopped run, 0 after a reset.
    double elapsed() const { return elapsed_; }
    QString readoutText() const { return readoutText_; }
    QString startStopTitle() const;
    QString resetRestartTitle() const;

    // "m:ss.hh" from one minute on, else "s.hh". A running read-out truncates
    // the hundredths; a stopped one rounds them half away from zero.
    static QString readout(double elapsed, bool roundHundredths);

private:
    void start();
    void stop();
    double secondsSinceStart() const;

    Clock clock_;
    std::optional<QDateTime> startInstant_;
    double elapsed_ = 0.0;
    bool running_ = false;
    QString readoutText_;
};

}  // namespace kestrix
