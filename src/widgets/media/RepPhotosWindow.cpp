#include "media/RepPhotosWindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "MediaNotificationNames.h"
#include "app/AppController.h"
#include "photos/RepPhotosWindowController.h"
#include "ui/NotificationCenter.h"
#include "ui/WindowMemory.h"

namespace kestrix {

RepPhotosWindow::RepPhotosWindow(std::unique_ptr<RepPhotosWindowController> controller, AppController& app,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("RepPhotosWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(controller_->windowTitle());
    auto* layout = new QVBoxLayout(this);
    picture_ = new QLabel(this);
    picture_->setMinimumSize(480, 320);
    picture_->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture_, 1);
    strip_ = new QListWidget(this);
    strip_->setViewMode(QListView::IconMode);
    strip_->setFlow(QListView::LeftToRight);
    strip_->setIconSize(QSize(96, 72));
    strip_->setFixedHeight(110);
    layout->addWidget(strip_);
    auto* row = new QHBoxLayout;
    showAll_ = new QCheckBox(QStringLiteral("Show All Photos"), this);
    night_ = new QCheckBox(QStringLiteral("Night Mode"), this);
    auto* mark = new QPushButton(QStringLiteral("Representative"), this);
    auto* remove = new QPushButton(QStringLiteral("Remove"), this);
    auto* discard = new QPushButton(QStringLiteral("Delete"), this);
    auto* saveNight = new QPushButton(QStringLiteral("Save Night Mode"), this);
    for (QWidget* widget : std::initializer_list<QWidget*>{showAll_, night_, mark, remove, discard, saveNight})
        row->addWidget(widget);
    row->addStretch();
    layout->addLayout(row);

    connect(showAll_, &QCheckBox::toggled, this, [this](bool on) {
        controller_->showAllPhotos(on);
        reload();
    });
    connect(night_, &QCheckBox::toggled, this, [this](bool on) {
        controller_->setNightMode(on);
        showSelected();
    });
    connect(mark, &QPushButton::clicked, this, [this] { controller_->repPhoto(selectedUUID()); });
    connect(remove, &QPushButton::clicked, this, [this] { controller_->removeRepPhoto(selectedUUID()); });
    connect(discard, &QPushButton::clicked, this, [this] { controller_->discardPhoto(selectedUUID()); });
    connect(saveNight, &QPushButton::clicked, this, [this] { controller_->saveAppliedNightMode(); });
    connect(strip_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item) controller_->select(item->data(Qt::UserRole).toString());
        showSelected();
    });
    connect(&app.notifications(), &NotificationCenter::posted, this, [this](const QString& name) {
        if (name == QLatin1String(notifications::RepPhotosChanged)) reload();
    });
    reload();
    WindowMemory::keepGeometry(*this, app.defaults(), QSize(720, 560));
}

RepPhotosWindow::~RepPhotosWindow() = default;

QString RepPhotosWindow::selectedUUID() const { return controller_->selectedPhotoUUID().value_or(QString()); }

void RepPhotosWindow::reload() {
    const QSignalBlocker blocker(strip_);
    strip_->clear();
    for (const TakePhoto& photo : controller_->photos()) {
        auto* item = new QListWidgetItem(photo.fileName, strip_);
        item->setData(Qt::UserRole, photo.uuid);
        if (photo.representative) item->setText(QStringLiteral("★ ") + photo.fileName);
        if (controller_->selectedPhotoUUID() == photo.uuid) strip_->setCurrentItem(item);
    }
    showSelected();
}

void RepPhotosWindow::showSelected() {
    const QString uuid = selectedUUID();
    const QImage picture = uuid.isEmpty() ? QImage() : controller_->displayedPicture(uuid);
    if (picture.isNull()) {
        picture_->setPixmap({});
        picture_->setText(QStringLiteral("No photo"));
        return;
    }
    picture_->setPixmap(QPixmap::fromImage(picture.scaled(picture_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

}  // namespace kestrix
