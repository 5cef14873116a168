/*
 * Gives cells of combo columns outside the search row an editable combo listing the controller's
 * items for that column. Every other cell gets QStyledItemDelegate's default editor. Combo text
 * goes in and out of the model through EditRole, so the model's setData decides what is stored.
 */
#include "grid/ClipGridDelegate.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

#include "grid/ClipGridModel.h"
#include "shots/grid/ClipGridController.h"

namespace kestrix {

namespace {

const ClipGridModel* gridModel(const QModelIndex& index) { return qobject_cast<const ClipGridModel*>(index.model()); }

bool isCombo(const QModelIndex& index) {
    const ClipGridModel* model = gridModel(index);
    // Search-row cells always get the default editor, even in combo columns.
    return model && !model->isSearchRow(index.row()) &&
           model->columns().value(index.column()).cell == ClipGridColumn::Cell::Combo;
}

}  // namespace

QWidget* ClipGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    if (!isCombo(index)) return QStyledItemDelegate::createEditor(parent, option, index);
    const ClipGridModel* model = gridModel(index);
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(model->controller().comboItems(model->columns()[index.column()].identifier));
    combo->completer()->setCompletionMode(QCompleter::InlineCompletion);
    combo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    return combo;
}

void ClipGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // setEditText shows the cell's value even when it matches no item in the list.
        combo->setEditText(index.data(Qt::EditRole).toString());
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void ClipGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // currentText carries typed text that matches no item, leaving the model to accept or
        // refuse it.
        model->setData(index, combo->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace kestrix
