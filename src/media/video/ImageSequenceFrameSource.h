#pragma once

#include <QStringList>
#include <QTimer>
#include <functional>

#include "video/FrameSource.h"

namespace kestrix {

// A folder of stills shown one after another as a live feed, in name order
// and round again. Arrival instants come from the clock.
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
    // Started sources advance by themselves at their frame rate (the
    // application); tests leave it off and step.
    void setAdvancesByItself(bool on) { advancesByItself_ = on; }

private:
    QString folder_;
    Clock clock_;
    double framesPerSecond_;
    QStringList files_;
    int next_ = 0;
    QSize size_;
    bool active_ = false;
    bool advancesByItself_ = false;
    QTimer timer_;
};

}  // namespace kestrix
