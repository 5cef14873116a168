/*
 * Drives the representative-photos window for one scope: a take, the other setups sharing a take's
 * scenes, a setup, one or more scenes, or a strip-board day. The named factories fill in the
 * private constructor's scope, subject and scene list. takeUUIDs turns the scope into an ordered
 * list of takes, and photos reads and filters each take's photos through TakePhotoStore.
 * keepSelectionInList keeps selected_ on a listed photo. Every edit goes through changed, which
 * re-fits the selection and posts RepPhotosChanged with the edited photo's take.
 */
#include "photos/RepPhotosWindowController.h"

#include <QFileInfo>

#include "MediaNotificationNames.h"
#include "model/SqliteDatabase.h"
#include "model/Production.h"
#include "photos/PhotoAdjustments.h"
#include "shots/ShotQueries.h"
#include "ui/NotificationCenter.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

// Used as the alert title, and as the window title when the scope matches no case.
const QString kTitle = QStringLiteral("Photos");

// With an empty column each record's own UUID is taken, otherwise that column's text, one entry
// per record in the given order, duplicates kept.
QStringList uuidsOf(const QList<Record>& records, const QString& column) {
    QStringList uuids;
    for (const Record& record : records) uuids << (column.isEmpty() ? record.uuid() : record.text(column));
    return uuids;
}

}  // namespace

RepPhotosWindowController::RepPhotosWindowController(Production& production, UserInterface& ui,
                                                     NotificationCenter& notifications, Scope scope,
                                                     const QString& subjectUUID, const QStringList& sceneUUIDs)
    : production_(production), ui_(ui), notifications_(notifications), scope_(scope), subjectUUID_(subjectUUID),
      sceneUUIDs_(sceneUUIDs), store_(production) {
    // Runs after every member is set, so the scope's first photo is selected from the start, or
    // none when the scope lists no photos.
    keepSelectionInList();
}

RepPhotosWindowController RepPhotosWindowController::forTake(Production& production, UserInterface& ui,
                                                             NotificationCenter& notifications, const QString& takeUUID) {
    return {production, ui, notifications, Scope::Take, takeUUID};
}

RepPhotosWindowController RepPhotosWindowController::forOtherShotsOfScenesInTake(Production& production,
                                                                                 UserInterface& ui,
                                                                                 NotificationCenter& notifications,
                                                                                 const QString& takeUUID) {
    // An unknown take gives no scenes, so the scene list is empty and the window lists nothing.
    const std::optional<Record> take = production.get(QStringLiteral("tblTake"), takeUUID);
    const QList<Record> shotScenes =
        take ? ShotQueries(production).shotScenes(take->text(QStringLiteral("shotUUID"))) : QList<Record>();
    // Example: the take's setup covers two scenes; the scene list holds both, and takeUUIDs later
    // drops the take's own setup from the setups covering them.
    return {production, ui, notifications, Scope::OtherShotsOfTakeScenes, takeUUID,
            uuidsOf(shotScenes, QStringLiteral("sceneUUID"))};
}

RepPhotosWindowController RepPhotosWindowController::forShot(Production& production, UserInterface& ui,
                                                             NotificationCenter& notifications, const QString& shotUUID) {
    return {production, ui, notifications, Scope::Shot, shotUUID};
}

RepPhotosWindowController RepPhotosWindowController::forScene(Production& production, UserInterface& ui,
                                                              NotificationCenter& notifications, const QString& sceneUUID) {
    // A single scene still fills the scene list, so photos filters by it and the title names it.
    return {production, ui, notifications, Scope::Scene, sceneUUID, {sceneUUID}};
}

RepPhotosWindowController RepPhotosWindowController::forScenes(Production& production, UserInterface& ui,
                                                               NotificationCenter& notifications,
                                                               const QStringList& sceneUUIDs) {
    return {production, ui, notifications, Scope::Scenes, {}, sceneUUIDs};
}

