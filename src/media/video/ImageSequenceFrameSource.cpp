/*
 * Plays a folder's PNG and JPEG stills as a feed. start lists the files in name order and resets
 * to the first. showNextFrame, called by the timer or by a test, emits one still stamped with the
 * clock and advances, wrapping round to the start.
 */
#include "video/ImageSequenceFrameSource.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace kestrix {

ImageSequenceFrameSource::ImageSequenceFrameSource(const QString& folder, Clock clock, double framesPerSecond,
                                                   QObject* parent)
    : FrameSource(parent), folder_(folder), clock_(std::move(clock)), framesPerSecond_(framesPerSecond) {
    // Milliseconds per frame, truncated: 25 fps gives 40 and 30 fps gives 33.
    timer_.setInterval(int(1000 / framesPerSecond_));
    connect(&timer_, &QTimer::timeout, this, &ImageSequenceFrameSource::showNextFrame);
}

bool ImageSequenceFrameSource::start() {
    const QDir dir(folder_);
    files_.clear();
    for (const QString& name : dir.entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")},
                                             QDir::Files, QDir::Name))
        files_ << dir.filePath(name);
    if (files_.isEmpty()) {
        emit errorOccurred(QStringLiteral("The folder %1 holds no PNG or JPEG stills.").arg(folder_));
        return false;
    }
    // The format is read from the first file's header only.
    size_ = QImageReader(files_.first()).size();
    next_ = 0;
    active_ = true;
    if (advancesByItself_) timer_.start();
    return true;
}

void ImageSequenceFrameSource::stop() {
    timer_.stop();
    active_ = false;
}

QString ImageSequenceFrameSource::description() const { return QFileInfo(folder_).fileName(); }

QString ImageSequenceFrameSource::formatText() const {
    return size_.isValid() ? QStringLiteral("%1×%2").arg(size_.width()).arg(size_.height()) : QString();
}

QString ImageSequenceFrameSource::frameRateRangeText() const {
    return QStringLiteral("%1 fps").arg(framesPerSecond_);
}

void ImageSequenceFrameSource::showNextFrame() {
    if (!active_) return;
    // The folder is checked on every step, so removing it ends the feed.
    if (!QFileInfo(folder_).isDir()) {
        stop();
        emit disconnected();
        return;
    }
    const QImage frame(files_.at(next_));
    // Advances before the read is checked, so an unreadable still is reported once and skipped;
    // with three files, index 2 wraps to 0.
    next_ = (next_ + 1) % int(files_.size());
    if (frame.isNull()) {
        emit errorOccurred(QStringLiteral("A still of %1 could not be read.").arg(description()));
        return;
    }
    emit frameArrived(frame, clock_());
}

}  // namespace kestrix
