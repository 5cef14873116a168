/*
 * Lists the rows of a SelectShootDayController that the dialog owns, built from the production. A
 * double-click or the Select button passes the current row index to the controller. The dialog
 * ends with result 1 only if the controller accepts that row.
 */
#include "shootdays/SelectShootDayDialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrix {

SelectShootDayDialog::SelectShootDayDialog(Production& production, QWidget* parent)
    : QDialog(parent), controller_(production) {
    setWindowTitle(QStringLiteral("Select Shoot Day"));
    list_ = new QListWidget(this);
    for (const SelectShootDayController::Row& row : controller_.rows()) list_->addItem(row.text);
    connect(list_, &QListWidget::itemDoubleClicked, this, &SelectShootDayDialog::selectCurrent);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton* select = buttons->addButton(QStringLiteral("Select"), QDialogButtonBox::AcceptRole);
    connect(select, &QPushButton::clicked, this, &SelectShootDayDialog::selectCurrent);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
}

void SelectShootDayDialog::selectCurrent() {
    // currentRow() is -1 with nothing current, and the controller decides whether that index can
    // be selected.
    if (controller_.select(list_->currentRow())) done(1);
}

}  // namespace kestrix
