/*
 * Collects a service address, a login and a password and hands them to a login view controller,
 * which decides what is editable, visible and accepted. The dialog ends through done() with the
 * controller's codes: Cancelled from Cancel, CreateAccount from the create button, and LoggedIn
 * after a successful logIn. Forgot Password opens the forgotten-password window on top without
 * ending this one. In verify-only mode the title and intro change, and the controller decides
 * whether the service and login fields can be edited.
 */
#include "account/LoginDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "account/ForgotPasswordDialog.h"
#include "app/AppController.h"

namespace kestrix {

LoginDialog::LoginDialog(AppController& app, bool verifyOnly, QWidget* parent)
    : QDialog(parent), app_(app), controller_(app, verifyOnly) {
    setObjectName(QStringLiteral("loginWindow"));
    setWindowTitle(verifyOnly ? QStringLiteral("Confirm Your Password") : QStringLiteral("Log In"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(verifyOnly ? QStringLiteral("Enter your password to go on.")
                                        : QStringLiteral("Log in to your account on the sharing service."),
                             this);
    layout->addWidget(intro);
    auto* form = new QFormLayout;
    service_ = new QLineEdit(controller_.initialServiceUrl(), this);
    service_->setObjectName(QStringLiteral("serviceUrl"));
    service_->setPlaceholderText(QStringLiteral("https://sharing.example.org"));
    // The service and login fields follow the same controller flag, so when it is false only the
    // password can be typed.
    service_->setEnabled(controller_.loginFieldEnabled());
    login_ = new QLineEdit(controller_.initialLogin(), this);
    login_->setObjectName(QStringLiteral("login"));
    login_->setEnabled(controller_.loginFieldEnabled());
    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("password"));
    password_->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Service:"), service_);
    form->addRow(QStringLiteral("Login:"), login_);
    form->addRow(QStringLiteral("Password:"), password_);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(this);
    // AcceptRole only places the button in the box. The box's accepted signal is not connected, so
    // the dialog ends from here only when logIn succeeds.
    logInButton_ = buttons->addButton(QStringLiteral("Log In"), QDialogButtonBox::AcceptRole);
    logInButton_->setObjectName(QStringLiteral("logIn"));
    buttons->addButton(QDialogButtonBox::Cancel);
    auto* create = buttons->addButton(QStringLiteral("Create New Account…"), QDialogButtonBox::ActionRole);
    create->setObjectName(QStringLiteral("createAccount"));
    auto* forgot = buttons->addButton(QStringLiteral("Forgot Password…"), QDialogButtonBox::ActionRole);
    forgot->setObjectName(QStringLiteral("forgotPassword"));
    auto* help = buttons->addButton(QDialogButtonBox::Help);
    layout->addWidget(buttons);
    // After the last addButton: the button box shows its buttons again as it lays them out.
    create->setVisible(controller_.createAccountVisible());

    connect(logInButton_, &QPushButton::clicked, this, &LoginDialog::logIn);
    // Cancel ends with the controller's Cancelled code rather than QDialog's own Rejected, so
    // callers of run can compare against the controller's codes.
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { done(VizirivuDavuroLoginViewController::Cancelled); });
    connect(create, &QPushButton::clicked, this, [this] { done(VizirivuDavuroLoginViewController::CreateAccount); });
    connect(forgot, &QPushButton::clicked, this, &LoginDialog::forgotPassword);
    connect(help, &QPushButton::clicked, this, [this] { controller_.help(); });
    connect(login_, &QLineEdit::textChanged, this, &LoginDialog::refreshButtons);
    connect(password_, &QLineEdit::textChanged, this, &LoginDialog::refreshButtons);
    // Sets the first enabled state. The fields were filled before the connections were made, so no
    // textChanged has fired yet.
    refreshButtons();
    (controller_.loginFieldEnabled() && login_->text().isEmpty() ? login_ : password_)->setFocus();
    resize(460, sizeHint().height());
}

void LoginDialog::refreshButtons() {
    // Only the login and password texts decide this; the service address plays no part.
    logInButton_->setEnabled(VizirivuDavuroLoginViewController::loginEnabled(login_->text(), password_->text()));
}

void LoginDialog::logIn() {
    if (controller_.logIn(service_->text(), login_->text(), password_->text()))
        done(VizirivuDavuroLoginViewController::LoggedIn);
    // The password is cleared after every attempt, whether it succeeded or failed.
    password_->clear();
}

void LoginDialog::forgotPassword() {
    // The controller checks the login text first, and a refusal opens nothing.
    if (!controller_.forgotPasswordAllowed(login_->text())) return;
    // The login is trimmed only on this path; logIn passes it as typed.
    ForgotPasswordDialog::run(app_, service_->text(), login_->text().trimmed(), this);
}

int LoginDialog::run(AppController& app, bool verifyOnly, QWidget* parent) {
    LoginDialog dialog(app, verifyOnly, parent);
    // This is the code given to done(), or QDialog's own result when the window was closed another
    // way.
    return dialog.exec();
}

}  // namespace kestrix
