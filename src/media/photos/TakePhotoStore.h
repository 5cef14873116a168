#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <optional>

#include "attachments/AttachmentOutcome.h"
#include "photos/TakePhoto.h"

namespace kestrix {

class Production;

// Take photos: a tblTakePhoto row pointing at the picture in tblAttachment.
// Each change is one transaction; deleting a photo deletes its picture.
class TakePhotoStore {
public:
    explicit TakePhotoStore(Production& production);

    QList<TakePhoto> photosOfTake(const QString& takeUUID) const;
    std::optional<TakePhoto> photo(const QString& photoUUID) const;

    // A regular image file of at most 50 MB and 50 megapixels (read from its
    // header). A representative photo represents the take's first scene.
    AttachmentOutcome addPhoto(const QString& takeUUID, const QString& path, bool representative);
    AttachmentOutcome addImage(const QString& takeUUID, const QImage& image, const QString& fileName,
                               bool representative);
    AttachmentOutcome setRepresentative(const QString& photoUUID, bool representative);
    AttachmentOutcome deletePhoto(const QString& photoUUID);
    // Replaces the stored picture only (JPEG, quality 92), never a file on disk.
    AttachmentOutcome replacePicture(const QString& photoUUID, const QImage& image);
    QImage picture(const QString& photoUUID) const;

private:
    AttachmentOutcome insert(const QString& takeUUID, const QByteArray& content, const QString& fileName,
                             bool representative);
    QString firstSceneOfTake(const QString& takeUUID) const;

    Production& production_;
};

}  // namespace kestrix
