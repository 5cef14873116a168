/*
 * Adds breakdown elements to one scene through SceneBreakdown. The constructor seeds the form from
 * a breakdown of the scene: the as-one preference, the department choices and the scene's
 * characters. When the script part record exists, it also shows that part's text. takeSelection
 * copies selected script words into the entry and records where they lie. accept builds a fresh
 * breakdown and stores the preference only if it changed. It then adds the elements with the
 * ticked departments, the character and any script selection, and closes only when addElements
 * succeeds.
 */
#include "scenes/AddElementDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "model/Production.h"
#include "script/scene/SceneBreakdown.h"

namespace kestrix {

AddElementDialog::AddElementDialog(Production& production, UserInterface& ui, const QString& sceneUUID,
                                   const QString& scriptPartUUID, const QString& departmentUUID, QWidget* parent)
    : QDialog(parent), production_(production), ui_(ui), sceneUUID_(sceneUUID), scriptPartUUID_(scriptPartUUID) {
    setObjectName(QStringLiteral("addElement"));
    setWindowTitle(QStringLiteral("Add Element"));
    // This breakdown only seeds the form. accept builds its own.
    SceneBreakdown breakdown(production_, ui_, sceneUUID_);
    entry_ = new QLineEdit(this);
    entry_->setObjectName(QStringLiteral("entry"));
    asOne_ = new QCheckBox(QStringLiteral("Save multiple items as one element"), this);
    asOne_->setObjectName(QStringLiteral("asOne"));
    asOne_->setChecked(breakdown.saveMultipleItemsAsOneElement());
    departments_ = new QListWidget(this);
    departments_->setObjectName(QStringLiteral("departments"));
    for (const auto& [uuid, title] : breakdown.departmentChoices()) {
        auto* item = new QListWidgetItem(title, departments_);
        item->setData(Qt::UserRole, uuid);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Only the choice whose UUID matches departmentUUID starts checked.
        item->setCheckState(uuid == departmentUUID ? Qt::Checked : Qt::Unchecked);
    }
    character_ = new QComboBox(this);
    character_->setObjectName(QStringLiteral("character"));
    // "(none)" has no item data, so currentData().toString() gives an empty string for no
    // character.
    character_->addItem(QStringLiteral("(none)"));
    for (const Record& character : breakdown.charactersOfScene())
        character_->addItem(character.text(QStringLiteral("characterName")), character.uuid());

    auto* form = new QFormLayout(this);
    // Without a script part record, scriptText_ stays null. takeSelection is then never connected,
    // and accept checks the pointer before using a selection.
    if (const std::optional<Record> part = production_.get(QStringLiteral("tblScriptPart"), scriptPartUUID_)) {
        scriptText_ = new QPlainTextEdit(part->text(QStringLiteral("scriptText")), this);
        scriptText_->setObjectName(QStringLiteral("scriptText"));
        scriptText_->setReadOnly(true);
        scriptText_->setMaximumHeight(110);
        connect(scriptText_, &QPlainTextEdit::selectionChanged, this, &AddElementDialog::takeSelection);
        form->addRow(QStringLiteral("Script (select words):"), scriptText_);
    }
    form->addRow(QStringLiteral("Element:"), entry_);
    form->addRow(QString(), asOne_);
    form->addRow(QStringLiteral("Departments:"), departments_);
    form->addRow(QStringLiteral("For character:"), character_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &AddElementDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    resize(460, 520);
}

// Words selected in the script become the entry.
void AddElementDialog::takeSelection() {
    const QTextCursor cursor = scriptText_->textCursor();
    // The offsets count characters in the plain text. A cursor move with no selection sets the
    // length to 0 and leaves the entry as it was.
    selectionStart_ = cursor.selectionStart();
    selectionLength_ = cursor.selectionEnd() - cursor.selectionStart();
    // simplified collapses runs of whitespace, line breaks included, into single spaces and trims
    // the ends.
    if (selectionLength_ > 0) entry_->setText(cursor.selectedText().simplified());
}

void AddElementDialog::accept() {
    QStringList departmentUUIDs;
    for (int row = 0; row < departments_->count(); ++row)
        if (departments_->item(row)->checkState() == Qt::Checked)
            departmentUUIDs << departments_->item(row)->data(Qt::UserRole).toString();
    SceneBreakdown breakdown(production_, ui_, sceneUUID_);
    // The preference is written back only when the box differs from the stored value.
    if (asOne_->isChecked() != breakdown.saveMultipleItemsAsOneElement())
        breakdown.setSaveMultipleItemsAsOneElement(asOne_->isChecked());
    SceneBreakdown::ScriptSelection selection;
    // The latest recorded selection is sent even if the entry was typed over after it was made.
    if (scriptText_ && selectionLength_ > 0) selection = {scriptPartUUID_, selectionStart_, selectionLength_};
    // When addElements returns false, the dialog stays open with the user's input.
    if (breakdown.addElements(entry_->text(), departmentUUIDs, character_->currentData().toString(), std::nullopt,
                              selection))
        QDialog::accept();
}

}  // namespace kestrix
