#pragma once

#include <QStringList>
#include <QTimer>
#include <functional>

#include "video/FrameSource.h"

namespace kestrix {

// A folder of stills shown one after another as a live feed, in name order
// and round again. Arrival instants come from the clock; tests call
// showNextFrame() themselves instead of running the timer.
class ImageSequenceFrameSource : public FrameSource {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    ImageSequenceFrameSource(const QString& folder, Clock clock, double framesPerSecond = 25.0, QObject* parent = nullptr);

    bool start() override;
    void stop() override;
    bool isActive() const override { return active_; }
    QString description() const override;
    QString formatText() const override;
    QString frameRateRangeText() const override;

    // Emits the next still; a folder that is gone disconnects the source.
    void showNextFrame();
    // Starts the timer as well as the source.
    void play();

private:
    QString folder_;
    Clock clock_;
    double framesPerSecond_;
    QStringList files_;
    int next_ = 0;
    QSize size_;
    bool active_ = false;
    QTimer timer_;
};

}  // namespace kestrix
