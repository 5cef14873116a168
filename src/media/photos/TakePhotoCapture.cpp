/*
 * Turns a still from the take's video feed into a stored photo of that take. An empty take UUID is
 * refused at once; otherwise the still arrives through the video controller's callback and goes to
 * TakePhotoStore.
 */
#include "photos/TakePhotoCapture.h"

#include "photos/TakePhotoStore.h"
#include "video/VideoWindowController.h"

namespace kestrix {

void TakePhotoCapture::capture(Production& production, VideoWindowController& video, const QString& takeUUID,
                               QObject* context, Done done) {
    if (takeUUID.isEmpty()) return done(AttachmentOutcome::refusal(QStringLiteral("There is no take to add the photo to.")));
    video.captureTakeStill(context, [&production, takeUUID, done](const QImage& still, const QDateTime& taken,
                                                                  const QString& error) {
        if (!error.isEmpty()) return done(AttachmentOutcome::refusal(error));
        // Names the still by its capture time down to milliseconds; it is stored as not
        // representative.
        const QString name = QStringLiteral("Still %1.jpg").arg(taken.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss.zzz")));
        done(TakePhotoStore(production).addImage(takeUUID, still, name, false));
    });
}

}  // namespace kestrix
