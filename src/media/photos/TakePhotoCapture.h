#pragma once

#include <QString>
#include <functional>

#include "attachments/AttachmentOutcome.h"

class QObject;

namespace kestrix {

class Production;
class VideoWindowController;

// The shot window's Capture Photo: a still of the live feed becomes a photo
// of the take, a camera's full-size still when it takes them, else the frame
// shown. Only while the feed is live. `done` gets the outcome, at once or when
// the camera delivers, and not at all once `context` is gone.
class TakePhotoCapture {
public:
    using Done = std::function<void(const AttachmentOutcome& outcome)>;
    static void capture(Production& production, VideoWindowController& video, const QString& takeUUID,
                        QObject* context, Done done);
};

}  // namespace kestrix