QStringList RepPhotosWindowController::sceneUUIDsForNumbers(Production& production, const QString& episodeUUID,
                                                            const QString& numbers, QStringList& unknown) {
    QStringList scenes;
    const ShotQueries queries(production);
    // Example: "12, 14a, ,12" gives "12", "14A" and "12". The blank piece is skipped, and the
    // second 12 adds nothing when it names the same current scene. A number with no scene is
    // appended to unknown, which is not cleared here.
    for (const QString& typed : numbers.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString number = typed.trimmed().toUpper();
        if (number.isEmpty()) continue;
        const std::optional<Record> scene = queries.currentSceneForNumber(episodeUUID, number);
        if (!scene) unknown << number;
        else if (!scenes.contains(scene->uuid())) scenes << scene->uuid();
    }
    return scenes;
}

RepPhotosWindowController RepPhotosWindowController::forDay(Production& production, UserInterface& ui,
                                                            NotificationCenter& notifications,
                                                            const QString& stripBoardDayUUID) {
    return {production, ui, notifications, Scope::Day, stripBoardDayUUID};
}

QString RepPhotosWindowController::titled(const QString& title) const {
    // completeBaseName drops only the last suffix, so a file Pilot.v2.kdb gives "Pilot.v2:
    // Photos"; with no name the title stands alone.
    const QString documentName = QFileInfo(production_.database().path()).completeBaseName();
    return documentName.isEmpty() ? title : QStringLiteral("%1: %2").arg(documentName, title);
}

QString RepPhotosWindowController::slateColonTake(const QString& takeUUID) const {
    const std::optional<Record> take = production_.get(QStringLiteral("tblTake"), takeUUID);
    const std::optional<Record> shot =
        take ? production_.get(QStringLiteral("tblShot"), take->text(QStringLiteral("shotUUID"))) : std::nullopt;
    // A missing take or shot leaves its side empty, so an unknown take yields ":".
    return QStringLiteral("%1:%2").arg(shot ? shot->text(QStringLiteral("slates")) : QString(),
                                       take ? take->text(QStringLiteral("takeNumber")) : QString());
}

QString RepPhotosWindowController::windowTitle() const {
    // Looks the subject up in the given table; a missing record gives an empty field.
    auto field = [this](const QString& table, const QString& column) {
        const std::optional<Record> record = production_.get(table, subjectUUID_);
        return record ? record->text(column) : QString();
    };
    switch (scope_) {
        case Scope::Take: return titled(QStringLiteral("Photos for Slate %1").arg(slateColonTake(subjectUUID_)));
        case Scope::Shot: return titled(QStringLiteral("Photos for Slate %1").arg(field(QStringLiteral("tblShot"), QStringLiteral("slates"))));
        case Scope::OtherShotsOfTakeScenes:
        case Scope::Scene:
        case Scope::Scenes: return scenesTitle();
        case Scope::Day:
            return titled(QStringLiteral("Photos of %1").arg(field(QStringLiteral("tblStripBoardDay"), QStringLiteral("title"))));
    }
    return titled(kTitle);
}

QString RepPhotosWindowController::scenesTitle() const {
    QStringList numbers;
    // Scenes that no longer exist are skipped, so with none left the plural title ends in an empty
    // list.
    for (const QString& scene : sceneUUIDs_) {
        const std::optional<Record> record = production_.get(QStringLiteral("tblScene"), scene);
        if (record) numbers << record->text(QStringLiteral("sceneNumber"));
    }
    if (numbers.size() == 1) return titled(QStringLiteral("Circle Take Photos for Scene: %1").arg(numbers.first()));
    return titled(QStringLiteral("Circle Take Photos for Scenes: %1").arg(numbers.join(QStringLiteral(", "))));
}

QString RepPhotosWindowController::listTitle() const {
    return showAll_ ? QStringLiteral("Additional Photos") : QStringLiteral("Representative for Scene");
}

bool RepPhotosWindowController::showsScenes() const {
    // Only these scopes carry a scene list to filter by; Take, Shot and Day show every
    // representative photo of their takes.
    return scope_ == Scope::Scene || scope_ == Scope::Scenes || scope_ == Scope::OtherShotsOfTakeScenes;
}

// The setups covering any of the shown scenes, each once, in the order first met.
QStringList RepPhotosWindowController::shotUUIDsOfScenes() const {
    // Within each scene the links come in rowid order, and a setup covering two shown scenes is
    // listed under the first one met.
    QStringList shots;
    for (const QString& scene : sceneUUIDs_)
        for (const QString& shot :
             uuidsOf(production_.store().select(QStringLiteral("tblShotScene"),
                                                QStringLiteral("sceneUUID = ? AND DeletedFlag = 0"), {scene},
                                                QStringLiteral("rowid")),
                     QStringLiteral("shotUUID")))
            if (!shots.contains(shot)) shots << shot;
    return shots;
}

