/*
 * Shows a progress sheet as an application-modal QProgressDialog that has no cancel button and
 * stays open until the sheet is destroyed. Every change to the text or progress ends in
 * repaintNow, so each update appears before the caller's work continues.
 */
#include "ui/QtProgressSheet.h"

#include <QCoreApplication>

namespace kestrix {

QtProgressSheet::QtProgressSheet(const QString& title, const QString& text, QWidget* parent)
    : dialog_(new QProgressDialog(text, QString(), 0, 0, parent)) {
    dialog_->setWindowTitle(title);
    dialog_->setCancelButton(nullptr);
    dialog_->setWindowModality(Qt::ApplicationModal);
    // A minimum duration of 0 shows the dialog at once. With autoClose and autoReset off, reaching
    // the maximum neither hides nor rewinds the dialog.
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumWidth(360);
    dialog_->show();
    repaintNow();
}

QtProgressSheet::~QtProgressSheet() {
    // QPointer reads null if the parent already deleted the dialog, which keeps it from being
    // deleted twice.
    if (dialog_) {
        dialog_->close();
        delete dialog_.data();
    }
}

void QtProgressSheet::setText(const QString& text) {
    if (!dialog_) return;
    dialog_->setLabelText(text);
    repaintNow();
}

void QtProgressSheet::setProgress(int value, int maximum) {
    if (!dialog_) return;
    // A negative maximum goes back to the busy indicator and ignores the value, e.g.
    // setProgress(5, -1).
    if (maximum < 0) {
        dialog_->setRange(0, 0);
    } else {
        dialog_->setRange(0, maximum);
        dialog_->setValue(value);
    }
    repaintNow();
}

// The work behind a sheet runs on the main thread, so the sheet is painted
// before the work goes on.
void QtProgressSheet::repaintNow() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace kestrix
