/*
 * Shows the camera rolls held by CameraReloadWindowController in two tables and passes the user's
 * edits and button presses back to it. The controller's rollsChanged signal drives showRolls,
 * which rebuilds the roll table, the current-roll table and the camera combo box from fresh
 * controller data. The delete and rename handlers look rows up again in controller_->cameraRolls()
 * by index, so they depend on the table rows keeping that list's order. The filling_ flag is
 * raised while showRolls writes cells, so the cellChanged signals it causes are not taken as user
 * renames.
 */
#include "shots/CameraReloadWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "shots/rolls/CameraReloadWindowController.h"

namespace kestrix {

namespace {

// Builds a cell the user cannot edit by clearing only the editable flag; every roll-table column
// uses it except the roll number, which stays editable for rollNumberEdited.
QTableWidgetItem* readOnly(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

}  // namespace

// Takes ownership of the controller, builds the widgets, wires them to controller calls and ends
// with showRolls so the window opens filled; rollsChanged is connected before that first fill, so
// later controller changes redraw it.
CameraReloadWindow::CameraReloadWindow(std::unique_ptr<CameraReloadWindowController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("cameraReloadWindow"));
    setWindowTitle(QStringLiteral("Camera Rolls"));
    // Five columns, matching the five cells showRolls writes per roll; rows are created only by
    // showRolls.
    rolls_ = new QTableWidget(0, 5, this);
    rolls_->setObjectName(QStringLiteral("cameraRolls"));
    rolls_->setHorizontalHeaderLabels(
        {QStringLiteral("Roll"), QStringLiteral("Camera"), QStringLiteral("Stock"), QStringLiteral("Processing"),
         QStringLiteral("Clips")});
    rolls_->verticalHeader()->hide();
    rolls_->setSelectionBehavior(QAbstractItemView::SelectRows);
    current_ = new QTableWidget(0, 2, this);
    current_->setObjectName(QStringLiteral("currentRolls"));
    current_->setHorizontalHeaderLabels({QStringLiteral("Camera"), QStringLiteral("Current Roll")});
    current_->verticalHeader()->hide();
    current_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The current-roll table is read-only; it serves only to pick a camera for Reload Camera.
    current_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    camera_ = new QComboBox(this);
    number_ = new QLineEdit(this);
    number_->setObjectName(QStringLiteral("newRollNumber"));
    number_->setPlaceholderText(QStringLiteral("Roll number"));
    soundRoll_ = new QLineEdit(this);
    soundRoll_->setObjectName(QStringLiteral("soundRoll"));

    auto* add = new QPushButton(QStringLiteral("Add Roll"), this);
    auto* remove = new QPushButton(QStringLiteral("Delete Roll"), this);
    auto* reload = new QPushButton(QStringLiteral("Reload Camera"), this);
    auto* reloadSound = new QPushButton(QStringLiteral("Reload Sound"), this);
    connect(add, &QPushButton::clicked, this, [this] {
        // The combo box's item data is the camera type UUID stored in showRolls, not the shown
        // title; the number field is cleared only when the controller accepts the roll, so a
        // refused number stays for correction.
        if (controller_->addCameraRoll(camera_->currentData().toString(), number_->text())) number_->clear();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        // currentRow is -1 with no selection, which the range check turns into a no-op; row 2
        // deletes the third roll of a freshly fetched list, which must match the table's order.
        const int row = rolls_->currentRow();
        const auto all = controller_->cameraRolls();
        if (row >= 0 && row < all.size()) controller_->deleteCameraRoll(all[row].cameraRollUUID);
    });
    connect(reload, &QPushButton::clicked, this, [this] { controller_->reloadCameraRoll(selectedCurrentCameraType()); });
    connect(reloadSound, &QPushButton::clicked, this, [this] { controller_->reloadSoundRoll(); });
    connect(soundRoll_, &QLineEdit::editingFinished, this, [this] {
        // The trimmed, upper-cased text is compared with the stored sound roll, so typing ' s12 '
        // when 'S12' is stored makes no call; otherwise the raw text is passed on.
        if (soundRoll_->text().trimmed().toUpper() != controller_->lastSoundRoll())
            controller_->setSoundRoll(soundRoll_->text());
    });
    // Fires for every cell change, including the ones showRolls makes; rollNumberEdited filters
    // those out.
    connect(rolls_, &QTableWidget::cellChanged, this, &CameraReloadWindow::rollNumberEdited);
    connect(controller_.get(), &CameraReloadWindowController::rollsChanged, this, &CameraReloadWindow::showRolls);

