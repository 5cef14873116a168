#pragma once

#include <functional>
#include <memory>

#include "video/FrameSource.h"

class QMediaPlayer;
class QVideoSink;

namespace kestrix {

// A video file played in a loop as a live feed (QMediaPlayer into a video sink).
class VideoFileFrameSource : public FrameSource {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    VideoFileFrameSource(const QString& path, Clock clock, QObject* parent = nullptr);
    ~VideoFileFrameSource() override;

    bool start() override;
    void stop() override;
    bool isActive() const override { return active_; }
    QString description() const override;
    QString formatText() const override;
    QString frameRateRangeText() const override;

private:
    QString path_;
    Clock clock_;
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QVideoSink> sink_;
    QSize size_;
    double frameRate_ = 0.0;
    bool active_ = false;
};

}  // namespace kestrix
