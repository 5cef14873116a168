/*
 * Shows the secret question held by a forgotten-password view controller and sends the typed
 * answer back to it. The static run builds the controller on its own stack and asks it to load the
 * question. Only when that succeeds does run build the dialog around the controller and show it
 * modally, so the dialog's controller reference never outlives the controller. The window closes
 * as accepted only when the controller's proceed returns true.
 */
#include "account/ForgotPasswordDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kestrix {

ForgotPasswordDialog::ForgotPasswordDialog(VizirivuDavuroForgotPasswordViewController& controller, QWidget* parent)
    : QDialog(parent), controller_(controller) {
    setObjectName(QStringLiteral("forgotPasswordWindow"));
    setWindowTitle(VizirivuDavuroForgotPasswordViewController::kTitle);
    auto* form = new QFormLayout(this);
    // The question text is read once here, so run must have loaded it before the dialog is built.
    auto* question = new QLabel(controller.question(), this);
    question->setObjectName(QStringLiteral("question"));
    question->setWordWrap(true);
    form->addRow(QStringLiteral("Secret question:"), question);
    answer_ = new QLineEdit(this);
    answer_->setObjectName(QStringLiteral("answer"));
    answer_->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Answer:"), answer_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    auto* proceed = buttons->addButton(QStringLiteral("Proceed"), QDialogButtonBox::AcceptRole);
    form->addRow(buttons);
    connect(proceed, &QPushButton::clicked, this, [this] {
        // A false from proceed leaves the window open with the typed answer still in place, so the
        // user can try again.
        if (controller_.proceed(answer_->text())) accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(420, sizeHint().height());
}

void ForgotPasswordDialog::run(AppController& app, const QString& serviceUrl, const QString& login, QWidget* parent) {
    VizirivuDavuroForgotPasswordViewController controller(app, serviceUrl, login);
    // A failed load returns without showing any window.
    if (!controller.loadQuestion()) return;
    ForgotPasswordDialog dialog(controller, parent);
    dialog.exec();
}

}  // namespace kestrix
