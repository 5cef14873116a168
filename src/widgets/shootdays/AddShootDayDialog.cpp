/*
 * A dialog that chooses a unit, one of its blocks and a date for a shoot day, then hands that
 * placement to AddShootDayController::save. The block list is rebuilt from the controller whenever
 * the unit changes. It always ends with a "New Block…" entry that creates a block on the spot,
 * asking for a date first if none is set. The date lives in date_ and is shown read-only, so it
 * changes only through setDate or the calendar picker. save keeps the controller's result for
 * result() and closes the dialog or keeps it open according to the outcome.
 */
#include "shootdays/AddShootDayDialog.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kestrix {

namespace {

// The block entry that makes a new block for the unit.
const QString kNewBlock = QStringLiteral("#new");

}  // namespace

AddShootDayDialog::AddShootDayDialog(AddShootDayController& controller, QWidget* parent)
    : QDialog(parent), controller_(controller) {
    setWindowTitle(controller_.windowTitle());
    unit_ = new QComboBox(this);
    unit_->setObjectName(QStringLiteral("cmbUnit"));
    block_ = new QComboBox(this);
    block_->setObjectName(QStringLiteral("cmbBlock"));
    dateField_ = new QLineEdit(this);
    dateField_->setObjectName(QStringLiteral("tfDate"));
    dateField_->setReadOnly(true);
    auto* pick = new QPushButton(QStringLiteral("Select Date\u2026"), this);
    connect(pick, &QPushButton::clicked, this, &AddShootDayDialog::selectDate);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(dateField_, 1);
    dateRow->addWidget(pick);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Unit:"), unit_);
    form->addRow(QStringLiteral("Block:"), block_);
    form->addRow(QStringLiteral("Date:"), dateRow);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &AddShootDayDialog::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    const ShootDayPlacement initial = controller_.initialPlacement();
    fillUnits();
    // findData returns -1 for an unknown unit UUID, and std::max turns that into the first unit.
    unit_->setCurrentIndex(std::max(0, unit_->findData(initial.unitUUID)));
    fillBlocks(initial.stripBoardUUID);
    setDate(initial.date);
    // These are connected only after the initial fill, so the initial block chosen above is not
    // replaced by fillBlocks({}).
    connect(unit_, &QComboBox::currentIndexChanged, this, [this] { fillBlocks({}); });
    connect(block_, &QComboBox::activated, this, &AddShootDayDialog::blockChosen);
}

void AddShootDayDialog::fillUnits() {
    const QSignalBlocker blocker(unit_);
    for (const Record& unit : controller_.units()) unit_->addItem(unit.text(QStringLiteral("title")), unit.uuid());
}

// The unit's blocks come from the controller and are followed by the "New Block…" entry, so the
// list is never empty. A UUID that is not in the list selects index 0: the unit's first block, or
// "New Block…" when the unit has no blocks.
void AddShootDayDialog::fillBlocks(const QString& selectedBlockUUID) {
    const QSignalBlocker blocker(block_);
    block_->clear();
    for (const Record& block : controller_.blocksForUnit(unit_->currentData().toString()))
        block_->addItem(block.text(QStringLiteral("title")), block.uuid());
    block_->addItem(QStringLiteral("New Block\u2026"), kNewBlock);
    block_->setCurrentIndex(std::max(0, block_->findData(selectedBlockUUID)));
}

void AddShootDayDialog::blockChosen(int index) {
    // Only the "New Block…" entry does anything here; choosing an existing block just leaves it
    // selected.
    if (block_->itemData(index).toString() != kNewBlock) return;
    // A new block needs a date. If the user cancels the calendar, the list is rebuilt with index 0
    // selected, so "New Block…" stays chosen only when the unit has no blocks.
    if (!date_.isValid() && !selectDate()) {
        fillBlocks({});
        return;
    }
    // The new block is made for the current unit and dated date_, then selected in the rebuilt
    // list.
    const Record created = controller_.addBlock(unit_->currentData().toString(), date_);
    fillBlocks(created.uuid());
}

void AddShootDayDialog::setDate(const QDate& date) {
    date_ = date;
    dateField_->setText(date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString());
}

bool AddShootDayDialog::selectDate() {
    QDialog picker(this);
    picker.setWindowTitle(QStringLiteral("Date"));
    auto* calendar = new QCalendarWidget(&picker);
    // The calendar opens on the dialog's date, or on today when no date is set. Activating a day,
    // by double-click or Enter, accepts like OK.
    calendar->setSelectedDate(date_.isValid() ? date_ : QDate::currentDate());
    connect(calendar, &QCalendarWidget::activated, &picker, &QDialog::accept);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &picker);
    connect(buttons, &QDialogButtonBox::accepted, &picker, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &picker, &QDialog::reject);
    auto* layout = new QVBoxLayout(&picker);
    layout->addWidget(calendar);
    layout->addWidget(buttons);
    // On cancel, date_ is left unchanged.
    if (picker.exec() != QDialog::Accepted) return false;
    setDate(calendar->selectedDate());
    return true;
}

ShootDayPlacement AddShootDayDialog::placement() const {
    const QString block = block_->currentData().toString();
    // The "New Block…" entry is passed as an empty block UUID.
    return {date_, unit_->currentData().toString(), block == kNewBlock ? QString() : block};
}

void AddShootDayDialog::save() {
    result_ = controller_.save(placement());
    switch (result_.outcome) {
        case AddShootDayController::Outcome::Added:
        case AddShootDayController::Outcome::Moved:
            accept();
            break;
        case AddShootDayController::Outcome::Cancelled:
            reject();
            break;
        case AddShootDayController::Outcome::DateMissing:
            // The dialog stays open after the calendar, so the user has to press Save again.
            selectDate();
            break;
        // A refused save keeps the dialog open with the user's choices as they were.
        case AddShootDayController::Outcome::Refused:
            break;
    }
}

}  // namespace kestrix
