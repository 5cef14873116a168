/*
 * Matches photo files to the takes of one strip-board day by comparing each photo's capture time
 * with the logged clips' start and end. match only computes; grab adds each matched photo to its
 * take through TakePhotoStore. For each photo added it posts a change, and it gathers every
 * refusal into one alert.
 */
#include "photos/GrabPhotosWindowController.h"

#include <QFileInfo>
#include <limits>

#include "MediaNotificationNames.h"
#include "photos/PhotoTime.h"
#include "photos/TakePhotoStore.h"
#include "shots/DayClipListing.h"
#include "ui/NotificationCenter.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

// Clip times are text in this form; text that does not parse gives an invalid QDateTime.
QDateTime clipTime(const QString& text) { return QDateTime::fromString(text, QStringLiteral("MM/dd/yyyy HH:mm:ss")); }

// Seconds from the clip's span to the instant; 0 inside it.
qint64 secondsAway(const LoggedClip& clip, const QDateTime& instant) {
    const QDateTime start = clipTime(clip.start);
    QDateTime end = clipTime(clip.end);
    // A clip without a valid start is as far away as possible, so it never wins.
    if (!start.isValid()) return std::numeric_limits<qint64>::max();
    // Without a valid end, the clip is treated as the single instant of its start.
    if (!end.isValid()) end = start;
    if (instant < start) return instant.secsTo(start);
    if (instant > end) return end.secsTo(instant);
    return 0;
}

}  // namespace

GrabPhotosWindowController::GrabPhotosWindowController(Production& production, UserInterface& ui,
                                                       NotificationCenter& notifications, const QString& stripBoardDayUUID)
    : production_(production), ui_(ui), notifications_(notifications), dayUUID_(stripBoardDayUUID) {}

QList<GrabbedPhoto> GrabPhotosWindowController::match(const QStringList& paths) const {
    const QList<LoggedClip> clips = DayClipListing(production_).clipsOfDay(dayUUID_);
    QList<GrabbedPhoto> photos;
    for (const QString& path : paths) {
        GrabbedPhoto photo{path, PhotoTime::of(path).value_or(QDateTime()), {}, {}, 0};
        // Starting one past the limit lets only clips within 30 seconds win. A photo at 10:00:20
        // matches a clip ending at 10:00:00; one at 10:00:31 does not. On a tie the earlier clip
        // in the listing keeps the photo.
        qint64 nearest = kMostSecondsAway + 1;
        for (const LoggedClip& clip : clips) {
            // With no capture time the distance equals nearest, so the clip is skipped and the
            // photo keeps an empty takeUUID.
            const qint64 away = photo.taken.isValid() ? secondsAway(clip, photo.taken) : nearest;
            if (away >= nearest) continue;
            nearest = away;
            photo.takeUUID = clip.takeUUID;
            photo.slate = clip.slate;
            photo.takeNumber = clip.takeNumber;
        }
        photos.append(photo);
    }
    return photos;
}

int GrabPhotosWindowController::grab(const QStringList& paths, bool representative) {
    TakePhotoStore store(production_);
    QStringList refusals;
    int added = 0;
    for (const GrabbedPhoto& photo : match(paths)) {
        const QString name = QFileInfo(photo.path).fileName();
        // An empty takeUUID means no clip was near enough or the photo has no time.
        if (photo.takeUUID.isEmpty()) {
            refusals << QStringLiteral("%1 was not taken during a take of this day.").arg(name);
            continue;
        }
        const AttachmentOutcome outcome = store.addPhoto(photo.takeUUID, photo.path, representative);
        if (!outcome.done) {
            refusals << outcome.message;
            continue;
        }
        ++added;
        notifications_.post(QString::fromLatin1(notifications::RepPhotosChanged), photo.takeUUID);
    }
    if (!refusals.isEmpty()) ui_.inform(QStringLiteral("Grab Photos"), refusals.join(QLatin1Char('\n')));
    return added;
}

}  // namespace kestrix
