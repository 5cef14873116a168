/*
 * Builds a dialog around a SceneCreditController. It has a four-column table of the scene's credit
 * history, a Delete Credit button, and a row for adding a credit by day, eighths and seconds.
 * Every add, delete or fully-credited change goes through the controller and is followed by
 * reloadHistory, which rebuilds the table from creditHistory(). Each row keeps its credit's UUID
 * in the UserRole data of the first cell, and the delete and check handlers read it back from
 * there.
 */
#include "shootdays/SceneCreditDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "shootdays/SceneCreditController.h"

namespace kestrix {

namespace {

// Must match where "Complete" sits in the header labels set in the constructor.
constexpr int kFullyCreditedColumn = 3;

}  // namespace

SceneCreditDialog::SceneCreditDialog(SceneCreditController& controller, QWidget* parent)
    : QDialog(parent), controller_(controller) {
    setWindowTitle(controller_.windowTitle());
    history_ = new QTableWidget(0, 4, this);
    history_->setObjectName(QStringLiteral("creditHistory"));
    history_->setHorizontalHeaderLabels({QStringLiteral("Shoot Day"), QStringLiteral("Eighths"),
                                         QStringLiteral("Seconds"), QStringLiteral("Complete")});
    history_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    history_->setSelectionBehavior(QAbstractItemView::SelectRows);
    history_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Edit triggers are off, but the Complete cell is user-checkable, so ticking it still emits
    // cellChanged.
    connect(history_, &QTableWidget::cellChanged, this, &SceneCreditDialog::historyItemChanged);

    auto* remove = new QPushButton(QStringLiteral("Delete Credit"), this);
    remove->setObjectName(QStringLiteral("deleteCredit"));
    connect(remove, &QPushButton::clicked, this, &SceneCreditDialog::deleteSelectedCredit);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close's rejected signal is routed to accept, so exec() returns Accepted when the dialog is
    // closed this way.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(history_);
    layout->addWidget(remove, 0, Qt::AlignLeft);
    layout->addWidget(createAddRow());
    layout->addWidget(close);
    reloadHistory();
    resize(520, 360);
}

QWidget* SceneCreditDialog::createAddRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    day_ = new QComboBox(row);
    // A blank first entry with empty data. If the default day is not in the list, findData gives
    // -1, std::max turns that into 0, and this blank entry is selected, so addCredit gets an empty
    // day UUID.
    day_->addItem(QString(), QString());
    for (const SceneCreditController::DayChoice& choice : controller_.dayChoices())
        day_->addItem(choice.title, choice.stripBoardDayUUID);
    day_->setCurrentIndex(std::max(0, day_->findData(controller_.defaultStripBoardDayUUID())));
    eighths_ = new QLineEdit(row);
    eighths_->setPlaceholderText(QStringLiteral("Eighths"));
    seconds_ = new QLineEdit(row);
    seconds_->setPlaceholderText(QStringLiteral("Seconds"));
    auto* add = new QPushButton(QStringLiteral("Add Credit"), row);
    add->setObjectName(QStringLiteral("addCredit"));
    connect(add, &QPushButton::clicked, this, &SceneCreditDialog::addCredit);
    layout->addWidget(day_, 1);
    layout->addWidget(eighths_);
    layout->addWidget(seconds_);
    layout->addWidget(add);
    return row;
}

void SceneCreditDialog::reloadHistory() {
    // Keeps setItem and setCheckState from emitting cellChanged. Without it, every rebuilt check
    // cell would call historyItemChanged and write back to the controller.
    const QSignalBlocker blocker(history_);
    const QList<SceneCreditController::CreditRow> credits = controller_.creditHistory();
    // Grows or shrinks the table to the list's size. setItem then replaces the items in each kept
    // row.
    history_->setRowCount(int(credits.size()));
    for (int row = 0; row < credits.size(); ++row) {
        const SceneCreditController::CreditRow& credit = credits[row];
        auto* day = new QTableWidgetItem(credit.day);
        day->setData(Qt::UserRole, credit.sceneCreditedUUID);
        history_->setItem(row, 0, day);
        history_->setItem(row, 1, new QTableWidgetItem(QString::number(credit.eighths)));
        history_->setItem(row, 2, new QTableWidgetItem(QString::number(credit.seconds)));
        auto* complete = new QTableWidgetItem;
        // Only enabled and checkable: the cell can be ticked but not selected or edited as text.
        complete->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        complete->setCheckState(credit.fullyCredited ? Qt::Checked : Qt::Unchecked);
        history_->setItem(row, kFullyCreditedColumn, complete);
    }
}

void SceneCreditDialog::historyItemChanged(int row, int column) {
    // Only a toggle of the Complete box is acted on.
    if (column != kFullyCreditedColumn) return;
    const QString uuid = history_->item(row, 0)->data(Qt::UserRole).toString();
    controller_.setFullyCredited(uuid, history_->item(row, column)->checkState() == Qt::Checked);
    // Ticking one box clears the others: redrawn once the table is done with the click.
    QMetaObject::invokeMethod(this, &SceneCreditDialog::reloadHistory, Qt::QueuedConnection);
}

void SceneCreditDialog::addCredit() {
    // The fields are passed as raw text for the controller to check. If it returns false, the
    // fields keep what was typed so it can be corrected.
    if (!controller_.addCredit(day_->currentData().toString(), eighths_->text(), seconds_->text())) return;
    eighths_->clear();
    seconds_->clear();
    reloadHistory();
}

void SceneCreditDialog::deleteSelectedCredit() {
    const int row = history_->currentRow();
    // currentRow() is -1 when the table has no current row.
    if (row < 0) return;
    controller_.deleteCredit(history_->item(row, 0)->data(Qt::UserRole).toString());
    reloadHistory();
}

}  // namespace kestrix
