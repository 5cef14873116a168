#pragma once

#include <QImage>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "attachments/AttachmentListing.h"
#include "attachments/AttachmentStore.h"

namespace kestrix {

class NotificationCenter;
class UserInterface;

// The attachments of one record (a scene): listing, adding, dropping,
// removing, saving and editing. Every refusal is an alert and changes nothing;
// every change posts AttachmentsChanged with the record's UUID.
class AttachmentsViewController {
public:
    AttachmentsViewController(Production& production, UserInterface& ui, NotificationCenter& notifications,
                              const QString& entityUUID);
    ~AttachmentsViewController();

    const QString& entityUUID() const { return entityUUID_; }
    QList<AttachmentListing> attachments() const { return store_.list(entityUUID_); }
    QImage thumbnail(const QString& uuid) const { return store_.thumbnail(uuid); }

    // Drops: files (each on its own; the refused ones are named), image data
    // and text. True when anything was added.
    bool dropFiles(const QStringList& paths);
    bool dropImage(const QImage& image);
    bool dropText(const QString& text);

    // Asks, then removes the attachment.
    bool removeAttachment(const QString& uuid);
    // Asks for a place (a save panel) and writes the content there.
    bool saveAttachment(const QString& uuid);
    bool changeDescription(const QString& uuid, const QString& description);
    bool changePrivate(const QString& uuid, bool privateFlag);

    // Edit Content: writes a working copy into a private folder and returns
    // its path for the desktop to open; contentEdited() reads that copy back.
    QString editContent(const QString& uuid);
    // Reads the working copy back; when it is gone the content is kept and the user told.
    bool contentEdited(const QString& uuid);

private:
    bool refused(const AttachmentOutcome& outcome) const;
    void changed() const;

    Production& production_;
    UserInterface& ui_;
    NotificationCenter& notifications_;
    QString entityUUID_;
    AttachmentStore store_;
    std::unique_ptr<QTemporaryDir> workingFolder_;
    QMap<QString, QString> workingCopies_;
};

}  // namespace kestrix
