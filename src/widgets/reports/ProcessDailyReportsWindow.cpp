/*
 * Owns a ProcessDailyReportsWindowController built from the constructor's arguments, shows the
 * shoot day and reports folder it gives, and lists its report groups with check boxes. Checking or
 * unchecking a group is written straight into the controller. Proceed stays enabled only while the
 * controller reports at least one group checked. Proceed runs the controller's work synchronously
 * and then accepts the dialog.
 */
#include "reports/ProcessDailyReportsWindow.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrix {

ProcessDailyReportsWindow::ProcessDailyReportsWindow(Production& production, UserInterface& ui, const MailHandoff& mail,
                                                     const QString& stripBoardDayUUID, const QString& baseFolder,
                                                     int timecodeType, QWidget* parent)
    : QDialog(parent), controller_(production, ui, mail, stripBoardDayUUID, baseFolder, timecodeType) {
    setWindowTitle(QStringLiteral("Process Daily Reports"));
    setObjectName(QStringLiteral("processDailyReportsWindow"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Shoot Day: %1").arg(controller_.reportShootDay()), this));
    auto* folder = new QLabel(QStringLiteral("Folder: %1").arg(controller_.reportsPath()), this);
    // The folder path can be selected with the mouse for copying.
    folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(folder);
    groups_ = new QListWidget(this);
    groups_->setObjectName(QStringLiteral("reportGroups"));
    for (const auto& row : controller_.groups()) {
        auto* item = new QListWidgetItem(row.title, groups_);
        item->setData(Qt::UserRole, row.uuid);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(row.checked ? Qt::Checked : Qt::Unchecked);
    }
    layout->addWidget(groups_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton* proceedButton = buttons->addButton(QStringLiteral("Proceed"), QDialogButtonBox::AcceptRole);
    proceedButton->setObjectName(QStringLiteral("proceed"));
    proceedButton->setDefault(true);
    proceedButton->setEnabled(controller_.anyChecked());
    // Connected after the list is filled, so setting the initial check states does not call
    // setChecked().
    connect(groups_, &QListWidget::itemChanged, this, [this, proceedButton](QListWidgetItem* item) {
        controller_.setChecked(item->data(Qt::UserRole).toString(), item->checkState() == Qt::Checked);
        proceedButton->setEnabled(controller_.anyChecked());
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(proceedButton, &QPushButton::clicked, this, &ProcessDailyReportsWindow::proceed);
    layout->addWidget(buttons);
    resize(460, 360);
}

void ProcessDailyReportsWindow::proceed() {
    // The wait cursor covers the synchronous controller_.proceed() and is restored before accept()
    // closes the dialog.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    controller_.proceed();
    QGuiApplication::restoreOverrideCursor();
    accept();
}

}  // namespace kestrix
