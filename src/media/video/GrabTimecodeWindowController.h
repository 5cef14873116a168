#pragma once

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

#include "measures/TimecodeValidation.h"

namespace kestrix {

class TimecodeReference;
class UserInterface;
class VideoWindowController;

// Setting the timecode from a still of the live video: the user captures a
// frame showing a slate or clock, reads its timecode off the picture and types
// it. The capture instant is the frame's arrival, to the millisecond. Without
// a video device Capture takes the present instant.
class GrabTimecodeWindowController {
public:
    using Clock = std::function<QDateTime()>;

    GrabTimecodeWindowController(VideoWindowController& video, TimecodeReference& reference, UserInterface& ui,
                                 Clock clock);
    ~GrabTimecodeWindowController();

    // Opens the feed for the occasion when it is not live.
    void open();
    // Restores the feed as it was and removes the stills taken.
    void close();

    // Takes the frame shown (or the present instant) as the captured instant.
    bool capture();
    std::optional<QDateTime> captureDate() const { return captureDate_; }
    // The still the fields are read from ("" without a video device).
    QString picturePath() const { return picturePath_; }
    // The fields wait until the picture is there (or the instant, without video).
    bool fieldsEnabled() const { return fieldsEnabled_; }
    // Called when the written still has been shown.
    void pictureShown(const QString& path);

    // Stores the typed timecode at the captured instant; refused as typed.
    TimecodeValidation set(int type, int hours, int minutes, int seconds, int frames);

private:
    VideoWindowController& video_;
    TimecodeReference& reference_;
    UserInterface& ui_;
    Clock clock_;
    bool openedFeed_ = false;
    std::optional<QDateTime> captureDate_;
    QString picturePath_;
    bool fieldsEnabled_ = false;
    std::unique_ptr<QTemporaryDir> stills_;
    int stillCount_ = 0;
};

}  // namespace kestrix
