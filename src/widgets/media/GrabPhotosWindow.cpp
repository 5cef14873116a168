/*
 * Lets the user pick image files, asks a GrabPhotosWindowController to match each one to a take of
 * the strip board day, and lists the results with an action per row. Grab sends every row marked
 * rep or photo to the controller in two batches, then removes those rows and leaves only the
 * discarded ones. The Grab button is enabled only while the table has rows.
 */
#include "media/GrabPhotosWindow.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/AppController.h"
#include "photos/GrabPhotosWindowController.h"
#include "ui/WindowMemory.h"

namespace kestrix {

namespace {

// Column indices 0–4 follow the order of the header labels set below, and the last column holds
// the action combo box.
enum Column { FileColumn, TakenColumn, SlateColumn, TakeColumn, ActionColumn };
// These strings are both the combo box entries and the values grabPhotos compares against, so
// renaming one changes both what is shown and what is grabbed.
const QString kRep = QStringLiteral("rep");
const QString kPhoto = QStringLiteral("photo");
const QString kDiscard = QStringLiteral("discard");

}  // namespace

GrabPhotosWindow::GrabPhotosWindow(Production& production, AppController& app, const QString& stripBoardDayUUID,
                                   const QString& dayTitle, QWidget* parent)
    : QWidget(parent, Qt::Window),
      controller_(std::make_unique<GrabPhotosWindowController>(production, app.ui(), app.notifications(),
                                                               stripBoardDayUUID)) {
    setObjectName(QStringLiteral("GrabPhotosWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Grab Photos: %1").arg(dayTitle));
    auto* layout = new QVBoxLayout(this);
    // The matching window in the hint comes from the controller's kMostSecondsAway constant.
    hint_ = new QLabel(QStringLiteral("Photos are matched to the take they were taken during (or within %1 seconds of), "
                                      "by the time in the picture or else the file's time.")
                           .arg(GrabPhotosWindowController::kMostSecondsAway),
                       this);
    hint_->setWordWrap(true);
    layout->addWidget(hint_);
    table_ = new QTableWidget(0, 5, this);
    table_->setObjectName(QStringLiteral("grabbedPhotos"));
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("File"), QStringLiteral("Taken"), QStringLiteral("Slate"), QStringLiteral("Take"), QString()});
    table_->horizontalHeader()->setSectionResizeMode(FileColumn, QHeaderView::Stretch);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(table_, 1);
    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(QStringLiteral("Add Files…"), this);
    auto* clear = new QPushButton(QStringLiteral("Clear"), this);
    grab_ = new QPushButton(QStringLiteral("Grab"), this);
    grab_->setDefault(true);
    buttons->addWidget(add);
    buttons->addWidget(clear);
    buttons->addStretch(1);
    buttons->addWidget(grab_);
    layout->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, &GrabPhotosWindow::chooseFiles);
    connect(clear, &QPushButton::clicked, this, [this] {
        // Clear removes every row without grabbing anything.
        table_->setRowCount(0);
        refreshButtons();
    });
    connect(grab_, &QPushButton::clicked, this, &GrabPhotosWindow::grabPhotos);
    refreshButtons();
    WindowMemory::keepGeometry(*this, app.defaults(), QSize(760, 460));
}

GrabPhotosWindow::~GrabPhotosWindow() = default;

void GrabPhotosWindow::chooseFiles() {
    const QStringList paths = QFileDialog::getOpenFileNames(
        this, QStringLiteral("Grab Photos"), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        QStringLiteral("Pictures (*.jpg *.jpeg *.png *.tif *.tiff *.heic);;All Files (*)"));
    // Cancelling the file dialog yields an empty list; rows are added only for what match returns.
    addFiles(paths);
}

void GrabPhotosWindow::addFiles(const QStringList& paths) {
    // New rows are appended after any rows already listed, not put in their place.
    for (const GrabbedPhoto& photo : controller_->match(paths)) {
        const int row = table_->rowCount();
        table_->insertRow(row);
        auto* file = new QTableWidgetItem(QFileInfo(photo.path).fileName());
        // The full path is kept in the item's user data for grabbing, while the cell shows only
        // the file name.
        file->setData(Qt::UserRole, photo.path);
        file->setToolTip(photo.path);
        table_->setItem(row, FileColumn, file);
        table_->setItem(row, TakenColumn,
                        new QTableWidgetItem(photo.taken.isValid() ? photo.taken.toString(QStringLiteral("HH:mm:ss"))
                                                                   : QStringLiteral("unknown")));
        // A photo counts as matched only when it carries a take UUID. An unmatched row shows "no
        // take", no take number, and a disabled combo offering only discard.
        const bool matched = !photo.takeUUID.isEmpty();
        table_->setItem(row, SlateColumn, new QTableWidgetItem(matched ? photo.slate : QStringLiteral("no take")));
        table_->setItem(row, TakeColumn, new QTableWidgetItem(matched ? QString::number(photo.takeNumber) : QString()));
        auto* action = new QComboBox(table_);
        if (matched) action->addItems({kRep, kPhoto, kDiscard});
        else action->addItem(kDiscard);
        // Matched photos default to photo rather than rep.
        action->setCurrentText(matched ? kPhoto : kDiscard);
        action->setEnabled(matched);
        table_->setCellWidget(row, ActionColumn, action);
    }
    table_->resizeColumnToContents(TakenColumn);
    refreshButtons();
}

void GrabPhotosWindow::grabPhotos() {
    QStringList representative;
    QStringList photos;
    for (int row = 0; row < table_->rowCount(); ++row) {
        // Every row has a file item and a combo in the action column because addFiles sets both
        // for each row it adds, so the cast and lookup hold.
        const QString path = table_->item(row, FileColumn)->data(Qt::UserRole).toString();
        const QString action = static_cast<QComboBox*>(table_->cellWidget(row, ActionColumn))->currentText();
        if (action == kRep) representative << path;
        if (action == kPhoto) photos << path;
    }
    // Representative photos and plain photos are grabbed in separate calls, told apart by the bool
    // flag.
    if (!representative.isEmpty()) controller_->grab(representative, true);
    if (!photos.isEmpty()) controller_->grab(photos, false);
    // Rows are removed from the bottom up so removing one does not shift the rows still to be
    // visited. For rows marked rep, discard and photo, the two grab calls get the first and third
    // paths, and only the discard row is left.
    for (int row = table_->rowCount() - 1; row >= 0; --row)
        if (static_cast<QComboBox*>(table_->cellWidget(row, ActionColumn))->currentText() != kDiscard) table_->removeRow(row);
    refreshButtons();
}

// Grab stays enabled even when every row is set to discard.
void GrabPhotosWindow::refreshButtons() { grab_->setEnabled(table_->rowCount() > 0); }

}  // namespace kestrix
