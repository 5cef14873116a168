/*
 * Shows a single line edit seeded with the controller's current dialogue number for the given
 * script part. Both buttons hand the decision to the controller, and the value it returns becomes
 * the dialog's result code.
 */
#include "script/DialogueNumberEntryDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "script/notes/DialogueNumberEntryWindowController.h"

namespace kestrix {

DialogueNumberEntryDialog::DialogueNumberEntryDialog(Production& production, const QString& scriptPartUUID,
                                                     QWidget* parent)
    : QDialog(parent),
      controller_(std::make_unique<DialogueNumberEntryWindowController>(production, scriptPartUUID)) {
    setObjectName(QStringLiteral("dialogueNumberEntry"));
    setWindowTitle(QStringLiteral("Dialogue Number"));
    entry_ = new QLineEdit(controller_->dialogueNumber(), this);
    entry_->setObjectName(QStringLiteral("dialogueNumber"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &DialogueNumberEntryDialog::accept);
    // Cancel does not call reject(), so the dialog's result is whatever the controller's cancel()
    // returns.
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { done(controller_->cancel()); });
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Dialogue number:"), entry_);
    layout->addRow(buttons);
}

DialogueNumberEntryDialog::~DialogueNumberEntryDialog() = default;

void DialogueNumberEntryDialog::accept() {
    // When ok() gives an empty optional, done() is not called and the dialog stays open so the
    // entry can be corrected.
    if (const std::optional<int> result = controller_->ok(entry_->text())) done(*result);
}

}  // namespace kestrix
