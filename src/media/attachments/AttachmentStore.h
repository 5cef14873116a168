#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <optional>

#include "attachments/AttachmentListing.h"
#include "attachments/AttachmentOutcome.h"

namespace kestrix {

class Production;

// The attachments of records (scenes, takes) in tblAttachment: content and a
// 256-pixel thumbnail in the file itself. A private attachment exists only for
// its owner: nobody else lists, reads, saves or changes it.
class AttachmentStore {
public:
    explicit AttachmentStore(Production& production);

    // In the order they were added; reads no content and no thumbnail.
    QList<AttachmentListing> list(const QString& entityUUID) const;
    std::optional<AttachmentListing> listing(const QString& uuid) const;

    // A regular file of at most 50 MB; an image over 50 megapixels is attached
    // without a thumbnail. The description defaults to the file's name.
    AttachmentOutcome addFile(const QString& entityUUID, const QString& path, const QString& description,
                              bool privateFlag);
    // Dropped image data, scaled to fit 2048 pixels, stored as PNG.
    AttachmentOutcome addImage(const QString& entityUUID, const QImage& image, const QString& description);
    // Dropped text, stored as a UTF-8 .txt file.
    AttachmentOutcome addText(const QString& entityUUID, const QString& text, const QString& description);
    AttachmentOutcome addContent(const QString& entityUUID, const QByteArray& content, const QString& fileName,
                                 const QString& description, bool privateFlag);

    QImage thumbnail(const QString& uuid) const;
    std::optional<QByteArray> content(const QString& uuid) const;

    // Writes the content whole to `target`; a folder receives the sanitised
    // stored name. Existing files are not overwritten; nothing is executable.
    AttachmentOutcome saveTo(const QString& uuid, const QString& target) const;
    AttachmentOutcome setDescription(const QString& uuid, const QString& description);
    AttachmentOutcome setPrivate(const QString& uuid, bool privateFlag);
    AttachmentOutcome replaceContent(const QString& uuid, const QByteArray& content);
    AttachmentOutcome remove(const QString& uuid);

    // Reads a file for attaching: refuses what is not a regular file or is over
    // the size limit without reading it.
    static AttachmentOutcome readFile(const QString& path, QByteArray* content);
    // A PNG thumbnail of image content; empty for other content and for images
    // over the pixel limit (read from the header, nothing decoded).
    static QByteArray thumbnailFor(const QByteArray& content);
    static bool exceedsPixelLimit(const QByteArray& content);

private:
    QString currentUserUUID() const;
    bool isVisible(bool privateFlag, const QString& ownerUUID) const;
    AttachmentOutcome updateColumn(const QString& uuid, const QString& column, const QVariant& value);

    Production& production_;
};

}  // namespace kestrix
