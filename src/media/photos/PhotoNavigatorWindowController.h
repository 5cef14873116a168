#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <optional>

#include "photos/PhotoNavigatorSlate.h"
#include "photos/TakePhoto.h"
#include "photos/TakePhotoStore.h"

namespace kestrix {

class Production;

// The photo navigator: every photo of the production, browsed by slate and
// take in shooting order. One slate, one take and one photo are selected at
// a time; next and previous walk through all photos across takes and slates.
class PhotoNavigatorWindowController {
public:
    explicit PhotoNavigatorWindowController(Production& production);

    // Reads the photos again; the selection stays where it still can.
    void refresh();

    const QList<PhotoNavigatorSlate>& slates() const { return slates_; }
    // The photos of the selected take.
    QList<TakePhoto> photos() const;

    std::optional<QString> selectedSlate() const { return slate_; }
    std::optional<QString> selectedTake() const { return take_; }
    std::optional<QString> selectedPhoto() const { return photo_; }
    // Each selection selects the first take or photo below it.
    void selectSlate(const QString& shotUUID);
    void selectTake(const QString& takeUUID);
    void selectPhoto(const QString& photoUUID);
    bool nextPhoto();
    bool previousPhoto();

    // "1 Photo", "3 Photos".
    static QString countText(int count);
    QString photoCountText() const;
    QString totalCountText() const;
    QImage picture(const QString& photoUUID) const { return store_.picture(photoUUID); }

private:
    struct Place {
        QString shotUUID;
        QString takeUUID;
        QString photoUUID;
    };
    QList<Place> allPhotos() const;
    bool moveBy(int step);
    void selectPlace(const Place& place);

    Production& production_;
    TakePhotoStore store_;
    QList<PhotoNavigatorSlate> slates_;
    std::optional<QString> slate_;
    std::optional<QString> take_;
    std::optional<QString> photo_;
};

}  // namespace kestrix
