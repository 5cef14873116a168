/*
 * Shows a strip of photo thumbnails from a RepPhotosWindowController, with either the selected
 * photo large or two photos side by side, and passes the buttons and check boxes on to the
 * controller. The controller holds the selection, the photo list, night mode and the images, and
 * the window mirrors them. reload() rebuilds the strip from the controller at start, on Show All,
 * and whenever the RepPhotosChanged notification is posted. Compare mode swaps the single picture
 * for compareView_, and leftUUID_ and rightUUID_ hold the pair until endCompare() brings back the
 * single view.
 */
#include "media/RepPhotosWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "MediaNotificationNames.h"
#include "app/AppController.h"
#include "media/DrawingWindow.h"
#include "photos/RepPhotosWindowController.h"
#include "ui/NotificationCenter.h"
#include "ui/WindowMemory.h"

namespace kestrix {

namespace {

// Icon size for strip thumbnails; the strip's fixed height is this height plus 44 pixels.
const QSize kThumbnail(96, 72);

QLabel* pictureLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumSize(240, 180);
    // The Ignored size policy stops the pixmap's size from driving the layout, so the label can
    // shrink below the picture it holds; showScaled() rescales to whatever size the label gets.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return label;
}

void showScaled(QLabel* label, const QImage& picture) {
    if (picture.isNull()) {
        label->setPixmap({});
        label->setText(QStringLiteral("No photo"));
        return;
    }
    // The pixmap is scaled to the label's size at the moment of the call, so it has to be redone
    // after each resize, as resizeEvent() does.
    label->setPixmap(QPixmap::fromImage(picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

}  // namespace

RepPhotosWindow::RepPhotosWindow(std::unique_ptr<RepPhotosWindowController> controller, AppController& app,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window), controller_(std::move(controller)), app_(app) {
    setObjectName(QStringLiteral("RepPhotosWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(controller_->windowTitle());
    auto* layout = new QVBoxLayout(this);
    picture_ = pictureLabel(this);
    picture_->setObjectName(QStringLiteral("picture"));
    picture_->setMinimumSize(480, 320);
    layout->addWidget(picture_, 1);
    compareView_ = new QWidget(this);
    compareView_->setObjectName(QStringLiteral("compareView"));
    auto* sides = new QGridLayout(compareView_);
    sides->setContentsMargins(0, 0, 0, 0);
    leftPicture_ = pictureLabel(compareView_);
    rightPicture_ = pictureLabel(compareView_);
    leftCaption_ = new QLabel(compareView_);
    rightCaption_ = new QLabel(compareView_);
    // Pictures sit on their captions, whatever their shape.
    for (QLabel* side : {leftPicture_, rightPicture_}) side->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    for (QLabel* caption : {leftCaption_, rightCaption_}) caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    sides->addWidget(leftPicture_, 0, 0);
    sides->addWidget(rightPicture_, 0, 1);
    sides->addWidget(leftCaption_, 1, 0);
    sides->addWidget(rightCaption_, 1, 1);
    // Row 0 takes all spare height, so the captions keep only their text height.
    sides->setRowStretch(0, 1);
    compareView_->hide();
    layout->addWidget(compareView_, 1);
    listTitle_ = new QLabel(this);
    listTitle_->setObjectName(QStringLiteral("listTitle"));
    layout->addWidget(listTitle_);
    strip_ = new QListWidget(this);
    strip_->setObjectName(QStringLiteral("photos"));
    strip_->setViewMode(QListView::IconMode);
    strip_->setFlow(QListView::LeftToRight);
    strip_->setWrapping(false);
    strip_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    strip_->setIconSize(kThumbnail);
    strip_->setFixedHeight(kThumbnail.height() + 44);
    layout->addWidget(strip_);
    auto* row = new QHBoxLayout;
    showAll_ = new QCheckBox(QStringLiteral("Show All Photos"), this);
    night_ = new QCheckBox(QStringLiteral("Night Mode"), this);
    auto* mark = new QPushButton(QStringLiteral("Representative"), this);
    auto* remove = new QPushButton(QStringLiteral("Remove"), this);
    auto* discard = new QPushButton(QStringLiteral("Delete"), this);
    auto* saveNight = new QPushButton(QStringLiteral("Save Night Mode"), this);
    compare_ = new QPushButton(QStringLiteral("Compare"), this);
    compare_->setObjectName(QStringLiteral("compare"));
    compare_->setCheckable(true);
    compare_->setToolTip(QStringLiteral("Select two photos (or one and its neighbour is taken) to see them side by side"));
    auto* draw = new QPushButton(QStringLiteral("Draw…"), this);
    for (QWidget* widget : std::initializer_list<QWidget*>{showAll_, night_, mark, remove, discard, saveNight})
        row->addWidget(widget);
    row->addStretch();
    row->addWidget(compare_);
    row->addWidget(draw);
    layout->addLayout(row);

    // Show All changes which photos the controller lists, so the strip is rebuilt.
    connect(showAll_, &QCheckBox::toggled, this, [this](bool on) {
        controller_->showAllPhotos(on);
        reload();
    });
    connect(night_, &QCheckBox::toggled, this, [this](bool on) {
        // Night mode changes the images the controller returns, so whichever view is visible is
        // drawn again.
        controller_->setNightMode(on);
        if (!compareView_->isHidden()) showCompared();
        else showSelected();
    });
    // These act on the controller's selected photo and pass an empty UUID when nothing is
    // selected.
    connect(mark, &QPushButton::clicked, this, [this] { controller_->repPhoto(selectedUUID()); });
    connect(remove, &QPushButton::clicked, this, [this] { controller_->removeRepPhoto(selectedUUID()); });
    connect(discard, &QPushButton::clicked, this, [this] { controller_->discardPhoto(selectedUUID()); });
    connect(saveNight, &QPushButton::clicked, this, [this] { controller_->saveAppliedNightMode(); });
    connect(compare_, &QPushButton::toggled, this, [this](bool on) {
        if (!on) return endCompare();
        // If there are too few photos the button is unchecked again; the blocker keeps that
        // uncheck from re-entering this handler and calling endCompare().
        if (!compareSelected()) {
            const QSignalBlocker blocker(compare_);
            compare_->setChecked(false);
        }
    });
    connect(draw, &QPushButton::clicked, this, [this] {
        if (!selectedUUID().isEmpty()) DrawingWindow::open(controller_->production(), app_, selectedUUID(), this);
    });
    connect(strip_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // A null item, as when the strip is emptied, leaves the controller's selection alone;
        // while comparing, moving in the strip does not replace the compared pair.
        if (item) controller_->select(item->data(Qt::UserRole).toString());
        if (compareView_->isHidden()) showSelected();
    });
    connect(&app.notifications(), &NotificationCenter::posted, this, [this](const QString& name) {
        if (name == QLatin1String(notifications::RepPhotosChanged)) reload();
    });
    reload();
    // Window geometry is kept through the app's defaults, with 820×600 passed as the size.
    WindowMemory::keepGeometry(*this, app.defaults(), QSize(820, 600));
}

RepPhotosWindow::~RepPhotosWindow() = default;

// Empty string when the controller has no selected photo.
QString RepPhotosWindow::selectedUUID() const { return controller_->selectedPhotoUUID().value_or(QString()); }

void RepPhotosWindow::reload() {
    // Blocked so that clear() and setCurrentItem() do not fire currentItemChanged and write a
    // selection back into the controller during the rebuild.
    const QSignalBlocker blocker(strip_);
    listTitle_->setText(controller_->listTitle());
    strip_->clear();
    for (const TakePhoto& photo : controller_->photos()) {
        const QImage picture = controller_->displayedPicture(photo.uuid);
        auto* item = new QListWidgetItem(
            QIcon(QPixmap::fromImage(picture.scaled(kThumbnail, Qt::KeepAspectRatio, Qt::SmoothTransformation))),
            photo.representative ? QStringLiteral("★ ") + photo.fileName : photo.fileName, strip_);
        item->setData(Qt::UserRole, photo.uuid);
        if (photo.representative) item->setToolTip(QStringLiteral("Representative for Scene"));
        if (controller_->selectedPhotoUUID() == photo.uuid) strip_->setCurrentItem(item);
    }
    // A rebuild leaves compare mode, since the compared UUIDs may no longer be in the strip.
    if (!compareView_->isHidden()) endCompare();
    showSelected();
}

bool RepPhotosWindow::compareSelected() {
    QStringList chosen;
    // Selected items are collected in strip order, so the left picture is the earlier one; with
    // three or more selected, only the first two are used.
    for (int i = 0; i < strip_->count(); ++i)
        if (strip_->item(i)->isSelected()) chosen << strip_->item(i)->data(Qt::UserRole).toString();
    if (chosen.size() < 2) {
        const int at = strip_->currentRow();
        // With no current row or only one photo there is nothing to compare.
        if (at < 0 || strip_->count() < 2) return false;
        // The current row is paired with the next one, or with the previous one at the end: with 5
        // photos and current row 4, other is 3 and the pair is rows 3 and 4; from row 1 it is rows
        // 1 and 2.
        const int other = at + 1 < strip_->count() ? at + 1 : at - 1;
        chosen = {strip_->item(std::min(at, other))->data(Qt::UserRole).toString(),
                  strip_->item(std::max(at, other))->data(Qt::UserRole).toString()};
    }
    leftUUID_ = chosen[0];
    rightUUID_ = chosen[1];
    picture_->hide();
    compareView_->show();
    // Keeps the button in step when compare is started by a caller rather than by the button.
    compare_->setChecked(true);
    setWindowTitle(controller_->compareTitle(leftUUID_, rightUUID_));
    showCompared();
    return true;
}

void RepPhotosWindow::endCompare() {
    compareView_->hide();
    picture_->show();
    compare_->setChecked(false);
    setWindowTitle(controller_->windowTitle());
    showSelected();
}

void RepPhotosWindow::showCompared() {
    const auto [left, right] = controller_->compare(leftUUID_, rightUUID_);
    showScaled(leftPicture_, left);
    showScaled(rightPicture_, right);
    // Each caption is the controller's slate and take text for its photo.
    leftCaption_->setText(controller_->slateAndTake(leftUUID_));
    rightCaption_->setText(controller_->slateAndTake(rightUUID_));
}

void RepPhotosWindow::showSelected() {
    const QString uuid = selectedUUID();
    // With no selection the label shows the "No photo" text.
    showScaled(picture_, uuid.isEmpty() ? QImage() : controller_->displayedPicture(uuid));
}

void RepPhotosWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Pixmaps are scaled when set, so a resize rescales whichever view is visible.
    if (!compareView_->isHidden()) showCompared();
    else showSelected();
}

}  // namespace kestrix
