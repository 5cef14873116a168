/*
 * Stores the photos of takes: each photo is a tblTakePhoto row pointing at a tblAttachment row
 * that holds the encoded picture. Reads map rows to TakePhoto values and skip deleted rows.
 * Additions validate the content and then go through insert, which writes the attachment and the
 * photo row in one transaction. Marking a photo representative also links it to the first scene of
 * its take's setup.
 */
#include "photos/TakePhotoStore.h"

#include <QBuffer>
#include <QFileInfo>

#include "attachments/AttachmentFileName.h"
#include "attachments/AttachmentLimits.h"
#include "attachments/AttachmentStore.h"
#include "model/Production.h"
#include "model/SqliteDatabase.h"

namespace kestrix {

namespace {

const QString kPhotoTable = QStringLiteral("tblTakePhoto");
const QString kAttachmentTable = QStringLiteral("tblAttachment");
// Quality used for every picture this file encodes, both new stills and replaced pictures.
constexpr int kJpegQuality = 92;

// A nonzero representativeFlag counts as marked; sortOrder is narrowed to int.
TakePhoto photoOf(const Record& record) {
    return {record.uuid(),
            record.text(QStringLiteral("takeUUID")),
            record.text(QStringLiteral("attachmentUUID")),
            record.text(QStringLiteral("fileName")),
            record.text(QStringLiteral("sceneUUID")),
            record.integer(QStringLiteral("representativeFlag")) != 0,
            int(record.integer(QStringLiteral("sortOrder")))};
}

// Encodes to JPEG in memory; replacePicture treats empty bytes from here as an encoding failure.
QByteArray jpeg(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", kJpegQuality);
    return bytes;
}

AttachmentOutcome noPhoto(const QString& uuid) {
    return AttachmentOutcome::refusal(QStringLiteral("There is no photo %1.").arg(uuid));
}

}  // namespace

TakePhotoStore::TakePhotoStore(Production& production) : production_(production) {}

QList<TakePhoto> TakePhotoStore::photosOfTake(const QString& takeUUID) const {
    QList<TakePhoto> photos;
    // Only undeleted photos, by sortOrder and then rowid for equal orders.
    for (const Record& record : production_.store().select(kPhotoTable, QStringLiteral("takeUUID = ? AND DeletedFlag = 0"),
                                                           {takeUUID}, QStringLiteral("sortOrder, rowid")))
        photos.append(photoOf(record));
    return photos;
}

std::optional<TakePhoto> TakePhotoStore::photo(const QString& photoUUID) const {
    const std::optional<Record> record = production_.get(kPhotoTable, photoUUID);
    // A soft-deleted photo reads as absent, like a missing one.
    if (!record || record->integer(QStringLiteral("DeletedFlag"))) return std::nullopt;
    return photoOf(*record);
}

QString TakePhotoStore::firstSceneOfTake(const QString& takeUUID) const {
    const std::optional<Record> take = production_.get(QStringLiteral("tblTake"), takeUUID);
    if (!take) return {};
    // The setup's scene links in shotOrder, then rowid. The first is the scene a newly marked
    // photo represents, and a setup with no scenes gives an empty UUID.
    const QList<Record> scenes = production_.store().select(
        QStringLiteral("tblShotScene"), QStringLiteral("shotUUID = ? AND DeletedFlag = 0"),
        {take->text(QStringLiteral("shotUUID"))}, QStringLiteral("shotOrder, rowid"));
    return scenes.isEmpty() ? QString() : scenes.first().text(QStringLiteral("sceneUUID"));
}

AttachmentOutcome TakePhotoStore::addPhoto(const QString& takeUUID, const QString& path, bool representative) {
    QByteArray content;
    // Checks run in order: the file is read, then its pixel count is tested before decoding, then
    // it must decode as an image. The first failure is returned and nothing is stored.
    const AttachmentOutcome read = AttachmentStore::readFile(path, &content);
    if (!read.done) return read;
    const QString name = QFileInfo(path).fileName();
    if (AttachmentStore::exceedsPixelLimit(content))
        return AttachmentOutcome::refusal(QStringLiteral("%1 has more than the %2 megapixels a photo may have.")
                                              .arg(name)
                                              .arg(attachmentlimits::kMostPixels / 1000000));
    if (QImage::fromData(content).isNull())
        return AttachmentOutcome::refusal(QStringLiteral("%1 is not a picture.").arg(name));
    return insert(takeUUID, content, name, representative);
}

AttachmentOutcome TakePhotoStore::addImage(const QString& takeUUID, const QImage& image, const QString& fileName,
                                           bool representative) {
    if (image.isNull()) return AttachmentOutcome::refusal(QStringLiteral("The picture is empty."));
    return insert(takeUUID, jpeg(image), fileName, representative);
}

AttachmentOutcome TakePhotoStore::insert(const QString& takeUUID, const QByteArray& content, const QString& fileName,
                                         bool representative) {
    // Checked before the transaction opens, so an unknown take stores nothing.
    if (!production_.get(QStringLiteral("tblTake"), takeUUID))
        return AttachmentOutcome::refusal(QStringLiteral("There is no take %1.").arg(takeUUID));
    // The attachment and the photo row are written under one transaction; a failed attachment
    // returns before commit.
    Transaction transaction(production_.database());
    const AttachmentOutcome attached =
        AttachmentStore(production_).addContent(takeUUID, content, fileName, {}, false);
    if (!attached.done) return attached;
    Record record = production_.newRecord(kPhotoTable);
    record.setValue(QStringLiteral("takeUUID"), takeUUID);
    record.setValue(QStringLiteral("attachmentUUID"), attached.value);
    record.setValue(QStringLiteral("fileName"), AttachmentFileName::sanitised(fileName));
    record.setValue(QStringLiteral("representativeFlag"), representative ? 1 : 0);
    // Only a representative photo gets a scene.
    record.setValue(QStringLiteral("sceneUUID"), representative ? firstSceneOfTake(takeUUID) : QString());
    // The count of the take's undeleted photos before this row is inserted: with three present the
    // new one gets 3 and sorts last. After a deletion two photos may share an order, and rowid
    // then decides.
    record.setValue(QStringLiteral("sortOrder"), photosOfTake(takeUUID).size());
    production_.insert(record);
    transaction.commit();
    return AttachmentOutcome::success(record.uuid());
}

AttachmentOutcome TakePhotoStore::setRepresentative(const QString& photoUUID, bool representative) {
    std::optional<Record> record = production_.get(kPhotoTable, photoUUID);
    if (!record) return noPhoto(photoUUID);
    record->setValue(QStringLiteral("representativeFlag"), representative ? 1 : 0);
    // Marking re-derives the scene from the take's setup each time; unmarking clears it.
    record->setValue(QStringLiteral("sceneUUID"),
                     representative ? firstSceneOfTake(record->text(QStringLiteral("takeUUID"))) : QString());
    Transaction transaction(production_.database());
    production_.save(*record);
    transaction.commit();
    return AttachmentOutcome::success(photoUUID);
}

AttachmentOutcome TakePhotoStore::deletePhoto(const QString& photoUUID) {
    const std::optional<Record> record = production_.get(kPhotoTable, photoUUID);
    if (!record) return noPhoto(photoUUID);
    const std::optional<Record> picture =
        production_.get(kAttachmentTable, record->text(QStringLiteral("attachmentUUID")));
    Transaction transaction(production_.database());
    // The picture row goes with the photo in the same transaction; a photo whose attachment is
    // already gone is still deleted.
    if (picture) production_.deleteRecord(*picture, {});
    production_.deleteRecord(*record, {});
    transaction.commit();
    return AttachmentOutcome::success(photoUUID);
}

AttachmentOutcome TakePhotoStore::replacePicture(const QString& photoUUID, const QImage& image) {
    // Checks run before the content is replaced: an unknown or deleted photo, then an empty image,
    // then failed encoding.
    const std::optional<TakePhoto> found = photo(photoUUID);
    if (!found) return noPhoto(photoUUID);
    if (image.isNull()) return AttachmentOutcome::refusal(QStringLiteral("The adjusted picture is empty."));
    const QByteArray bytes = jpeg(image);
    if (bytes.isEmpty()) return AttachmentOutcome::refusal(QStringLiteral("The adjusted picture could not be encoded."));
    return AttachmentStore(production_).replaceContent(found->attachmentUUID, bytes);
}

QImage TakePhotoStore::picture(const QString& photoUUID) const {
    const std::optional<TakePhoto> found = photo(photoUUID);
    if (!found) return {};
    // An empty image comes back when the photo or its attachment content is missing, or the bytes
    // do not decode.
    const std::optional<QByteArray> bytes = AttachmentStore(production_).content(found->attachmentUUID);
    return bytes ? QImage::fromData(*bytes) : QImage();
}

}  // namespace kestrix
