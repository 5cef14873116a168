#include "photos/TakePhotoCapture.h"

#include "photos/TakePhotoStore.h"
#include "video/VideoWindowController.h"

namespace kestrix {

AttachmentOutcome TakePhotoCapture::capture(Production& production, const VideoWindowController& video,
                                            const QString& takeUUID) {
    if (!video.videoIsLive() || video.shownFrame().isNull())
        return AttachmentOutcome::refusal(QStringLiteral("Start the live video feed to capture a photo."));
    if (takeUUID.isEmpty()) return AttachmentOutcome::refusal(QStringLiteral("There is no take to add the photo to."));
    const QString name =
        QStringLiteral("Still %1.jpg").arg(video.shownFrameArrival().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss.zzz")));
    return TakePhotoStore(production).addImage(takeUUID, video.shownFrame(), name, false);
}

}  // namespace kestrix
