#pragma once

#include <QString>

namespace kestrix {

class AppController;

// The forgotten-password window: shows the account's secret question and
// sends the answer. The service may refuse either step; its reason is shown.
class VizirivuDavuroForgotPasswordViewController {
public:
    static inline const QString kTitle = QStringLiteral("Forgot Password");

    VizirivuDavuroForgotPasswordViewController(AppController& app, QString serviceUrl, QString login);

    // Asks for the secret question; false when the window must close (told).
    bool loadQuestion();
    QString question() const { return question_; }
    // Proceed; true when the window closes.
    bool proceed(const QString& answer);

private:
    AppController& app_;
    QString serviceUrl_;
    QString login_;
    QString question_;
};

}  // namespace kestrix
