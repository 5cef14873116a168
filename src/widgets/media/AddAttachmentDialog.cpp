/*
 * Builds a form for a file path, a description and a privacy box, and passes the entered values to
 * an AddAttachmentViewController. Choose fills the fields from the controller's file picker. Add
 * copies every field into the controller before asking it to add the attachment.
 */
#include "media/AddAttachmentDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "app/AppController.h"
#include "attachments/AddAttachmentViewController.h"

namespace kestrix {

AddAttachmentDialog::AddAttachmentDialog(Production& production, AppController& app, const QString& entityUUID,
                                         QWidget* parent)
    : QDialog(parent),
      controller_(std::make_unique<AddAttachmentViewController>(production, app.ui(), app.notifications(), entityUUID)) {
    setWindowTitle(QStringLiteral("Add Attachment"));
    auto* form = new QFormLayout(this);
    auto* fileRow = new QHBoxLayout;
    path_ = new QLineEdit(this);
    auto* choose = new QPushButton(QStringLiteral("Choose…"), this);
    fileRow->addWidget(path_, 1);
    fileRow->addWidget(choose);
    form->addRow(QStringLiteral("File:"), fileRow);
    description_ = new QLineEdit(this);
    form->addRow(QStringLiteral("Description:"), description_);
    private_ = new QCheckBox(QStringLiteral("Only I can see this attachment"), this);
    form->addRow(QString(), private_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    add_ = buttons->addButton(QStringLiteral("Add"), QDialogButtonBox::AcceptRole);
    form->addRow(buttons);
    connect(choose, &QPushButton::clicked, this, &AddAttachmentDialog::choose);
    connect(add_, &QPushButton::clicked, this, &AddAttachmentDialog::add);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The Add button follows the path field: it is enabled only while the path text is not empty.
    connect(path_, &QLineEdit::textChanged, this, [this](const QString& text) { add_->setEnabled(!text.isEmpty()); });
    // Add starts disabled because the path is empty when the dialog opens and textChanged has not
    // fired yet.
    add_->setEnabled(false);
}

AddAttachmentDialog::~AddAttachmentDialog() = default;

void AddAttachmentDialog::choose() {
    // When chooseFile returns false, the fields stay exactly as they were.
    if (!controller_->chooseFile()) return;
    path_->setText(controller_->path());
    // A suggested description is filled in only when the field is empty, so text the user already
    // typed is kept.
    if (description_->text().isEmpty()) description_->setText(controller_->description());
}

void AddAttachmentDialog::add() {
    // All three values are pushed just before adding, so a path typed or edited by hand is what
    // gets used, not only one picked with Choose.
    controller_->setPath(path_->text());
    controller_->setDescription(description_->text());
    controller_->setPrivate(private_->isChecked());
    // The dialog closes only when add() returns a non-empty string; otherwise it stays open with
    // the entered values.
    if (!controller_->add().isEmpty()) accept();
}

}  // namespace kestrix