QStringList RepPhotosWindowController::takeUUIDs() const {
    const RecordStore& records = production_.store();
    // Takes of each setup in the order given, by take number and then rowid, skipping deleted
    // takes.
    auto takesOfShots = [&records](const QStringList& shots) {
        QStringList takes;
        for (const QString& shot : shots)
            takes << uuidsOf(records.select(QStringLiteral("tblTake"), QStringLiteral("shotUUID = ? AND DeletedFlag = 0"),
                                            {shot}, QStringLiteral("takeNumber, rowid")),
                             {});
        return takes;
    };
    switch (scope_) {
        case Scope::Take: return {subjectUUID_};
        case Scope::Shot: return takesOfShots({subjectUUID_});
        case Scope::Scene:
        case Scope::Scenes: return takesOfShots(shotUUIDsOfScenes());
        case Scope::OtherShotsOfTakeScenes: {
            const std::optional<Record> take = production_.get(QStringLiteral("tblTake"), subjectUUID_);
            QStringList shots = shotUUIDsOfScenes();
            // Drops the take's own setup, so only the other setups of the same scenes remain; when
            // the take is gone nothing is dropped.
            if (take) shots.removeAll(take->text(QStringLiteral("shotUUID")));
            return takesOfShots(shots);
        }
        case Scope::Day:
            return takesOfShots(uuidsOf(records.select(QStringLiteral("tblShot"),
                                                       QStringLiteral("stripBoardDayUUID = ? AND DeletedFlag = 0"),
                                                       {subjectUUID_}, QStringLiteral("shotOrder, rowid")),
                                        {}));
    }
    return {};
}

QList<TakePhoto> RepPhotosWindowController::photos() const {
    QList<TakePhoto> shown;
    // Photos keep take order, and within a take the store's sortOrder order.
    for (const QString& take : takeUUIDs())
        for (const TakePhoto& photo : store_.photosOfTake(take))
            if (showAll_ || (photo.representative && (!showsScenes() || sceneUUIDs_.contains(photo.sceneUUID))))
                shown.append(photo);
    return shown;
}

void RepPhotosWindowController::showAllPhotos(bool all) {
    showAll_ = all;
    keepSelectionInList();
}

void RepPhotosWindowController::select(const QString& photoUUID) {
    // A UUID not in the current list leaves the selection as it was.
    for (const TakePhoto& photo : photos())
        if (photo.uuid == photoUUID) selected_ = photoUUID;
}

// The selection stays when it is still listed, else moves to the first photo,
// and there is none when the list is empty.
void RepPhotosWindowController::keepSelectionInList() {
    // Example: unmarking the selected photo drops it from the representative list, so the first
    // remaining photo is selected.
    const QList<TakePhoto> listed = photos();
    for (const TakePhoto& photo : listed)
        if (selected_ && photo.uuid == *selected_) return;
    selected_ = listed.isEmpty() ? std::nullopt : std::optional<QString>(listed.first().uuid);
}

void RepPhotosWindowController::changed(const QString& takeUUID) {
    // Re-fits the selection before posting, so a receiver that reads the selection already sees
    // the updated one.
    keepSelectionInList();
    notifications_.post(QString::fromLatin1(notifications::RepPhotosChanged), takeUUID);
}

bool RepPhotosWindowController::repPhoto(const QString& photoUUID) {
    // The photo is read first for its take UUID, which the notification carries; an unknown or
    // deleted photo returns false with nothing saved.
    const std::optional<TakePhoto> photo = store_.photo(photoUUID);
    if (!photo || !store_.setRepresentative(photoUUID, true).done) return false;
    changed(photo->takeUUID);
    return true;
}

bool RepPhotosWindowController::removeRepPhoto(const QString& photoUUID) {
    const std::optional<TakePhoto> photo = store_.photo(photoUUID);
    // Unmarking clears the photo's scene link as well; the photo and its picture stay.
    if (!photo || !store_.setRepresentative(photoUUID, false).done) return false;
    changed(photo->takeUUID);
    return true;
}

