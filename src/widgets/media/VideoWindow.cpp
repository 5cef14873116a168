/*
 * Shows the live video frames that a VideoWindowController supplies, above a row with a device
 * chooser, format text, a live-feed toggle and a capture button. Frames are not placed in a child
 * widget: paintEvent() draws the controller's shownFrame() into pictureRect(), the area above the
 * controls, and the layout's stretch keeps that area empty. The controller's signals drive the
 * window. frameShown repaints only the picture area, and feedChanged rebuilds the labels. A
 * captured photo or take still sets flashing_ for a brief border.
 */
#include "media/VideoWindow.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/WindowMemory.h"
#include "video/VideoWindowController.h"

namespace kestrix {

namespace {

// Height left free for the controls row below pictureRect().
constexpr int kControlsHeight = 44;
// How long the capture border stays drawn.
constexpr int kFlashMilliseconds = 250;

}  // namespace

VideoWindow::VideoWindow(VideoWindowController& controller, UserDefaults& defaults, QWidget* parent)
    : QWidget(parent, Qt::Window), controller_(controller) {
    setObjectName(QStringLiteral("VideoWindow"));
    setWindowTitle(QStringLiteral("Live Video"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    auto* controls = new QHBoxLayout;
    devices_ = new QComboBox(this);
    format_ = new QLabel(this);
    live_ = new QPushButton(this);
    capture_ = new QPushButton(QStringLiteral("Capture Photo"), this);
    controls->addWidget(devices_);
    controls->addWidget(format_, 1);
    controls->addWidget(live_);
    controls->addWidget(capture_);
    layout->addLayout(controls);

    // activated fires only on a user choice, so refreshLabels() setting the index does not select
    // the device again.
    connect(devices_, &QComboBox::activated, this,
            [this](int index) { controller_.selectVideoDevice(devices_->itemData(index).toString()); });
    connect(live_, &QPushButton::clicked, this, [this] { controller_.menuLiveVideoFeed(); });
    connect(capture_, &QPushButton::clicked, this, &VideoWindow::capturePhoto);
    connect(&controller_, &VideoWindowController::frameShown, this, [this] { update(pictureRect()); });
    connect(&controller_, &VideoWindowController::feedChanged, this, &VideoWindow::refreshLabels);
    connect(&controller_, &VideoWindowController::photoCaptured, this, &VideoWindow::flash);
    connect(&controller_, &VideoWindowController::takeStillCaptured, this, &VideoWindow::flash);
    refreshLabels();
    WindowMemory::keepGeometry(*this, defaults, QSize(800, 500));
}

void VideoWindow::refreshLabels() {
    devices_->clear();
    for (const VideoDevice& device : controller_.videoDevices()) devices_->addItem(device.description, device.id);
    // If the selected id is not among the items, findData gives -1 and the box shows no current
    // item.
    if (const auto selected = controller_.selectedVideoDevice()) devices_->setCurrentIndex(devices_->findData(selected->id));
    const QString format = controller_.videoDeviceFormat();
    const QString rates = controller_.frameRateRange();
    // Joins format and frame rates with a comma, dropping whichever is empty.
    format_->setText(format.isEmpty() ? rates : rates.isEmpty() ? format : format + QStringLiteral(", ") + rates);
    live_->setText(controller_.liveVideoFeedMenuTitle());
    // Capture is enabled only while the feed is live.
    capture_->setEnabled(controller_.videoIsLive());
    update();
}

// For an 800×500 window this starts at (6, 6) and is 788 wide and 500 − 12 − 44 = 444 high.
QRect VideoWindow::pictureRect() const { return rect().adjusted(6, 6, -6, -kControlsHeight - 6); }

void VideoWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = pictureRect();
    painter.fillRect(area, Qt::black);
    const QImage& frame = controller_.shownFrame();
    if (!frame.isNull()) {
        // Fitted to the area keeping aspect ratio, then centred: a 1920×1080 frame in 788×444
        // becomes 788×443.
        QSize size = frame.size().scaled(area.size(), Qt::KeepAspectRatio);
        const QRect target(area.center() - QPoint(size.width() / 2, size.height() / 2), size);
        painter.drawImage(target, frame);
    } else {
        painter.setPen(Qt::gray);
        painter.drawText(area, Qt::AlignCenter, controller_.videoIsLive() ? QStringLiteral("Waiting for video…")
                                                                          : QStringLiteral("The live video feed is off."));
    }
    if (flashing_) {
        painter.setPen(QPen(QColor(40, 110, 255), 8));
        painter.drawRect(area.adjusted(4, 4, -4, -4));
    }
}

void VideoWindow::capturePhoto() {
    // Stills go into a fixed subfolder of the user's Pictures location, created if missing; the
    // millisecond timestamp in the name keeps quick successive captures apart.
    const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).filePath(QStringLiteral("Kestrix S"));
    QDir().mkpath(folder);
    const QString name = QStringLiteral("Still %1.jpg").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss.zzz")));
    controller_.capturePhotoToFile(QDir(folder).filePath(name));
}

void VideoWindow::flash() {
    flashing_ = true;
    update();
    // The timer has this window as context, so its lambda is not run if the window has been
    // deleted.
    QTimer::singleShot(kFlashMilliseconds, this, [this] {
        flashing_ = false;
        update();
    });
}

}  // namespace kestrix
