/*
 * Shows a bar for the first interrupted take that ShotWindowController reports and lets the user
 * end it at a typed time or with the time unknown. The owner must call redraw whenever the takes
 * change. redraw stores the shown take's UUID in takeUUID_, which both action handlers use, and
 * hides the bar when the list is empty. The bar starts hidden until a redraw finds a take.
 */
#include "shots/InterruptedTakeBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shots/InterruptedTakes.h"
#include "shots/ShotWindowController.h"
#include "style/KestrixColors.h"

namespace kestrix {

InterruptedTakeBar::InterruptedTakeBar(ShotWindowController& controller, QWidget* parent)
    : QFrame(parent), controller_(controller) {
    setObjectName(QStringLiteral("interruptedTakeBar"));
    setStyleSheet(QStringLiteral("#interruptedTakeBar { background: %1; border-radius: 4px; }"
                                 "#interruptedTakeBar QLabel { color: black; }")
                      .arg(kestriXOrange().name()));
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("interruptedTakeMessage"));
    message_->setWordWrap(true);
    message_->setToolTip(InterruptedTakes::explanation());
    endTime_ = new QLineEdit(this);
    endTime_->setObjectName(QStringLiteral("interruptedEndTime"));
    endTime_->setPlaceholderText(QStringLiteral("Cut at 14:32:10"));
    endTime_->setMaximumWidth(180);
    setEnd_ = new QPushButton(QStringLiteral("Set End Time"), this);
    setEnd_->setObjectName(QStringLiteral("endInterruptedTake"));
    timeUnknown_ = new QPushButton(QStringLiteral("Cut, Time Unknown"), this);
    timeUnknown_->setObjectName(QStringLiteral("cutInterruptedTake"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(message_, 1);
    layout->addWidget(endTime_);
    layout->addWidget(setEnd_);
    layout->addWidget(timeUnknown_);
    connect(endTime_, &QLineEdit::returnPressed, this, &InterruptedTakeBar::endAtTypedTime);
    connect(setEnd_, &QPushButton::clicked, this, &InterruptedTakeBar::endAtTypedTime);
    connect(timeUnknown_, &QPushButton::clicked, this, &InterruptedTakeBar::cutTimeUnknown);
    hide();
}

void InterruptedTakeBar::redraw() {
    const QList<ShotWindowController::InterruptedTake> takes = controller_.interruptedTakes();
    // The previous UUID is kept so the typed end time is cleared only when a different take comes
    // first; redrawing the same take keeps the user's half-typed time.
    const QString shown = takeUUID_;
    takeUUID_ = takes.isEmpty() ? QString() : takes.first().takeUUID;
    if (takeUUID_ != shown) endTime_->clear();
    setVisible(!takes.isEmpty());
    if (takes.isEmpty()) return;
    const ShotWindowController::InterruptedTake& take = takes.first();
    message_->setText(QStringLiteral("%1 %2: take %3 rolled at %4 and was never cut.")
                          .arg(InterruptedTakes::mark(), InterruptedTakes::statusText(), take.displayTakeNumber,
                               take.startTime));
    // While a take is rolling, the time field and both buttons are disabled, but the message stays
    // visible.
    const bool idle = !controller_.takeRolling();
    for (QWidget* control : {static_cast<QWidget*>(endTime_), static_cast<QWidget*>(setEnd_),
                             static_cast<QWidget*>(timeUnknown_)})
        control->setEnabled(idle);
}

void InterruptedTakeBar::endAtTypedTime() {
    if (takeUUID_.isEmpty()) return;
    // When the controller rejects the typed time, focus and a full selection return to the field
    // so the user can retype it at once; on success the field is left for the next redraw to
    // handle.
    if (!controller_.endInterruptedTake(takeUUID_, endTime_->text())) {
        endTime_->setFocus();
        endTime_->selectAll();
    }
}

void InterruptedTakeBar::cutTimeUnknown() {
    // Does nothing when no take is shown.
    if (!takeUUID_.isEmpty()) controller_.cutInterruptedTakeTimeUnknown(takeUUID_);
}

}  // namespace kestrix
