/*
 * Builds a modal form from a FormRequest: an optional message, one labelled editor per field, and
 * OK and Cancel. Fields with choices get a combo box, the rest a line edit, kept in editors_ at
 * the same index as their field in fields_; updateOkButton and values() both rely on that pairing.
 */
#include "ui/FormDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrix {

namespace {

QString textOf(const QWidget* editor) {
    if (const auto* line = qobject_cast<const QLineEdit*>(editor)) return line->text();
    // Every editor is a line edit or a combo box, as createEditor makes them.
    return qobject_cast<const QComboBox*>(editor)->currentText();
}

}  // namespace

FormDialog::FormDialog(const FormRequest& request, QWidget* parent) : QDialog(parent), fields_(request.fields) {
    setWindowTitle(request.title);
    auto* layout = new QVBoxLayout(this);
    if (!request.message.isEmpty()) {
        auto* message = new QLabel(request.message, this);
        message->setWordWrap(true);
        layout->addWidget(message);
    }
    auto* form = new QFormLayout;
    for (const FormField& field : fields_) {
        QWidget* editor = createEditor(field);
        editors_.push_back(editor);
        form->addRow(field.label + QLatin1Char(':'), editor);
    }
    layout->addLayout(form);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons_);
    setMinimumWidth(380);
    // Called once here, since the line edits got their initial text before their textChanged was
    // connected.
    updateOkButton();
}

QWidget* FormDialog::createEditor(const FormField& field) {
    if (field.choices.isEmpty()) {
        auto* line = new QLineEdit(field.value, this);
        connect(line, &QLineEdit::textChanged, this, &FormDialog::updateOkButton);
        return line;
    }
    auto* combo = new QComboBox(this);
    combo->addItems(field.choices);
    // A value missing from the choices gives indexOf -1, clamped to 0, so the first choice is
    // shown.
    combo->setCurrentIndex(std::max(0, int(field.choices.indexOf(field.value))));
    return combo;
}

void FormDialog::updateOkButton() {
    bool complete = true;
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].required && textOf(editors_[i]).trimmed().isEmpty()) complete = false;
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(complete);
}

std::vector<QString> FormDialog::values() const {
    std::vector<QString> result;
    result.reserve(editors_.size());
    for (const QWidget* editor : editors_) result.push_back(textOf(editor));
    return result;
}

}  // namespace kestrix
