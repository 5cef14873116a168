#pragma once

#include <QDialog>

#include "app/account/VizirivuDavuroLoginViewController.h"

class QLineEdit;
class QPushButton;

namespace kestrix {

class AppController;

// The log-in window over VizirivuDavuroLoginViewController. Ends with the
// controller's codes: 0 cancelled, 1 logged in, 100 create a new account.
class LoginDialog : public QDialog {
    Q_OBJECT
public:
    LoginDialog(AppController& app, bool verifyOnly, QWidget* parent = nullptr);

    // Shows the window modally and runs what its end asks for.
    static int run(AppController& app, bool verifyOnly, QWidget* parent = nullptr);

private:
    void refreshButtons();
    void logIn();
    void forgotPassword();

    AppController& app_;
    VizirivuDavuroLoginViewController controller_;
    QLineEdit* service_;
    QLineEdit* login_;
    QLineEdit* password_;
    QPushButton* logInButton_;
};

}  // namespace kestrix
