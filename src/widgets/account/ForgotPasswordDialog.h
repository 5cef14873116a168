#pragma once

#include <QDialog>

#include "app/account/VizirivuDavuroForgotPasswordViewController.h"

class QLineEdit;

namespace kestrix {

// The forgotten-password window over VizirivuDavuroForgotPasswordViewController.
class ForgotPasswordDialog : public QDialog {
    Q_OBJECT
public:
    ForgotPasswordDialog(VizirivuDavuroForgotPasswordViewController& controller, QWidget* parent = nullptr);

    // Asks for the secret question first; the window opens only with one.
    static void run(AppController& app, const QString& serviceUrl, const QString& login, QWidget* parent = nullptr);

private:
    VizirivuDavuroForgotPasswordViewController& controller_;
    QLineEdit* answer_;
};

}  // namespace kestrix
