/*
 * Connects one record's attachment actions to an AttachmentStore built over the same Production.
 * Each action calls one store method. A refused outcome becomes an alert through refused(), and a
 * success posts AttachmentsChanged with the record's UUID through changed(). Editing takes two
 * calls: editContent() writes a working copy into a temporary folder made on first use and
 * remembers its path by attachment UUID, and contentEdited() must come later to read that path
 * back into the store. The folder belongs to the controller and goes with it.
 */
#include "attachments/AttachmentsViewController.h"

#include <QDir>
#include <QFile>

#include "attachments/AttachmentFileName.h"
#include "ui/NotificationCenter.h"
#include "MediaNotificationNames.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

const QString kTitle = QStringLiteral("Attachments");

}  // namespace

AttachmentsViewController::AttachmentsViewController(Production& production, UserInterface& ui,
                                                     NotificationCenter& notifications, const QString& entityUUID)
    : production_(production), ui_(ui), notifications_(notifications), entityUUID_(entityUUID), store_(production) {}

AttachmentsViewController::~AttachmentsViewController() = default;

// Shows the store's message under the common title when it refused and returns true in that case,
// so callers only decide whether to go on.
bool AttachmentsViewController::refused(const AttachmentOutcome& outcome) const {
    if (!outcome.done) ui_.inform(kTitle, outcome.message);
    return !outcome.done;
}

void AttachmentsViewController::changed() const {
    notifications_.post(QString::fromLatin1(notifications::AttachmentsChanged), entityUUID_);
}

// Each path is added on its own, so one refused file does not stop the rest. Refusals are gathered
// into one alert, one per line. One notification is posted if any file was added. Dropped files
// are never private and pass an empty description, leaving the store to use the file's name.
bool AttachmentsViewController::dropFiles(const QStringList& paths) {
    QStringList refusals;
    bool added = false;
    for (const QString& path : paths) {
        const AttachmentOutcome outcome = store_.addFile(entityUUID_, path, {}, false);
        if (outcome.done) added = true;
        else refusals << outcome.message;
    }
    if (!refusals.isEmpty()) ui_.inform(kTitle, refusals.join(QLatin1Char('\n')));
    if (added) changed();
    return added;
}

bool AttachmentsViewController::dropImage(const QImage& image) {
    if (refused(store_.addImage(entityUUID_, image, {}))) return false;
    changed();
    return true;
}

bool AttachmentsViewController::dropText(const QString& text) {
    // Whitespace-only text is ignored without an alert and adds nothing.
    if (text.trimmed().isEmpty()) return false;
    if (refused(store_.addText(entityUUID_, text, {}))) return false;
    changed();
    return true;
}

bool AttachmentsViewController::removeAttachment(const QString& uuid) {
    // An attachment the store does not list returns false before anything is asked.
    const std::optional<AttachmentListing> found = store_.listing(uuid);
    if (!found) return false;
    const int answer = ui_.alert(QStringLiteral("Delete Attachment"),
                                 QStringLiteral("Are you sure you want to delete this attachment?"),
                                 {QStringLiteral("No"), QStringLiteral("Yes")});
    // Only 2, the second button ("Yes"), goes on to remove; any other answer returns false and
    // changes nothing.
    if (answer != 2 || refused(store_.remove(uuid))) return false;
    changed();
    return true;
}

bool AttachmentsViewController::saveAttachment(const QString& uuid) {
    const std::optional<AttachmentListing> found = store_.listing(uuid);
    if (!found) return false;
    FilePanelOptions options;
    options.title = QStringLiteral("Save Attachment");
    options.suggestedName = AttachmentFileName::sanitised(found->fileName);
    const std::optional<QString> path = ui_.savePanel(options);
    if (!path) return false;
    // The save panel has asked about replacing an existing file.
    if (QFile::exists(*path) && !QFile::remove(*path)) {
        ui_.inform(kTitle, QStringLiteral("%1 could not be replaced.").arg(*path));
        return false;
    }
    // saveTo never overwrites, which is why the file the user agreed to replace is removed first.
    // Saving changes no attachment, so no notification is posted.
    return !refused(store_.saveTo(uuid, *path));
}

bool AttachmentsViewController::changeDescription(const QString& uuid, const QString& description) {
    if (refused(store_.setDescription(uuid, description))) return false;
    changed();
    return true;
}

bool AttachmentsViewController::changePrivate(const QString& uuid, bool privateFlag) {
    if (refused(store_.setPrivate(uuid, privateFlag))) return false;
    changed();
    return true;
}

// Returns the working copy's path, or an empty string on failure. Failures alert, except an
// unlisted attachment, which returns empty silently.
QString AttachmentsViewController::editContent(const QString& uuid) {
    const std::optional<AttachmentListing> found = store_.listing(uuid);
    if (!found) return {};
    // The folder is made once, on the first edit, and every later edit of this controller reuses
    // it.
    if (!workingFolder_) workingFolder_ = std::make_unique<QTemporaryDir>();
    if (!workingFolder_->isValid()) {
        ui_.inform(kTitle, QStringLiteral("No folder for a working copy could be made."));
        return {};
    }
    // One sub-folder per attachment, so that two files of one name do not meet.
    const QString folder = QDir(workingFolder_->path()).filePath(uuid);
    QDir().mkpath(folder);
    // An earlier copy of the same name is removed because saveTo will not overwrite it. Editing
    // again therefore starts over from the stored content.
    QFile::remove(QDir(folder).filePath(AttachmentFileName::sanitised(found->fileName)));
    const AttachmentOutcome written = store_.saveTo(uuid, folder);
    if (refused(written)) return {};
    // written.value is the path saveTo wrote. contentEdited() finds the copy by it, and editing
    // the same attachment again replaces the entry.
    workingCopies_.insert(uuid, written.value);
    return written.value;
}

bool AttachmentsViewController::contentEdited(const QString& uuid) {
    // An attachment never opened for editing has no entry, so the path is empty and nothing
    // happens.
    const QString path = workingCopies_.value(uuid);
    if (path.isEmpty()) return false;
    QByteArray content;
    // readFile applies the same regular-file and size checks as adding a file, so a copy that has
    // grown over the limit is refused and the stored content kept.
    const AttachmentOutcome read = AttachmentStore::readFile(path, &content);
    if (!read.done) {
        ui_.inform(kTitle, QStringLiteral("The edited copy is gone or unreadable; the attachment keeps its content.\n\n%1")
                               .arg(read.message));
        return false;
    }
    if (refused(store_.replaceContent(uuid, content))) return false;
    changed();
    return true;
}

}  // namespace kestrix
