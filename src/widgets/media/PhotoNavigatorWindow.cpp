/*
 * Builds the photo navigator window and keeps it in step with PhotoNavigatorWindowController,
 * which holds the selected slate, take and photo. reload rebuilds the slate and take tree and
 * calls showTake, which rebuilds the thumbnail strip of the selected take and calls showPhoto,
 * which draws the selected photo scaled to the picture label. Clicks in the tree or strip go to
 * the controller first and the views then redraw from it. A RepPhotosChanged notification
 * refreshes the controller and reloads. The window deletes itself when closed.
 */
#include "media/PhotoNavigatorWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "MediaNotificationNames.h"
#include "app/AppController.h"
#include "media/DrawingWindow.h"
#include "media/RepPhotosWindow.h"
#include "photos/PhotoNavigatorWindowController.h"
#include "photos/RepPhotosWindowController.h"
#include "ui/NotificationCenter.h"
#include "ui/WindowMemory.h"

namespace kestrix {

namespace {

// Tree and strip items both keep their uuid under kUuidRole; only take rows carry kIsTakeRole, so
// on a slate row it reads as false.
constexpr int kUuidRole = Qt::UserRole;
constexpr int kIsTakeRole = Qt::UserRole + 1;
const QSize kThumbnail(96, 72);

}  // namespace

PhotoNavigatorWindow::PhotoNavigatorWindow(Production& production, AppController& app, QWidget* parent)
    : QWidget(parent, Qt::Window), production_(production), app_(app),
      controller_(std::make_unique<PhotoNavigatorWindowController>(production)) {
    setObjectName(QStringLiteral("PhotoNavigatorWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Photo Navigator"));

    auto* splitter = new QSplitter(this);
    auto* left = new QWidget(splitter);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    slates_ = new QTreeWidget(left);
    slates_->setObjectName(QStringLiteral("slates"));
    slates_->setHeaderLabels({QStringLiteral("Slate / Take"), QStringLiteral("Day"), QStringLiteral("Photos")});
    slates_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    slates_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    slates_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    slates_->header()->setStretchLastSection(false);
    slates_->setMinimumWidth(280);
    slates_->setRootIsDecorated(true);
    leftLayout->addWidget(slates_, 1);
    total_ = new QLabel(left);
    leftLayout->addWidget(total_);

    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    picture_ = new QLabel(right);
    picture_->setObjectName(QStringLiteral("picture"));
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setMinimumSize(400, 300);
    // With an ignored size policy the pixmap set in showPhoto does not change the label's size
    // hint, so scaling to the label's size cannot make the label grow.
    picture_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    rightLayout->addWidget(picture_, 1);
    strip_ = new QListWidget(right);
    strip_->setObjectName(QStringLiteral("photos"));
    strip_->setViewMode(QListView::IconMode);
    strip_->setFlow(QListView::LeftToRight);
    strip_->setWrapping(false);
    strip_->setIconSize(kThumbnail);
    // Thumbnail height 72 plus 44 gives a strip 116 pixels high.
    strip_->setFixedHeight(kThumbnail.height() + 44);
    rightLayout->addWidget(strip_);
    auto* buttons = new QHBoxLayout;
    previous_ = new QPushButton(QStringLiteral("◀ Previous"), right);
    next_ = new QPushButton(QStringLiteral("Next ▶"), right);
    count_ = new QLabel(right);
    draw_ = new QPushButton(QStringLiteral("Draw…"), right);
    takePhotos_ = new QPushButton(QStringLiteral("Photos of Take…"), right);
    otherSetups_ = new QPushButton(QStringLiteral("Other Setups of Its Scenes…"), right);
    otherSetups_->setObjectName(QStringLiteral("otherSetups"));
    otherSetups_->setToolTip(QStringLiteral("The representative photos of the other setups that cover this take's scenes"));
    buttons->addWidget(previous_);
    buttons->addWidget(next_);
    buttons->addWidget(count_);
    buttons->addStretch(1);
    buttons->addWidget(draw_);
    buttons->addWidget(takePhotos_);
    buttons->addWidget(otherSetups_);
    rightLayout->addLayout(buttons);
    // The right pane takes any extra width; it starts at 640 beside 300 for the tree.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 640});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    connect(slates_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!item) return;
        const QString uuid = item->data(0, kUuidRole).toString();
        // Slate rows select a slate and take rows a take; the strip is then rebuilt for the
        // controller's new selection.
        if (item->data(0, kIsTakeRole).toBool()) controller_->selectTake(uuid);
        else controller_->selectSlate(uuid);
        showTake();
    });
    connect(strip_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (!item) return;
        controller_->selectPhoto(item->data(kUuidRole).toString());
        showPhoto();
    });
    connect(previous_, &QPushButton::clicked, this, [this] {
        // Previous and Next report whether the selection moved; the whole tree is reloaded because
        // the move can land on another take.
        if (controller_->previousPhoto()) reload();
    });
    connect(next_, &QPushButton::clicked, this, [this] {
        if (controller_->nextPhoto()) reload();
    });
    connect(draw_, &QPushButton::clicked, this, [this] {
        // Draw acts only when a photo is selected, opening a drawing window on it with this window
        // as parent.
        if (const auto photo = controller_->selectedPhoto()) DrawingWindow::open(production_, app_, *photo, this);
    });
    connect(takePhotos_, &QPushButton::clicked, this, [this] {
        const auto take = controller_->selectedTake();
        if (!take) return;
        openRepPhotos(RepPhotosWindowController::forTake(production_, app_.ui(), app_.notifications(), *take));
    });
    connect(otherSetups_, &QPushButton::clicked, this, [this] {
        const auto take = controller_->selectedTake();
        if (!take) return;
        openRepPhotos(RepPhotosWindowController::forOtherShotsOfScenesInTake(production_, app_.ui(),
                                                                             app_.notifications(), *take));
    });
    // Every posted notification reaches this lambda; only RepPhotosChanged triggers a refresh.
    connect(&app.notifications(), &NotificationCenter::posted, this, [this](const QString& name) {
        if (name != QLatin1String(notifications::RepPhotosChanged)) return;
        controller_->refresh();
        reload();
    });
    // The first fill comes before geometry is restored, with 960 by 620 as the default size.
    reload();
    WindowMemory::keepGeometry(*this, app.defaults(), QSize(960, 620));
}

