/*
 * Builds the navigator's listing from the photo table. Photos are counted per take, and takes are
 * grouped under their setups. Setups are ordered by shooting day and setup order, takes by number.
 * The selection is three optional UUIDs for setup, take and photo, which the select methods keep
 * in step. Next and previous walk one flat list of every listed photo in listing order. refresh
 * rebuilds the listing and carries the selection over as closely as it can.
 */
#include "photos/PhotoNavigatorWindowController.h"

#include <QHash>
#include <algorithm>
#include <tuple>

#include "model/Production.h"

namespace kestrix {

namespace {

std::optional<Record> liveRecord(Production& production, const QString& table, const QString& uuid) {
    std::optional<Record> record = production.get(table, uuid);
    // A missing record and one flagged deleted are treated alike.
    if (!record || record->integer(QStringLiteral("DeletedFlag"))) return std::nullopt;
    return record;
}

// Shooting order: the day's place in the schedule, then the setup's.
struct SlateOrder {
    qint64 daySortOrder = 0;
    qint64 shotOrder = 0;
};

}  // namespace

PhotoNavigatorWindowController::PhotoNavigatorWindowController(Production& production)
    : production_(production), store_(production) {
    refresh();
}

void PhotoNavigatorWindowController::refresh() {
    QHash<QString, int> countOfTake;
    // Counts only photos not flagged deleted; the setup and total counts shown later come from
    // these numbers.
    for (const Record& photo : production_.store().select(QStringLiteral("tblTakePhoto"), QStringLiteral("DeletedFlag = 0")))
        ++countOfTake[photo.text(QStringLiteral("takeUUID"))];

    QHash<QString, PhotoNavigatorSlate> slateOfShot;
    QHash<QString, SlateOrder> orderOfShot;
    // Takes or setups that are missing or flagged deleted drop out here, with their photos.
    for (auto it = countOfTake.cbegin(); it != countOfTake.cend(); ++it) {
        const std::optional<Record> take = liveRecord(production_, QStringLiteral("tblTake"), it.key());
        if (!take) continue;
        const QString shotUUID = take->text(QStringLiteral("shotUUID"));
        const std::optional<Record> shot = liveRecord(production_, QStringLiteral("tblShot"), shotUUID);
        if (!shot) continue;
        // The first take of a setup creates its entry. A missing day gives an empty title and day
        // order 0.
        if (!slateOfShot.contains(shotUUID)) {
            const std::optional<Record> day =
                production_.get(QStringLiteral("tblStripBoardDay"), shot->text(QStringLiteral("stripBoardDayUUID")));
            slateOfShot.insert(shotUUID, {shotUUID, shot->text(QStringLiteral("slates")),
                                          day ? day->text(QStringLiteral("title")) : QString(), 0, {}});
            orderOfShot.insert(shotUUID, {day ? day->integer(QStringLiteral("sortOrder")) : 0,
                                          shot->integer(QStringLiteral("shotOrder"))});
        }
        PhotoNavigatorSlate& slate = slateOfShot[shotUUID];
        slate.photoCount += it.value();
        // Takes are appended in hash order and sorted below.
        slate.takes.append({it.key(), int(take->integer(QStringLiteral("takeNumber"))), it.value()});
    }

    slates_ = slateOfShot.values();
    for (PhotoNavigatorSlate& slate : slates_)
        std::sort(slate.takes.begin(), slate.takes.end(),
                  [](const PhotoNavigatorTake& a, const PhotoNavigatorTake& b) { return a.takeNumber < b.takeNumber; });
    // QHash order is arbitrary, so this sort fixes the listing: by day order, then setup order,
    // then the slates text.
    std::sort(slates_.begin(), slates_.end(), [&orderOfShot](const PhotoNavigatorSlate& a, const PhotoNavigatorSlate& b) {
        const SlateOrder& left = orderOfShot[a.shotUUID];
        const SlateOrder& right = orderOfShot[b.shotUUID];
        return std::tie(left.daySortOrder, left.shotOrder, a.slates) < std::tie(right.daySortOrder, right.shotOrder, b.slates);
    });

    // Keep the photo selected when it is still there, else the nearest level above it.
    const std::optional<QString> photo = photo_;
    const std::optional<QString> take = take_;
    const std::optional<QString> slate = slate_;
    // The selection is cleared first so that a selection which no longer exists cannot survive.
    // Each pass then takes the first listed photo of the old photo, take or setup, in that order
    // of preference.
    slate_ = take_ = photo_ = std::nullopt;
    for (const Place& place : allPhotos())
        if (photo && place.photoUUID == *photo) return selectPlace(place);
    for (const Place& place : allPhotos())
        if (take && place.takeUUID == *take) return selectPlace(place);
    for (const Place& place : allPhotos())
        if (slate && place.shotUUID == *slate) return selectPlace(place);
    // With no match, the first setup and its first take and photo are chosen; with no setups the
    // selection stays empty.
    if (!slates_.isEmpty()) selectSlate(slates_.first().shotUUID);
}

QList<TakePhoto> PhotoNavigatorWindowController::photos() const {
    return take_ ? store_.photosOfTake(*take_) : QList<TakePhoto>();
}

// Asks the store for every listed take's photos on each call, in listing order; moveBy steps
// through this order.
QList<PhotoNavigatorWindowController::Place> PhotoNavigatorWindowController::allPhotos() const {
    QList<Place> places;
    for (const PhotoNavigatorSlate& slate : slates_)
        for (const PhotoNavigatorTake& take : slate.takes)
            for (const TakePhoto& photo : store_.photosOfTake(take.takeUUID))
                places.append({slate.shotUUID, take.takeUUID, photo.uuid});
    return places;
}

void PhotoNavigatorWindowController::selectPlace(const Place& place) {
    slate_ = place.shotUUID;
    take_ = place.takeUUID;
    photo_ = place.photoUUID;
}

void PhotoNavigatorWindowController::selectSlate(const QString& shotUUID) {
    for (const PhotoNavigatorSlate& slate : slates_)
        if (slate.shotUUID == shotUUID && !slate.takes.isEmpty()) {
            slate_ = shotUUID;
            selectTake(slate.takes.first().takeUUID);
        }
}

void PhotoNavigatorWindowController::selectTake(const QString& takeUUID) {
    for (const PhotoNavigatorSlate& slate : slates_)
        for (const PhotoNavigatorTake& take : slate.takes)
            if (take.takeUUID == takeUUID) {
                slate_ = slate.shotUUID;
                take_ = takeUUID;
                const QList<TakePhoto> listed = photos();
                // A take with no photos left leaves no photo selected.
                photo_ = listed.isEmpty() ? std::nullopt : std::optional<QString>(listed.first().uuid);
            }
}

void PhotoNavigatorWindowController::selectPhoto(const QString& photoUUID) {
    // A UUID that is not among the selected take's photos leaves the selection unchanged.
    for (const TakePhoto& photo : photos())
        if (photo.uuid == photoUUID) photo_ = photoUUID;
}

bool PhotoNavigatorWindowController::moveBy(int step) {
    const QList<Place> places = allPhotos();
    qsizetype at = -1;
    for (qsizetype i = 0; i < places.size(); ++i)
        if (photo_ && places[i].photoUUID == *photo_) at = i;
    const qsizetype next = at + step;
    // Fails without a selected photo, or past either end. At the last of three photos, a step of 1
    // gives index 3, so it returns false and keeps the selection.
    if (at < 0 || next < 0 || next >= places.size()) return false;
    selectPlace(places[next]);
    return true;
}

bool PhotoNavigatorWindowController::nextPhoto() { return moveBy(1); }

bool PhotoNavigatorWindowController::previousPhoto() { return moveBy(-1); }

QString PhotoNavigatorWindowController::countText(int count) {
    // 1 gives "1 Photo"; 0 and every other count take the plural.
    return count == 1 ? QStringLiteral("%1 Photo").arg(count) : QStringLiteral("%1 Photos").arg(count);
}

QString PhotoNavigatorWindowController::photoCountText() const { return countText(int(photos().size())); }

QString PhotoNavigatorWindowController::totalCountText() const {
    int total = 0;
    for (const PhotoNavigatorSlate& slate : slates_) total += slate.photoCount;
    return countText(total);
}

}  // namespace kestrix
