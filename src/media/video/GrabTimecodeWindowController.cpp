/*
 * Drives the timecode-from-slate window. open borrows the live feed if it isn't running. capture
 * fixes the instant (the shown frame's arrival, or the clock without video) and writes that frame
 * to a numbered file in a temporary folder. pictureShown enables the fields once that file is on
 * screen, and set stores the typed timecode at the fixed instant. close undoes open and removes
 * the folder.
 */
#include "video/GrabTimecodeWindowController.h"

#include <QDir>

#include "measures/TimecodeReference.h"
#include "ui/UserInterface.h"
#include "video/VideoWindowController.h"

namespace kestrix {

GrabTimecodeWindowController::GrabTimecodeWindowController(VideoWindowController& video, TimecodeReference& reference,
                                                           UserInterface& ui, Clock clock)
    : video_(video), reference_(reference), ui_(ui), clock_(std::move(clock)) {}

GrabTimecodeWindowController::~GrabTimecodeWindowController() { close(); }

void GrabTimecodeWindowController::open() {
    if (!video_.hasVideoDevice() || video_.videoIsLive()) return;
    // Remembers whether this window started the feed, so close stops only a feed it opened.
    openedFeed_ = video_.startFeed();
}

void GrabTimecodeWindowController::close() {
    if (openedFeed_) video_.stopFeed();
    openedFeed_ = false;
    stills_.reset();  // the temporary stills go with their folder
    picturePath_.clear();
}

bool GrabTimecodeWindowController::capture() {
    if (!video_.hasVideoDevice()) {
        captureDate_ = clock_();
        fieldsEnabled_ = true;
        return true;
    }
    if (video_.shownFrame().isNull()) {
        ui_.inform(QStringLiteral("Timecode"), QStringLiteral("There is no picture yet: wait for the live video."));
        return false;
    }
    if (!stills_) stills_ = std::make_unique<QTemporaryDir>();
    // A new number per capture (still-1.jpg, still-2.jpg) keeps a late pictureShown for an older
    // still from enabling the fields.
    const QString path = QDir(stills_->path()).filePath(QStringLiteral("still-%1.jpg").arg(++stillCount_));
    const QDateTime arrival = video_.shownFrameArrival();
    fieldsEnabled_ = false;
    if (!video_.capturePhotoToFile(path)) return false;
    // When the write is refused, the fields stay disabled and the previous instant is kept.
    captureDate_ = arrival;
    picturePath_ = path;
    return true;
}

void GrabTimecodeWindowController::pictureShown(const QString& path) {
    if (path == picturePath_) fieldsEnabled_ = true;
}

TimecodeValidation GrabTimecodeWindowController::set(int type, int hours, int minutes, int seconds, int frames) {
    if (!captureDate_)
        return TimecodeValidation::refuse(QStringLiteral("Capture the picture of the slate first."), false);
    return reference_.set(*captureDate_, type, hours, minutes, seconds, frames);
}

}  // namespace kestrix
