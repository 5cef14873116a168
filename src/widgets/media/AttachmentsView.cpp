/*
 * Shows one entity's attachments as an icon list and routes every action through an
 * AttachmentsViewController. The list is rebuilt by reload(), which runs once at construction and
 * again whenever an AttachmentsChanged notification names this view's entity. Delete, Save and
 * Edit Content act on the selected item's UUID, and updateButtons enables them only while an item
 * is selected. Drops of files, pictures or text are handed straight to the controller.
 */
#include "media/AttachmentsView.h"

#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "MediaNotificationNames.h"
#include "app/AppController.h"
#include "attachments/AttachmentsViewController.h"
#include "media/AddAttachmentDialog.h"
#include "ui/NotificationCenter.h"

namespace kestrix {

AttachmentsView::AttachmentsView(Production& production, AppController& app, const QString& entityUUID, QWidget* parent)
    : QWidget(parent), production_(production), app_(app),
      controller_(std::make_unique<AttachmentsViewController>(production, app.ui(), app.notifications(), entityUUID)) {
    setObjectName(QStringLiteral("AttachmentsView"));
    // Required so the widget receives the drag and drop events handled below.
    setAcceptDrops(true);
    auto* layout = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setViewMode(QListView::IconMode);
    list_->setIconSize(QSize(96, 96));
    list_->setResizeMode(QListView::Adjust);
    list_->setWordWrap(true);
    layout->addWidget(list_);
    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(QStringLiteral("Add…"), this);
    remove_ = new QPushButton(QStringLiteral("Delete"), this);
    save_ = new QPushButton(QStringLiteral("Save…"), this);
    edit_ = new QPushButton(QStringLiteral("Edit Content"), this);
    for (QPushButton* button : {add, remove_, save_, edit_}) buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(add, &QPushButton::clicked, this, &AttachmentsView::addAttachment);
    // Delete and Save do not reload the list themselves; the list is rebuilt only when the
    // matching notification arrives.
    connect(remove_, &QPushButton::clicked, this, [this] { controller_->removeAttachment(selectedUUID()); });
    connect(save_, &QPushButton::clicked, this, [this] { controller_->saveAttachment(selectedUUID()); });
    connect(edit_, &QPushButton::clicked, this, &AttachmentsView::editContent);
    connect(list_, &QListWidget::itemSelectionChanged, this, &AttachmentsView::updateButtons);
    // Both the notification name and the posted object must match, so changes to another entity's
    // attachments never rebuild this list.
    connect(&app.notifications(), &NotificationCenter::posted, this, [this](const QString& name, const QVariant& object) {
        if (name == QLatin1String(notifications::AttachmentsChanged) && object.toString() == controller_->entityUUID())
            reload();
    });
    reload();
}

AttachmentsView::~AttachmentsView() = default;

void AttachmentsView::reload() {
    // Clearing drops the selection, so the buttons are refreshed after the list is rebuilt.
    list_->clear();
    for (const AttachmentListing& attachment : controller_->attachments()) {
        auto* item = new QListWidgetItem(attachment.description, list_);
        item->setData(Qt::UserRole, attachment.uuid);
        // Builds the tooltip from the file name, its size and an optional private mark, e.g.
        // "plan.pdf, 2048 bytes, private", or "plan.pdf, 2048 bytes" for a shared one.
        item->setToolTip(QStringLiteral("%1, %2 bytes%3")
                             .arg(attachment.fileName)
                             .arg(attachment.size)
                             .arg(attachment.privateFlag ? QStringLiteral(", private") : QString()));
        // A thumbnail is requested only when the listing says one exists. If it is missing or
        // comes back null, the style's standard file icon is used instead.
        const QImage thumbnail = attachment.hasThumbnail ? controller_->thumbnail(attachment.uuid) : QImage();
        item->setIcon(thumbnail.isNull() ? style()->standardIcon(QStyle::SP_FileIcon) : QIcon(QPixmap::fromImage(thumbnail)));
    }
    updateButtons();
}

QString AttachmentsView::selectedUUID() const {
    const QListWidgetItem* item = list_->currentItem();
    // A current item can exist without being selected, so the selection is checked as well; with
    // nothing selected the UUID is empty.
    return item && item->isSelected() ? item->data(Qt::UserRole).toString() : QString();
}

void AttachmentsView::updateButtons() {
    const bool selected = !selectedUUID().isEmpty();
    for (QPushButton* button : {remove_, save_, edit_}) button->setEnabled(selected);
}

void AttachmentsView::addAttachment() {
    AddAttachmentDialog dialog(production_, app_, controller_->entityUUID(), this);
    // The dialog runs modally and its result is ignored; a new attachment appears only through the
    // AttachmentsChanged notification.
    dialog.exec();
}

// The working copy opens in the desktop's program; the user says when done.
void AttachmentsView::editContent() {
    const QString uuid = selectedUUID();
    const QString copy = controller_->editContent(uuid);
    // An empty path from the controller means there is no working copy, so nothing is opened.
    if (copy.isEmpty()) return;
    // Opening the file does not wait for the external program. The question box that follows is
    // what holds the flow until the user says whether to keep the changes.
    QDesktopServices::openUrl(QUrl::fromLocalFile(copy));
    const auto answer = QMessageBox::question(this, QStringLiteral("Edit Content"),
                                              QStringLiteral("Keep the changes made to the opened copy?"),
                                              QMessageBox::Save | QMessageBox::Discard, QMessageBox::Save);
    // Choosing Discard, or closing the box, leaves the controller untouched.
    if (answer == QMessageBox::Save) controller_->contentEdited(uuid);
}

void AttachmentsView::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* data = event->mimeData();
    // Drags carrying anything other than URLs, an image or text are not accepted, so they never
    // reach dropEvent.
    if (data->hasUrls() || data->hasImage() || data->hasText()) event->acceptProposedAction();
}

void AttachmentsView::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    // URLs take priority over an image, and an image over text, so a drop carrying several kinds
    // is handled only as the first kind it has.
    if (data->hasUrls()) {
        QStringList paths;
        for (const QUrl& url : data->urls())
            if (url.isLocalFile()) paths << url.toLocalFile();
        controller_->dropFiles(paths);
    } else if (data->hasImage()) {
        controller_->dropImage(qvariant_cast<QImage>(data->imageData()));
    } else if (data->hasText()) {
        controller_->dropText(data->text());
    }
    event->acceptProposedAction();
}

}  // namespace kestrix
