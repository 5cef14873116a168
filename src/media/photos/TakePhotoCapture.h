#pragma once

#include <QString>

#include "attachments/AttachmentOutcome.h"

namespace kestrix {

class Production;
class VideoWindowController;

// The shot window's Capture Photo: the live frame shown becomes a photo of
// the take. Only while the feed is live.
class TakePhotoCapture {
public:
    static AttachmentOutcome capture(Production& production, const VideoWindowController& video, const QString& takeUUID);
};

}  // namespace kestrix
