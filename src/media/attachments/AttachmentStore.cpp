/*
 * Keeps attachments as rows of tblAttachment, with the content and a PNG thumbnail in the row
 * itself. All add paths end in addContent(), which checks size and privacy, sanitises the name and
 * inserts one record in a transaction. Readers and changers first call listing(). A deleted
 * attachment, or another user's private one, therefore behaves as if it were absent. Checks report
 * failure as an AttachmentOutcome refusal with a message. Each query is reset after stepping, so
 * the statement handed out by the database can be stepped again.
 */
#include "attachments/AttachmentStore.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QSaveFile>

#include "attachments/AttachmentFileName.h"
#include "attachments/AttachmentLimits.h"
#include "model/Production.h"
#include "model/SqliteDatabase.h"

namespace kestrix {

namespace al = attachmentlimits;

namespace {

const QString kTable = QStringLiteral("tblAttachment");

// Column order shared by list() and listing(): 0 UUID, 1 description, 2 file name, 3 private flag,
// 4 owner UUID, 5 content length, 6 whether a non-empty thumbnail exists. The trailing space lets
// a WHERE clause be appended directly.
QString listingColumns() {
    return QStringLiteral(
        "SELECT attachmentUUID, description, fileName, privateFlag, attachmentOwnerUUID, "
        "length(fileObject), thumbnail IS NOT NULL AND length(thumbnail) > 0 FROM tblAttachment ");
}

// The type is guessed from the extension alone, so the content is never read for a listing.
QString mimeTypeOf(const QString& fileName) {
    return QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension).name();
}

// Whole megabytes, rounded down: kMostBytes gives "50".
QString megabytes(qint64 bytes) { return QString::number(bytes / (1024 * 1024)); }

// Encodes the image as PNG into an in-memory byte array.
QByteArray png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

AttachmentStore::AttachmentStore(Production& production) : production_(production) {}

// Empty when the production has no current user.
QString AttachmentStore::currentUserUUID() const {
    return production_.currentUser() ? production_.currentUser()->uuid() : QString();
}

// A shared attachment is visible to everyone. A private one is visible only to its owner, and
// never when the stored owner is empty. An ownerless private row is therefore hidden even when
// there is no current user.
bool AttachmentStore::isVisible(bool privateFlag, const QString& ownerUUID) const {
    return !privateFlag || (!ownerUUID.isEmpty() && ownerUUID == currentUserUUID());
}

QList<AttachmentListing> AttachmentStore::list(const QString& entityUUID) const {
    SqliteStatement& query = production_.database().statement(
        listingColumns() + QStringLiteral("WHERE entityUUID = ? AND DeletedFlag = 0 ORDER BY rowid"));
    query.bind(1, entityUUID);
    QList<AttachmentListing> listings;
    // Other users' private rows are skipped here. The rest keep insertion order by rowid.
    while (query.step()) {
        const bool privateFlag = query.integer(3) != 0;
        if (!isVisible(privateFlag, query.text(4))) continue;
        const QString fileName = query.text(2);
        // The size is SQLite's length() of the blob, so the content itself never reaches this
        // code.
        listings.append({query.text(0), query.text(1), fileName, query.integer(5), mimeTypeOf(fileName), privateFlag,
                         query.integer(6) != 0});
    }
    // Reset so the next caller can step the same statement again.
    query.reset();
    return listings;
}

std::optional<AttachmentListing> AttachmentStore::listing(const QString& uuid) const {
    SqliteStatement& query = production_.database().statement(
        listingColumns() + QStringLiteral("WHERE attachmentUUID = ? AND DeletedFlag = 0"));
    query.bind(1, uuid);
    std::optional<AttachmentListing> found;
    // Only the first row is read. An invisible row gives nullopt, exactly like a missing or
    // deleted one.
    if (query.step() && isVisible(query.integer(3) != 0, query.text(4)))
        found = AttachmentListing{query.text(0),          query.text(1),        query.text(2),
                                  query.integer(5),       mimeTypeOf(query.text(2)),
                                  query.integer(3) != 0,  query.integer(6) != 0};
    query.reset();
    return found;
}

AttachmentOutcome AttachmentStore::readFile(const QString& path, QByteArray* content) {
    const QFileInfo info(path);
    if (!info.exists()) return AttachmentOutcome::refusal(QStringLiteral("The file %1 does not exist.").arg(path));
    // Folders, pipes and devices are refused before anything opens them.
    if (!info.isFile())
        return AttachmentOutcome::refusal(QStringLiteral("%1 is not a regular file and cannot be attached.").arg(info.fileName()));
    // One message serves both size checks: the size reported before opening, and the bytes
    // actually read.
    const QString tooLarge = QStringLiteral("%1 is larger than the %2 MB an attachment may have.")
                                 .arg(info.fileName(), megabytes(al::kMostBytes));
    if (info.size() > al::kMostBytes) return AttachmentOutcome::refusal(tooLarge);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return AttachmentOutcome::refusal(QStringLiteral("%1 could not be read: %2").arg(info.fileName(), file.errorString()));
    *content = file.read(al::kMostBytes + 1);  // the file may have grown since
    // Reading at most one byte past the limit tells a file that grew after the first check from
    // one of exactly 50 MB, without reading all of it.
    if (content->size() > al::kMostBytes) return AttachmentOutcome::refusal(tooLarge);
    return AttachmentOutcome::success();
}

// Only the header is consulted, through QImageReader::size(). Content that is not an image, or has
// no known size, does not count as over the limit.
bool AttachmentStore::exceedsPixelLimit(const QByteArray& content) {
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    return size.isValid() && qint64(size.width()) * size.height() > al::kMostPixels;
}

// Gives empty bytes for non-images, unknown sizes and images over 50 megapixels. These checks come
// before anything is decoded.
QByteArray AttachmentStore::thumbnailFor(const QByteArray& content) {
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead()) return {};
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > al::kMostPixels) return {};
    // Applies the orientation stored in the image, such as EXIF rotation, while reading.
    reader.setAutoTransform(true);
    // Only larger images are scaled, keeping the aspect ratio, so 1024×512 becomes 256×128.
    // Smaller ones are decoded at their own size.
    if (size.width() > al::kThumbnailSize || size.height() > al::kThumbnailSize)
        reader.setScaledSize(size.scaled(al::kThumbnailSize, al::kThumbnailSize, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    return image.isNull() ? QByteArray() : png(image);
}

// The path's last component becomes the stored name and is sanitised in addContent().
AttachmentOutcome AttachmentStore::addFile(const QString& entityUUID, const QString& path, const QString& description,
                                           bool privateFlag) {
    QByteArray content;
    const AttachmentOutcome read = readFile(path, &content);
    if (!read.done) return read;
    return addContent(entityUUID, content, QFileInfo(path).fileName(), description, privateFlag);
}

// The pixel check comes before scaling. Larger pictures are scaled to fit 2048 pixels on a side,
// so 4096×3072 becomes 2048×1536. The picture is then stored as PNG and is never private.
AttachmentOutcome AttachmentStore::addImage(const QString& entityUUID, const QImage& image, const QString& description) {
    if (image.isNull()) return AttachmentOutcome::refusal(QStringLiteral("The dropped picture is empty."));
    if (qint64(image.width()) * image.height() > al::kMostPixels)
        return AttachmentOutcome::refusal(QStringLiteral("The dropped picture has more than the %1 megapixels a picture may have.")
                                              .arg(al::kMostPixels / 1000000));
    const QImage scaled = image.width() > al::kMaxDimension || image.height() > al::kMaxDimension
                              ? image.scaled(al::kMaxDimension, al::kMaxDimension, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              : image;
    return addContent(entityUUID, png(scaled), QStringLiteral("Picture.png"), description, false);
}

// Stored as UTF-8 under a fixed name, always shared.
AttachmentOutcome AttachmentStore::addText(const QString& entityUUID, const QString& text, const QString& description) {
    return addContent(entityUUID, text.toUtf8(), QStringLiteral("Text.txt"), description, false);
}

AttachmentOutcome AttachmentStore::addContent(const QString& entityUUID, const QByteArray& content,
                                              const QString& fileName, const QString& description, bool privateFlag) {
    // Size is checked again here because addImage() and addText() arrive without going through
    // readFile().
    if (content.size() > al::kMostBytes)
        return AttachmentOutcome::refusal(QStringLiteral("%1 is larger than the %2 MB an attachment may have.")
                                              .arg(fileName, megabytes(al::kMostBytes)));
    // A private attachment needs an owner: isVisible() never matches an empty owner, so nobody
    // could ever see it.
    if (privateFlag && currentUserUUID().isEmpty())
        return AttachmentOutcome::refusal(QStringLiteral("Only a user of the production can keep an attachment private."));
    const QString name = AttachmentFileName::sanitised(fileName);
    Record record = production_.newRecord(kTable);
    record.setValue(QStringLiteral("entityUUID"), entityUUID);
    // A blank description falls back to the sanitised file name.
    record.setValue(QStringLiteral("description"), description.trimmed().isEmpty() ? name : description.trimmed());
    record.setValue(QStringLiteral("fileName"), name);
    record.setValue(QStringLiteral("attachmentOwnerUUID"), currentUserUUID());
    record.setValue(QStringLiteral("privateFlag"), privateFlag ? 1 : 0);
    record.setValue(QStringLiteral("fileObject"), content);
    // Content that is not a readable image leaves the thumbnail column unset.
    const QByteArray thumbnail = thumbnailFor(content);
    if (!thumbnail.isEmpty()) record.setValue(QStringLiteral("thumbnail"), thumbnail);
    // The transaction opens only after every check has passed, so a refusal writes nothing.
    Transaction transaction(production_.database());
    production_.insert(record);
    transaction.commit();
    // The outcome carries the new record's UUID.
    return AttachmentOutcome::success(record.uuid());
}

QImage AttachmentStore::thumbnail(const QString& uuid) const {
    // listing() checks existence and visibility first, so another user's private thumbnail comes
    // back as a null image.
    if (!listing(uuid)) return {};
    SqliteStatement& query = production_.database().statement(
        QStringLiteral("SELECT thumbnail FROM tblAttachment WHERE attachmentUUID = ? AND DeletedFlag = 0"));
    query.bind(1, uuid);
    QImage image;
    // Missing or undecodable thumbnail data also gives a null image.
    if (query.step()) image = QImage::fromData(query.value(0).toByteArray());
    query.reset();
    return image;
}

std::optional<QByteArray> AttachmentStore::content(const QString& uuid) const {
    if (!listing(uuid)) return std::nullopt;
    SqliteStatement& query = production_.database().statement(
        QStringLiteral("SELECT fileObject FROM tblAttachment WHERE attachmentUUID = ? AND DeletedFlag = 0"));
    query.bind(1, uuid);
    std::optional<QByteArray> bytes;
    if (query.step()) bytes = query.value(0).toByteArray();
    query.reset();
    return bytes;
}

// A directory target receives the attachment's sanitised name inside it. A file that already
// exists is never overwritten.
AttachmentOutcome AttachmentStore::saveTo(const QString& uuid, const QString& target) const {
    const std::optional<AttachmentListing> found = listing(uuid);
    const std::optional<QByteArray> bytes = found ? content(uuid) : std::nullopt;
    if (!bytes) return AttachmentOutcome::refusal(QStringLiteral("There is no attachment %1.").arg(uuid));
    const QFileInfo targetInfo(target);
    const QString path = targetInfo.isDir() ? QDir(target).filePath(AttachmentFileName::sanitised(found->fileName)) : target;
    if (QFileInfo::exists(path))
        return AttachmentOutcome::refusal(QStringLiteral("%1 already exists; it was left as it is.").arg(path));
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // write leaves no partial file at the path.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return AttachmentOutcome::refusal(QStringLiteral("%1 could not be written: %2").arg(path, file.errorString()));
    file.write(*bytes);
    if (!file.commit())
        return AttachmentOutcome::refusal(QStringLiteral("%1 could not be written: %2").arg(path, file.errorString()));
    // Owner read-write, everyone else read-only, whatever the process's default permissions gave.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return AttachmentOutcome::success(path);
}

// listing() runs before the record is loaded, so a hidden attachment is reported as absent, not
// changed.
AttachmentOutcome AttachmentStore::updateColumn(const QString& uuid, const QString& column, const QVariant& value) {
    if (!listing(uuid)) return AttachmentOutcome::refusal(QStringLiteral("There is no attachment %1.").arg(uuid));
    std::optional<Record> record = production_.get(kTable, uuid);
    if (!record) return AttachmentOutcome::refusal(QStringLiteral("There is no attachment %1.").arg(uuid));
    record->setValue(column, value);
    Transaction transaction(production_.database());
    production_.save(*record);
    transaction.commit();
    return AttachmentOutcome::success(uuid);
}

AttachmentOutcome AttachmentStore::setDescription(const QString& uuid, const QString& description) {
    // Stored trimmed. Unlike in addContent(), a blank description is kept blank, not replaced by
    // the file name.
    return updateColumn(uuid, QStringLiteral("description"), description.trimmed());
}

// Making an attachment private needs a current user, and only the owner may change the flag in
// either direction. A missing or hidden UUID passes both checks and is refused by updateColumn().
AttachmentOutcome AttachmentStore::setPrivate(const QString& uuid, bool privateFlag) {
    const std::optional<AttachmentListing> found = listing(uuid);
    if (found && privateFlag && currentUserUUID().isEmpty())
        return AttachmentOutcome::refusal(QStringLiteral("Only a user of the production can keep an attachment private."));
    std::optional<Record> record = found ? production_.get(kTable, uuid) : std::nullopt;
    if (record && record->text(QStringLiteral("attachmentOwnerUUID")) != currentUserUUID())
        return AttachmentOutcome::refusal(QStringLiteral("Only the user who added an attachment can make it private or shared."));
    return updateColumn(uuid, QStringLiteral("privateFlag"), privateFlag ? 1 : 0);
}

AttachmentOutcome AttachmentStore::replaceContent(const QString& uuid, const QByteArray& content) {
    if (content.size() > al::kMostBytes)
        return AttachmentOutcome::refusal(QStringLiteral("The new content is larger than the %1 MB an attachment may have.")
                                              .arg(megabytes(al::kMostBytes)));
    std::optional<Record> record = listing(uuid) ? production_.get(kTable, uuid) : std::nullopt;
    if (!record) return AttachmentOutcome::refusal(QStringLiteral("There is no attachment %1.").arg(uuid));
    record->setValue(QStringLiteral("fileObject"), content);
    const QByteArray thumbnail = thumbnailFor(content);
    // An empty thumbnail is written as a null byte-array value, so the previous content's
    // thumbnail is cleared rather than kept.
    record->setValue(QStringLiteral("thumbnail"), thumbnail.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(thumbnail));
    Transaction transaction(production_.database());
    production_.save(*record);
    transaction.commit();
    return AttachmentOutcome::success(uuid);
}

// Only an attachment visible to the current user can be removed; anything else is refused as
// absent.
AttachmentOutcome AttachmentStore::remove(const QString& uuid) {
    std::optional<Record> record = listing(uuid) ? production_.get(kTable, uuid) : std::nullopt;
    if (!record) return AttachmentOutcome::refusal(QStringLiteral("There is no attachment %1.").arg(uuid));
    Transaction transaction(production_.database());
    production_.deleteRecord(*record, {});
    transaction.commit();
    return AttachmentOutcome::success(uuid);
}

}  // namespace kestrix
