/*
 * Shows one check box per daily report item of the controller, laid out in columns, and forwards
 * each toggle, Select All, Select None, Cancel and Proceed to that controller.
 */
#include "reports/SelectDailyReportsWindow.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrix {

namespace {
// Boxes fill each column top down. For example, item 27 (counting from 0) lands in row 27 % 13 = 1
// and column 27 / 13 = 2.
constexpr int kRowsPerColumn = 13;
}

SelectDailyReportsWindow::SelectDailyReportsWindow(Production& production, QWidget* parent)
    : QDialog(parent), controller_(production) {
    setWindowTitle(QStringLiteral("Select Daily Reports"));
    setObjectName(QStringLiteral("selectDailyReportsWindow"));
    auto* grid = new QGridLayout;
    int index = 0;
    for (const DailyReportItem& item : controller_.items()) {
        auto* box = new QCheckBox(item.label, this);
        box->setObjectName(item.name);
        box->setChecked(controller_.isChecked(item.name));
        // The name is captured by value, so each box reports its own item.
        connect(box, &QCheckBox::toggled, this, [this, name = item.name](bool on) { controller_.setChecked(name, on); });
        grid->addWidget(box, index % kRowsPerColumn, index / kRowsPerColumn);
        boxes_.insert(item.name, box);
        ++index;
    }
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* all = buttons->addButton(QStringLiteral("Select All"), QDialogButtonBox::ResetRole);
    QPushButton* none = buttons->addButton(QStringLiteral("Select None"), QDialogButtonBox::ResetRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    QPushButton* proceedButton = buttons->addButton(QStringLiteral("Proceed"), QDialogButtonBox::AcceptRole);
    proceedButton->setDefault(true);
    connect(all, &QPushButton::clicked, this, [this] { setAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { setAll(false); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] {
        // The controller is told to cancel before the dialog closes as rejected.
        controller_.cancel();
        reject();
    });
    connect(proceedButton, &QPushButton::clicked, this, &SelectDailyReportsWindow::proceed);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

void SelectDailyReportsWindow::setAll(bool checked) {
    // setChecked emits toggled only for boxes that change, and each such box then reaches the
    // controller through its own connection.
    for (QCheckBox* box : std::as_const(boxes_)) box->setChecked(checked);
}

void SelectDailyReportsWindow::proceed() {
    // The controller stores the choices before accept ends the modal loop.
    controller_.proceed();
    accept();
}

}  // namespace kestrix
