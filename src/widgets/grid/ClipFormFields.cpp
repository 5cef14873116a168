/*
 * Adds a form row for each known column, with an editor type chosen by the column's cell kind, and
 * keeps those editors in step with the controller. User edits go through store(), which hands the
 * value to the controller. On every clipChanged, refresh() rewrites all editors from the
 * controller, setting refreshing_ so that the signals fired by its own setText and setChecked
 * calls are not stored back.
 */
#include "grid/ClipFormFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "shots/forms/CompleteClipEditWindowController.h"
#include "shots/grid/ClipGridColumns.h"

namespace kestrix {

ClipFormFields::ClipFormFields(CompleteClipEditWindowController& controller, QFormLayout* layout,
                               const QStringList& columns, QWidget* parent)
    : QObject(parent), controller_(controller), columns_(columns) {
    for (const QString& id : columns_) {
        const std::optional<ClipGridColumn> column = ClipGridColumns::find(id);
        // An identifier that ClipGridColumns does not know gets no row and no editor; refresh and
        // commit then pass over it, because qobject_cast on a null editor gives null.
        if (!column) continue;
        QWidget* editor = makeEditor(id, parent);
        editor->setObjectName(id);
        editors_.insert(id, editor);
        layout->addRow(column->title, editor);
    }
    connect(&controller_, &CompleteClipEditWindowController::clipChanged, this, &ClipFormFields::refresh);
    refresh();
}

QWidget* ClipFormFields::makeEditor(const QString& id, QWidget* parent) {
    // The find result is dereferenced unchecked; the constructor only calls this after find has
    // succeeded for the same id.
    const ClipGridColumn column = *ClipGridColumns::find(id);
    switch (column.cell) {
    case ClipGridColumn::Cell::Text: {
        auto* field = new QLineEdit(parent);
        connect(field, &QLineEdit::editingFinished, this, [this, id, field] { store(id, field->text()); });
        return field;
    }
    case ClipGridColumn::Cell::Combo: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        // NoInsert keeps typed text out of the list; the value is read from currentText instead.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->completer()->setCompletionMode(QCompleter::InlineCompletion);
        combo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this, id, combo] { store(id, combo->currentText()); });
        // Storing both when typing ends and when a list item is picked covers either way of
        // choosing.
        connect(combo, &QComboBox::activated, this, [this, id, combo] { store(id, combo->currentText()); });
        return combo;
    }
    case ClipGridColumn::Cell::CheckBox: {
        auto* box = new QCheckBox(parent);
        connect(box, &QCheckBox::toggled, this,
                [this, id](bool on) { store(id, on ? QStringLiteral("1") : QStringLiteral("0")); });
        return box;
    }
    case ClipGridColumn::Cell::ReadOnly:
    case ClipGridColumn::Cell::Button: break;
    }
    // Read-only and button columns get a label, which refresh() fills with the clip's shown text
    // rather than its raw value.
    return new QLabel(parent);
}

// A refused value shows its message; the editor then shows the stored value.
void ClipFormFields::store(const QString& column, const QString& text) {
    // An unchanged value is skipped, so an editingFinished that fires again with the same text
    // stores nothing.
    if (refreshing_ || text == controller_.value(column)) return;
    if (!controller_.setValue(column, text)) refresh();
}

void ClipFormFields::commit() {
    for (const QString& id : columns_) {
        // Only line edits and combos can hold unstored text; check boxes store at once when
        // toggled.
        if (auto* field = qobject_cast<QLineEdit*>(editor(id))) store(id, field->text());
        if (auto* combo = qobject_cast<QComboBox*>(editor(id))) store(id, combo->currentText());
    }
}

void ClipFormFields::refresh() {
    refreshing_ = true;
    for (const QString& id : columns_) {
        QWidget* widget = editor(id);
        const QString value = controller_.value(id);
        if (auto* field = qobject_cast<QLineEdit*>(widget)) field->setText(value);
        else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // The item list is rebuilt on each refresh, then setEditText restores the value, which
            // need not be one of the items.
            combo->clear();
            combo->addItems(controller_.comboItems(id));
            combo->setEditText(value);
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) box->setChecked(value == QLatin1String("1"));
        else if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(controller_.clip().shownText(id));
    }
    refreshing_ = false;
}

}  // namespace kestrix
