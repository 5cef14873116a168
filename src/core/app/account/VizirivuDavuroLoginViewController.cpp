/*
 * Checks the sign-in form and signs in to the sharing service. logIn() checks the address, sends
 * the login and password to kValidateLogin, and on success passes the reply to
 * AppController::signInToService. In verify-only mode the typed login is ignored in favour of the
 * signed-in account's login, and the account id in the reply must match the stored one. That
 * confirms the password without switching accounts. Every refusal is shown in a message box and
 * returns false.
 */
#include "app/account/VizirivuDavuroLoginViewController.h"

#include <QUrl>

#include "app/AppController.h"
#include "secrets/SecretStore.h"
#include "server/ServiceClient.h"
#include "sharing/ServiceMethods.h"
#include "ui/UserInterface.h"

namespace kestrix {

VizirivuDavuroLoginViewController::VizirivuDavuroLoginViewController(AppController& app, bool verifyOnly)
    : app_(app), verifyOnly_(verifyOnly) {}

QString VizirivuDavuroLoginViewController::initialLogin() const { return app_.serviceAccount().login(); }

QString VizirivuDavuroLoginViewController::initialServiceUrl() const { return app_.serviceAccount().serviceUrl(); }

bool VizirivuDavuroLoginViewController::loginEnabled(const QString& login, const QString& password) {
    return !login.isEmpty() && !password.isEmpty();
}

bool VizirivuDavuroLoginViewController::logIn(const QString& serviceUrl, const QString& login, const QString& password) {
    UserInterface& ui = app_.ui();
    const QUrl url(serviceUrl.trimmed());
    QString refusal;
    // A string that parses without a host, such as a bare word, counts as no address. Otherwise
    // isAllowedUrl may fill `refusal`; only that text decides, not the call's return value.
    if (!url.isValid() || url.host().isEmpty()) refusal = QStringLiteral("Enter the address of the sharing service.");
    else ServiceClient::isAllowedUrl(url, refusal);
    if (!refusal.isEmpty()) {
        ui.inform(kTitle, refusal);
        return false;
    }
    // In verify-only mode the typed login is ignored.
    const QString name = verifyOnly_ ? initialLogin() : login.trimmed();
    const ServiceReply reply = ServiceClient(url).call(service_methods::kValidateLogin, {name, password});
    if (!reply.succeeded()) {
        // A service that did not answer says so; a refusal is a failed log-in.
        ui.inform(kTitle, reply.transportError.isEmpty() ? QStringLiteral("Log in failed.") : reply.transportError);
        return false;
    }
    // Field 1 of the reply is lower-cased before the comparison, so a match also needs the stored
    // accountUUID to be lower case.
    if (verifyOnly_ && reply.field(1).toLower() != app_.serviceAccount().accountUUID()) {
        ui.inform(kTitle, QStringLiteral("Log in failed."));
        return false;
    }
    // signInToService can throw SecretStoreError. Its message is shown and the log-in counts as
    // failed.
    try {
        app_.signInToService(url.toString(), name, reply);
    } catch (const SecretStoreError& error) {
        ui.inform(kTitle, error.message());
        return false;
    }
    // In verify-only mode a success stays silent.
    if (!verifyOnly_) ui.inform(kTitle, QStringLiteral("You have successfully logged in."));
    return true;
}

bool VizirivuDavuroLoginViewController::forgotPasswordAllowed(const QString& login) {
    // Only checks that some login was typed. The login itself is not checked here.
    if (!login.trimmed().isEmpty()) return true;
    app_.ui().inform(QStringLiteral("Forgot Password"), QStringLiteral("Please enter your login."));
    return false;
}

void VizirivuDavuroLoginViewController::help() {
    app_.ui().inform(kTitle,
                     QStringLiteral("Your account identifies you in the productions you work on and lets you share "
                                    "them: publish a production, download the productions you were invited to and "
                                    "keep every copy up to date. Your password is never stored on this computer."));
}

}  // namespace kestrix
