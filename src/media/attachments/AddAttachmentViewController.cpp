/*
 * Holds the sheet's path, description and private choice until add() passes them to an
 * AttachmentStore built for that call. Success posts AttachmentsChanged with the entity's UUID. A
 * refusal shows the store's message.
 */
#include "attachments/AddAttachmentViewController.h"

#include <QFileInfo>

#include "MediaNotificationNames.h"
#include "attachments/AttachmentStore.h"
#include "ui/NotificationCenter.h"
#include "ui/UserInterface.h"

namespace kestrix {

AddAttachmentViewController::AddAttachmentViewController(Production& production, UserInterface& ui,
                                                         NotificationCenter& notifications, const QString& entityUUID)
    : production_(production), ui_(ui), notifications_(notifications), entityUUID_(entityUUID) {}

void AddAttachmentViewController::setPath(const QString& path) {
    path_ = path;
    // Only a blank description is filled in, so a typed one survives choosing another file. For
    // example, "/tmp/a.pdf" gives "a.pdf".
    if (description_.trimmed().isEmpty()) description_ = QFileInfo(path).fileName();
}

bool AddAttachmentViewController::chooseFile() {
    FilePanelOptions options;
    options.title = QStringLiteral("Choose a File to Attach");
    const std::optional<QString> chosen = ui_.openPanel(options);
    if (!chosen) return false;
    setPath(*chosen);
    return true;
}

QString AddAttachmentViewController::add() {
    const AttachmentOutcome outcome = AttachmentStore(production_).addFile(entityUUID_, path_, description_, private_);
    if (!outcome.done) {
        ui_.inform(QStringLiteral("Add Attachment"), outcome.message);
        // An empty UUID tells the caller the file was refused, so the sheet can stay open.
        return {};
    }
    notifications_.post(QString::fromLatin1(notifications::AttachmentsChanged), entityUUID_);
    return outcome.value;
}

}  // namespace kestrix