    auto* layout = new QGridLayout(this);
    layout->addWidget(rolls_, 0, 0, 1, 4);
    layout->addWidget(camera_, 1, 0);
    layout->addWidget(number_, 1, 1);
    layout->addWidget(add, 1, 2);
    layout->addWidget(remove, 1, 3);
    layout->addWidget(current_, 2, 0, 1, 3);
    layout->addWidget(reload, 2, 3, Qt::AlignTop);
    layout->addWidget(new QLabel(QStringLiteral("Sound roll"), this), 3, 0);
    layout->addWidget(soundRoll_, 3, 1);
    layout->addWidget(reloadSound, 3, 2);
    showRolls();
}

CameraReloadWindow::~CameraReloadWindow() = default;

void CameraReloadWindow::showRolls() {
    // Raised for the whole rebuild so the cellChanged signals from setItem are ignored; it must be
    // cleared at the end or later user edits would be dropped.
    filling_ = true;
    const auto all = controller_->cameraRolls();
    rolls_->setRowCount(int(all.size()));
    for (int row = 0; row < all.size(); ++row) {
        rolls_->setItem(row, 0, new QTableWidgetItem(all[row].rollNumber));
        rolls_->setItem(row, 1, readOnly(all[row].cameraType));
        rolls_->setItem(row, 2, readOnly(all[row].stock));
        rolls_->setItem(row, 3, readOnly(all[row].processing));
        rolls_->setItem(row, 4, readOnly(QString::number(all[row].clips)));
    }
    const auto current = controller_->currentRolls();
    // The chosen camera's UUID is saved before clear() empties the combo box and is restored after
    // refilling.
    const QString chosenCamera = camera_->currentData().toString();
    camera_->clear();
    current_->setRowCount(int(current.size()));
    for (int row = 0; row < current.size(); ++row) {
        current_->setItem(row, 0, new QTableWidgetItem(current[row].cameraType));
        // The camera type UUID is stored on the first cell under Qt::UserRole, where
        // selectedCurrentCameraType reads it.
        current_->item(row, 0)->setData(Qt::UserRole, current[row].cameraTypeUUID);
        current_->setItem(row, 1, new QTableWidgetItem(current[row].rollNumber));
        camera_->addItem(current[row].cameraType, current[row].cameraTypeUUID);
    }
    // findData returns -1 when the saved camera is gone or nothing was chosen, and max turns that
    // into the first entry.
    camera_->setCurrentIndex(std::max(0, camera_->findData(chosenCamera)));
    // The sound roll field is overwritten with the controller's value on every refresh, replacing
    // any typing that was not finished.
    soundRoll_->setText(controller_->lastSoundRoll());
    filling_ = false;
}

// Only column 0, the roll number, is editable, and edits made during showRolls are ignored; if the
// controller refuses the rename, showRolls redraws so the cell shows the stored number again.
void CameraReloadWindow::rollNumberEdited(int row, int column) {
    if (filling_ || column != 0) return;
    const auto all = controller_->cameraRolls();
    if (row < 0 || row >= all.size()) return;
    if (!controller_->renameCameraRoll(all[row].cameraRollUUID, rolls_->item(row, 0)->text())) showRolls();
}

// Prefers the camera of the row picked in the current-roll table; with no row picked or an empty
// cell, falls back to the camera chosen in the combo box.
QString CameraReloadWindow::selectedCurrentCameraType() const {
    const int row = current_->currentRow();
    if (row < 0 || !current_->item(row, 0)) return camera_->currentData().toString();
    return current_->item(row, 0)->data(Qt::UserRole).toString();
}

}  // namespace kestrix
