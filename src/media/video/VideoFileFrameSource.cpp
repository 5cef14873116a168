/*
 * Plays one video file in an endless loop into a video sink and emits each decoded frame stamped
 * with the clock. The size and frame rate shown are learnt while playing: the size from the latest
 * frame and the rate from the file's metadata, so both texts stay empty until then. stop destroys
 * the player and sink, and start builds new ones.
 */
#include "video/VideoFileFrameSource.h"

#include <QFileInfo>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace kestrix {

VideoFileFrameSource::VideoFileFrameSource(const QString& path, Clock clock, QObject* parent)
    : FrameSource(parent), path_(path), clock_(std::move(clock)) {}

VideoFileFrameSource::~VideoFileFrameSource() { stop(); }

bool VideoFileFrameSource::start() {
    // A missing file is refused up front with an error rather than handed to the player.
    if (!QFileInfo(path_).isFile()) {
        emit errorOccurred(QStringLiteral("The video file %1 does not exist.").arg(path_));
        return false;
    }
    player_ = std::make_unique<QMediaPlayer>();
    sink_ = std::make_unique<QVideoSink>();
    player_->setVideoSink(sink_.get());
    player_->setLoops(QMediaPlayer::Infinite);
    connect(sink_.get(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        // Read before the conversion, so the arrival instant doesn't include decoding to a QImage.
        const QDateTime arrival = clock_();
        const QImage image = frame.toImage();
        if (image.isNull()) return;
        size_ = image.size();
        emit frameArrived(image, arrival);
    });
    connect(player_.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& message) { emit errorOccurred(message); });
    connect(player_.get(), &QMediaPlayer::metaDataChanged, this, [this] {
        frameRate_ = player_->metaData().value(QMediaMetaData::VideoFrameRate).toDouble();
    });
    player_->setSource(QUrl::fromLocalFile(QFileInfo(path_).absoluteFilePath()));
    player_->play();
    active_ = true;
    return true;
}

void VideoFileFrameSource::stop() {
    if (player_) player_->stop();
    player_.reset();
    sink_.reset();
    active_ = false;
}

QString VideoFileFrameSource::description() const { return QFileInfo(path_).fileName(); }

QString VideoFileFrameSource::formatText() const {
    return size_.isValid() ? QStringLiteral("%1×%2").arg(size_.width()).arg(size_.height()) : QString();
}

QString VideoFileFrameSource::frameRateRangeText() const {
    return frameRate_ > 0 ? QStringLiteral("%1 fps").arg(frameRate_, 0, 'g', 4) : QString();
}

}  // namespace kestrix
