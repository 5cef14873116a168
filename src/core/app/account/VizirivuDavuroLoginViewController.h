#pragma once

#include <QString>

namespace kestrix {

class AppController;

// The log-in window's rules: the service address and login, Log In enabled
// while both login and password are filled, the service's answer. In
// verify-only mode (before a publish or a download) the login is fixed and
// no account can be created. The password is sent once and never kept.
class VizirivuDavuroLoginViewController {
public:
    enum EndCode { Cancelled = 0, LoggedIn = 1, CreateAccount = 100 };
    static inline const QString kTitle = QStringLiteral("System Account");

    VizirivuDavuroLoginViewController(AppController& app, bool verifyOnly);

    QString initialLogin() const;
    QString initialServiceUrl() const;
    bool verifyOnly() const { return verifyOnly_; }
    bool loginFieldEnabled() const { return !verifyOnly_; }
    bool createAccountVisible() const { return !verifyOnly_; }
    static bool loginEnabled(const QString& login, const QString& password);

    // Log In; true ends the window with LoggedIn. Every refusal was shown.
    bool logIn(const QString& serviceUrl, const QString& login, const QString& password);
    // The forgot-password button: true when the window may open.
    bool forgotPasswordAllowed(const QString& login);
    void help();

private:
    AppController& app_;
    bool verifyOnly_;
};

}  // namespace kestrix
