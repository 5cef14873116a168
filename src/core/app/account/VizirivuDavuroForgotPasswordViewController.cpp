/*
 * Runs the two service calls of a forgotten-password request. loadQuestion() sends the login to
 * kGetUserHint and keeps the secret question from the reply; proceed() sends the login and the
 * answer to kUserForgotPassword. question() is empty until loadQuestion() has succeeded. Each call
 * makes a fresh ServiceClient for the stored address. Every failure is shown in a message box with
 * the service's reason appended, and the boolean result tells the window whether to stay open.
 */
#include "app/account/VizirivuDavuroForgotPasswordViewController.h"

#include <QUrl>

#include "app/AppController.h"
#include "server/ServiceClient.h"
#include "sharing/ServiceMethods.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

// The reason the service gave, after the quoted text.
QString withReason(const QString& text, const ServiceReply& reply) {
    // For text "Incorrect." and reason "Expired", the result is "Incorrect.\n\nExpired". An empty
    // reason leaves the text alone.
    const QString reason = reply.failureMessage();
    return reason.isEmpty() ? text : QStringLiteral("%1\n\n%2").arg(text, reason);
}

}  // namespace

VizirivuDavuroForgotPasswordViewController::VizirivuDavuroForgotPasswordViewController(AppController& app,
                                                                                       QString serviceUrl, QString login)
    : app_(app), serviceUrl_(std::move(serviceUrl)), login_(std::move(login)) {}

bool VizirivuDavuroForgotPasswordViewController::loadQuestion() {
    // The login is sent exactly as given, without trimming.
    const ServiceReply reply = ServiceClient(QUrl(serviceUrl_)).call(service_methods::kGetUserHint, {login_});
    if (!reply.succeeded()) {
        app_.ui().inform(kTitle, withReason(QStringLiteral("Unable to retrieve the secret question for the login you "
                                                           "have entered."),
                                            reply));
        return false;
    }
    // The question is field 1 of the reply. On failure, question_ keeps whatever it held before.
    question_ = reply.field(1);
    return true;
}

bool VizirivuDavuroForgotPasswordViewController::proceed(const QString& answer) {
    // A blank or whitespace-only answer is refused here, without calling the service. Any other
    // answer is sent untrimmed.
    if (answer.trimmed().isEmpty()) {
        app_.ui().inform(kTitle, QStringLiteral("Please answer your secret hint question."));
        return false;
    }
    const ServiceReply reply =
        ServiceClient(QUrl(serviceUrl_)).call(service_methods::kUserForgotPassword, {login_, answer});
    if (!reply.succeeded()) {
        app_.ui().inform(kTitle, withReason(QStringLiteral("Your answer to the secret question was incorrect."), reply));
        return false;
    }
    app_.ui().inform(kTitle, QStringLiteral("If you registered your phone number, look for a text with a temporary "
                                            "password. If not, please check your email."));
    return true;
}

}  // namespace kestrix