bool RepPhotosWindowController::discardPhoto(const QString& photoUUID) {
    const std::optional<TakePhoto> photo = store_.photo(photoUUID);
    if (!photo) return false;
    // Only an answer of 1 from the alert goes on; any other answer leaves the photo in place.
    if (ui_.alert(kTitle, QStringLiteral("Delete the photo %1? Its picture is deleted with it.").arg(photo->fileName),
                  {QStringLiteral("Delete"), QStringLiteral("Cancel")})
        != 1)
        return false;
    // A refused deletion is shown to the user and nothing is posted.
    const AttachmentOutcome outcome = store_.deletePhoto(photoUUID);
    if (!outcome.done) {
        ui_.inform(kTitle, outcome.message);
        return false;
    }
    changed(photo->takeUUID);
    return true;
}

std::pair<QImage, QImage> RepPhotosWindowController::compare(const QString& leftUUID, const QString& rightUUID) const {
    // Both sides go through displayedPicture, so night mode applies to both alike.
    return {displayedPicture(leftUUID), displayedPicture(rightUUID)};
}

QString RepPhotosWindowController::compareTitle(const QString& leftUUID, const QString& rightUUID) const {
    const std::optional<TakePhoto> left = store_.photo(leftUUID);
    const std::optional<TakePhoto> right = store_.photo(rightUUID);
    // If either photo is gone, the title falls back to the window's own.
    if (!left || !right) return windowTitle();
    // Two photos of one take name it once, e.g. "Comparing Photos for Slate 12A:3"; otherwise both
    // takes are named.
    if (left->takeUUID == right->takeUUID)
        return titled(QStringLiteral("Comparing Photos for Slate %1").arg(slateColonTake(left->takeUUID)));
    return titled(QStringLiteral("Comparing Photos for Slates %1 and %2")
                      .arg(slateColonTake(left->takeUUID), slateColonTake(right->takeUUID)));
}

QString RepPhotosWindowController::slateAndTake(const QString& photoUUID) const {
    const std::optional<TakePhoto> photo = store_.photo(photoUUID);
    const std::optional<Record> take = photo ? production_.get(QStringLiteral("tblTake"), photo->takeUUID) : std::nullopt;
    const std::optional<Record> shot =
        take ? production_.get(QStringLiteral("tblShot"), take->text(QStringLiteral("shotUUID"))) : std::nullopt;
    // Without its take or setup, the photo is named by its file name; an unknown photo gives an
    // empty string.
    if (!shot) return photo ? photo->fileName : QString();
    return QStringLiteral("%1 Take %2").arg(shot->text(QStringLiteral("slates")), take->text(QStringLiteral("takeNumber")));
}

QImage RepPhotosWindowController::displayedPicture(const QString& photoUUID) const {
    const QImage picture = store_.picture(photoUUID);
    // Nothing to filter when night mode is off or the picture is empty.
    if (!nightMode_ || picture.isNull()) return picture;
    const QImage filtered = PhotoAdjustments::nightFilter(picture);
    // A filter that returns no image falls back to the unfiltered picture, so the window still
    // shows something.
    return filtered.isNull() ? picture : filtered;
}

bool RepPhotosWindowController::saveAppliedNightMode() {
    if (!selected_) return false;
    const std::optional<TakePhoto> photo = store_.photo(*selected_);
    // An unknown photo leaves the picture empty, which the check below reports, so photo is known
    // to exist past that check.
    const QImage picture = photo ? store_.picture(*selected_) : QImage();
    QString error;
    const QImage filtered = picture.isNull() ? QImage() : PhotoAdjustments::nightFilter(picture, &error);
    if (filtered.isNull()) {
        // trimmed drops the trailing space when the filter gave no error text.
        ui_.inform(kTitle, QStringLiteral("Night mode could not be applied to the photo. %1").arg(error).trimmed());
        return false;
    }
    const AttachmentOutcome outcome = store_.replacePicture(*selected_, filtered);
    if (!outcome.done) {
        ui_.inform(kTitle, QStringLiteral("The photo could not be saved. %1").arg(outcome.message));
        return false;
    }
    changed(photo->takeUUID);
    return true;
}

}  // namespace kestrix
