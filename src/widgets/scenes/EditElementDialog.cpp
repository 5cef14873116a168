/*
 * Fills a form from an EditElementViewController and leaves every decision to it. Save and Cancel
 * only call the controller. The dialog closes only when the controller signals that it saved or
 * that it wants to cancel.
 */
#include "scenes/EditElementDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "script/scene/EditElementViewController.h"

namespace kestrix {

EditElementDialog::EditElementDialog(EditElementViewController& controller, QWidget* parent)
    : QDialog(parent), controller_(controller) {
    setObjectName(QStringLiteral("editElement"));
    setWindowTitle(QStringLiteral("Edit Element"));
    title_ = new QLineEdit(controller_.title(), this);
    title_->setObjectName(QStringLiteral("title"));
    description_ = new QLineEdit(controller_.description(), this);
    description_->setObjectName(QStringLiteral("description"));
    notes_ = new QPlainTextEdit(controller_.notes(), this);
    notes_->setObjectName(QStringLiteral("notes"));
    notes_->setMaximumHeight(90);
    character_ = new QComboBox(this);
    character_->setObjectName(QStringLiteral("character"));
    // "(none)" carries an empty string, so saving with it sends an empty character name.
    character_->addItem(QStringLiteral("(none)"), QString());
    for (const QString& name : controller_.characterNames()) character_->addItem(name, name);
    // findData returns -1 for a character that is not in the list, and std::max turns that into 0,
    // "(none)".
    character_->setCurrentIndex(std::max(0, character_->findData(controller_.characterName())));
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Department:"), new QLabel(controller_.departmentTitle(), this));
    form->addRow(QStringLiteral("Element:"), title_);
    form->addRow(QStringLiteral("Description:"), description_);
    form->addRow(QStringLiteral("For character:"), character_);
    form->addRow(QStringLiteral("Notes for this scene:"), notes_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &EditElementDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &EditElementDialog::reject);
    form->addRow(buttons);
    // These lambdas call the QDialog base versions directly. The overrides would only call back
    // into the controller and never close the dialog.
    connect(&controller_, &EditElementViewController::editElementViewDidSave, this, [this] { QDialog::accept(); });
    connect(&controller_, &EditElementViewController::editElementViewWantsToCancel, this, [this] { QDialog::reject(); });
}

void EditElementDialog::accept() {
    // Nothing closes here. The dialog closes when the controller emits editElementViewDidSave.
    controller_.save(title_->text(), description_->text(), notes_->toPlainText(), character_->currentData().toString());
}

// Escape and the Cancel button both end up here. The dialog stays open unless the controller emits
// editElementViewWantsToCancel.
void EditElementDialog::reject() { controller_.cancel(); }

}  // namespace kestrix
