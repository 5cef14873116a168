/*
 * A dialog for a wild-track clip. It shows a description line and the shared form fields for
 * comments, sound roll, times and timecodes. Minutes and seconds boxes hold the recorded time, and
 * Previous and Next step between clips. The description and the recorded time go straight to the
 * controller when editing finishes, and only when they differ from the stored values. refresh
 * reloads the title, description and length whenever clipChanged fires, and closing commits the
 * shared fields and the length.
 */
#include "grid/WildTrackEditWindow.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "grid/ClipFormFields.h"
#include "shots/forms/WildTrackEditWindowController.h"

namespace kestrix {

WildTrackEditWindow::WildTrackEditWindow(std::unique_ptr<WildTrackEditWindowController> controller, QWidget* parent)
    : QDialog(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("wildTrackForm"));
    // The form has no parent until the dialog's main layout adopts it below.
    auto* form = new QFormLayout;
    description_ = new QLineEdit(this);
    description_->setObjectName(QStringLiteral("description"));
    connect(description_, &QLineEdit::editingFinished, this, [this] {
        // Comparing first means that leaving an unchanged field stores nothing.
        if (description_->text() != controller_->description()) controller_->setDescription(description_->text());
    });
    form->addRow(QStringLiteral("Description"), description_);
    // Only these columns get shared fields; the description and the length are handled by this
    // dialog.
    fields_ = new ClipFormFields(*controller_, form,
                                 {QStringLiteral("selectComments"), QStringLiteral("technicalComments"),
                                  QStringLiteral("soundRoll"), QStringLiteral("startDateTime"),
                                  QStringLiteral("endDateTime"), QStringLiteral("timecodeIn"),
                                  QStringLiteral("timecodeOut")},
                                 this);
    minutes_ = new QLineEdit(this);
    minutes_->setObjectName(QStringLiteral("minutes"));
    seconds_ = new QLineEdit(this);
    seconds_->setObjectName(QStringLiteral("seconds"));
    // The two boxes are stored as a pair, so leaving either one sends both texts.
    for (QLineEdit* field : {minutes_, seconds_})
        connect(field, &QLineEdit::editingFinished, this, &WildTrackEditWindow::storeRecordedTime);
    auto* length = new QHBoxLayout;
    length->addWidget(minutes_);
    length->addWidget(seconds_);
    form->addRow(QStringLiteral("Minutes / Seconds"), length);

    auto* previous = new QPushButton(QStringLiteral("Previous"), this);
    auto* next = new QPushButton(QStringLiteral("Next"), this);
    connect(previous, &QPushButton::clicked, this, [this] { controller_->showPreviousClip(); });
    connect(next, &QPushButton::clicked, this, [this] { controller_->showNextClip(); });
    auto* steps = new QHBoxLayout;
    steps->addWidget(previous);
    steps->addWidget(next);
    steps->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(steps);
    layout->addWidget(buttons);
    // The first refresh fills the boxes for the clip the controller starts on.
    connect(controller_.get(), &WildTrackEditWindowController::clipChanged, this, &WildTrackEditWindow::refresh);
    refresh();
}

WildTrackEditWindow::~WildTrackEditWindow() = default;

void WildTrackEditWindow::refresh() {
    setWindowTitle(controller_->windowTitle());
    description_->setText(controller_->description());
    minutes_->setText(controller_->minutes());
    seconds_->setText(controller_->seconds());
}

// A refused length shows its message and the stored one again.
void WildTrackEditWindow::storeRecordedTime() {
    // Unchanged text stores nothing, so the extra call from done() after an editingFinished does
    // no second store.
    if (minutes_->text() == controller_->minutes() && seconds_->text() == controller_->seconds()) return;
    if (!controller_->setRecordedTime(minutes_->text(), seconds_->text())) refresh();
}

void WildTrackEditWindow::done(int result) {
    // The shared fields are stored first, then the length, both before the dialog closes.
    fields_->commit();
    storeRecordedTime();
    QDialog::done(result);
}

}  // namespace kestrix
