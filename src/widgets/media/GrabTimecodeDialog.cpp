/*
 * Builds the modal dialog that sets the timecode from a video frame: a picture area, a Capture
 * button with a label for the capture instant, a timecode type chooser and four two-digit fields.
 * GrabTimecodeWindowController holds the state, and the dialog asks it whether the fields may be
 * edited after construction, after each capture and after each picture is shown. A capture's still
 * arrives later through the video controller's photoCaptured signal. Set hands the capture date,
 * type and fields to AppController. The controller is opened at the end of the constructor and
 * closed in done.
 */
#include "media/GrabTimecodeDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/AppController.h"
#include "timecode/SetTimecodeDialog.h"
#include "video/GrabTimecodeWindowController.h"
#include "video/VideoWindowController.h"

namespace kestrix {

namespace {

constexpr QSize kPictureSize(480, 270);

}  // namespace

// The grab controller is given a clock that reads the current local time.
GrabTimecodeDialog::GrabTimecodeDialog(VideoWindowController& video, AppController& app, QWidget* parent)
    : QDialog(parent), app_(app),
      grab_(std::make_unique<GrabTimecodeWindowController>(video, app.timecode(), app.ui(),
                                                           [] { return QDateTime::currentDateTime(); })) {
    setWindowTitle(QStringLiteral("Set Timecode from Video"));
    auto* layout = new QVBoxLayout(this);
    picture_ = new QLabel(this);
    picture_->setFixedSize(kPictureSize);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setStyleSheet(QStringLiteral("background: black; color: gray"));
    picture_->setText(video.hasVideoDevice() ? QStringLiteral("Capture the frame that shows the slate.")
                                             : QStringLiteral("No video device: Capture takes the present instant."));
    layout->addWidget(picture_);

    auto* captureRow = new QHBoxLayout;
    auto* captureButton = new QPushButton(QStringLiteral("Capture"), this);
    captured_ = new QLabel(this);
    captureRow->addWidget(captureButton);
    captureRow->addWidget(captured_, 1);
    layout->addLayout(captureRow);

    auto* fieldsRow = new QHBoxLayout;
    type_ = new QComboBox(this);
    type_->addItems(SetTimecodeDialog::typeNames());
    // The stored type is one-based and the combo index zero-based, so a stored 2 selects the
    // second entry; zero or less leaves the first entry selected.
    if (const int stored = app.timecode().timecodeType(); stored > 0) type_->setCurrentIndex(stored - 1);
    fieldsRow->addWidget(type_);
    // Each field is taken by reference so that every array slot receives its new line edit.
    for (QLineEdit*& field : fields_) {
        field = new QLineEdit(this);
        // The pattern allows zero to two digits, so an empty field is accepted and later reads as
        // 0 through toInt.
        field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), field));
        // Wide enough for four zeros plus 16 pixels of margin.
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
        field->setAlignment(Qt::AlignCenter);
        field->setPlaceholderText(QStringLiteral("00"));
        fieldsRow->addWidget(field);
    }
    layout->addLayout(fieldsRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    set_ = buttons->addButton(QStringLiteral("Set"), QDialogButtonBox::AcceptRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(set_, &QPushButton::clicked, this, &GrabTimecodeDialog::set);
    connect(captureButton, &QPushButton::clicked, this, &GrabTimecodeDialog::capture);
    // The still does not come back from capture; it arrives through this signal once the video
    // controller has saved it.
    connect(&video, &VideoWindowController::photoCaptured, this, &GrabTimecodeDialog::showPicture);
    // Fields start in the state the controller reports before any capture.
    enableFields();
    grab_->open();
}

GrabTimecodeDialog::~GrabTimecodeDialog() = default;

void GrabTimecodeDialog::enableFields() {
    const bool enabled = grab_->fieldsEnabled();
    type_->setEnabled(enabled);
    for (QLineEdit* field : fields_) field->setEnabled(enabled);
    set_->setEnabled(enabled);
}

void GrabTimecodeDialog::capture() {
    // When the controller reports that capture failed, the label and fields stay as they were.
    if (!grab_->capture()) return;
    if (const auto date = grab_->captureDate())
        captured_->setText(QStringLiteral("Captured %1").arg(date->toString(QStringLiteral("HH:mm:ss.zzz"))));
    enableFields();
}

void GrabTimecodeDialog::showPicture(const QString& path) {
    const QImage still(path);
    // Stills whose path is not the one the controller now expects are ignored, such as a frame
    // from an earlier capture, and so are unreadable files.
    if (path != grab_->picturePath() || still.isNull()) return;
    picture_->setPixmap(QPixmap::fromImage(still.scaled(kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // The controller is told the picture is shown before the fields are re-enabled, so
    // fieldsEnabled reflects it; focus goes to the first field for typing.
    grab_->pictureShown(path);
    enableFields();
    fields_[0]->setFocus();
}

void GrabTimecodeDialog::set() {
    const auto date = grab_->captureDate();
    // Without a capture date, Set does nothing and the dialog stays open.
    if (!date) return;
    bool resetFrames = false;
    // The type index goes back to one-based; when the timecode is refused, AppController may set
    // resetFrames, and then only the fourth field is reset to "00" while the dialog stays open.
    const bool accepted = app_.menuSetTimecode(*date, type_->currentIndex() + 1, fields_[0]->text().toInt(),
                                               fields_[1]->text().toInt(), fields_[2]->text().toInt(),
                                               fields_[3]->text().toInt(), &resetFrames);
    if (accepted) accept();
    else if (resetFrames) fields_[3]->setText(QStringLiteral("00"));
}

// Set's accept, Cancel's reject and closing the window all end in done, so the grab controller is
// closed on each of these paths.
void GrabTimecodeDialog::done(int result) {
    grab_->close();
    QDialog::done(result);
}

}  // namespace kestrix