PhotoNavigatorWindow::~PhotoNavigatorWindow() = default;

// The controller is taken by value and moved into a heap copy that the new window owns; the window
// is parented to this one.
void PhotoNavigatorWindow::openRepPhotos(RepPhotosWindowController controller) {
    auto* window = new RepPhotosWindow(std::make_unique<RepPhotosWindowController>(std::move(controller)), app_, this);
    window->show();
}

void PhotoNavigatorWindow::reload() {
    // Signals are blocked while rebuilding, because clear and setCurrentItem would otherwise fire
    // currentItemChanged and send each row to selectSlate or selectTake, overwriting the
    // controller's selection.
    const QSignalBlocker blocker(slates_);
    slates_->clear();
    for (const PhotoNavigatorSlate& slate : controller_->slates()) {
        auto* slateItem = new QTreeWidgetItem(slates_, {slate.slates, slate.dayTitle, QString::number(slate.photoCount)});
        // Slate rows store the shot's uuid, which the tree handler passes to selectSlate.
        slateItem->setData(0, kUuidRole, slate.shotUUID);
        for (const PhotoNavigatorTake& take : slate.takes) {
            auto* takeItem = new QTreeWidgetItem(
                slateItem, {QStringLiteral("Take %1").arg(take.takeNumber), QString(), QString::number(take.photoCount)});
            takeItem->setData(0, kUuidRole, take.takeUUID);
            takeItem->setData(0, kIsTakeRole, true);
            // The take matching the controller's selection becomes current and its slate is
            // expanded; with no match no row is current.
            if (controller_->selectedTake() == take.takeUUID) {
                slateItem->setExpanded(true);
                slates_->setCurrentItem(takeItem);
            }
        }
    }
    total_->setText(controller_->totalCountText());
    // Called directly since the blocked signals will not do it.
    showTake();
}

void PhotoNavigatorWindow::showTake() {
    // Blocked for the same reason: setCurrentItem on the strip would otherwise call selectPhoto.
    const QSignalBlocker blocker(strip_);
    strip_->clear();
    for (const TakePhoto& photo : controller_->photos()) {
        const QImage picture = controller_->picture(photo.uuid);
        // Each thumbnail fits 96 by 72 keeping its aspect, so a 1920 by 1080 photo becomes 96 by
        // 54; representative photos get a star before the file name.
        auto* item = new QListWidgetItem(
            QIcon(QPixmap::fromImage(picture.scaled(kThumbnail, Qt::KeepAspectRatio, Qt::SmoothTransformation))),
            photo.representative ? QStringLiteral("★ ") + photo.fileName : photo.fileName, strip_);
        item->setData(kUuidRole, photo.uuid);
        if (controller_->selectedPhoto() == photo.uuid) strip_->setCurrentItem(item);
    }
    // The count text and the take's photos button depend only on whether a take is selected.
    count_->setText(controller_->selectedTake() ? controller_->photoCountText() : QString());
    takePhotos_->setEnabled(controller_->selectedTake().has_value());
    showPhoto();
}

void PhotoNavigatorWindow::showPhoto() {
    const auto photo = controller_->selectedPhoto();
    // No selection and an unreadable file both give a null image, which disables Draw; Previous
    // and Next depend only on there being a selected photo.
    const QImage picture = photo ? controller_->picture(*photo) : QImage();
    draw_->setEnabled(!picture.isNull());
    previous_->setEnabled(photo.has_value());
    next_->setEnabled(photo.has_value());
    if (picture.isNull()) {
        picture_->setPixmap({});
        picture_->setText(QStringLiteral("No photos"));
        return;
    }
    // Scaled to the label's present size, which is why a resize redraws it.
    picture_->setPixmap(QPixmap::fromImage(picture.scaled(picture_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void PhotoNavigatorWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Redraws at the new size after the base class has handled the event.
    showPhoto();
}

}  // namespace kestrix
