/*
 * Checks the entries of the account window and creates the account on the service in one call.
 * create runs entriesAccepted first, so nothing is sent while any entry is refused. It then calls
 * the add-account method with the fields in a fixed order and turns known failure codes into
 * messages. On success it signs the new login in through the application, using the service's
 * reply.
 */
#include "app/account/VizirivuDavuroUserAccountViewController.h"

#include <QUrl>

#include "app/AppController.h"
#include "secrets/SecretStore.h"
#include "server/ServiceClient.h"
#include "sharing/ServiceMethods.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace sm = service_methods;

VizirivuDavuroUserAccountViewController::VizirivuDavuroUserAccountViewController(AppController& app) : app_(app) {}

bool VizirivuDavuroUserAccountViewController::entriesAccepted(const AccountDetails& details) {
    // Rules are tested in this order and only the first refused one is shown, each under its own
    // window title.
    const struct {
        bool refused;
        const char* title;
        QString message;
    } rules[] = {
        {details.login.trimmed().size() < 4, "Create Account",
         QStringLiteral("The Username cannot be blank and must be at least four characters.")},
        {details.password.size() < 6, "Create Account",
         QStringLiteral("The Password cannot be blank and must be at least six characters.")},
        {details.email.trimmed().isEmpty(), "Create Account", QStringLiteral("The email address cannot be blank.")},
        {details.phone.trimmed().isEmpty(), "Create Account", QStringLiteral("The phone number cannot be blank.")},
        {details.firstName.trimmed().isEmpty() || details.lastName.trimmed().isEmpty(), "Add/Edit Account",
         QStringLiteral("Both the first and last names cannot be blank.")},
        {details.secretHint.trimmed().isEmpty(), "Add/Edit Account",
         QStringLiteral("The secret word hint/question cannot be blank.")},
        {details.secretWord.isEmpty(), "Add/Edit Account", QStringLiteral("The secret word cannot be blank.")},
    };
    for (const auto& rule : rules)
        if (rule.refused) {
            app_.ui().inform(QString::fromLatin1(rule.title), rule.message);
            return false;
        }
    QString refusal;
    const QUrl url(details.serviceUrl.trimmed());
    // An address without a host is refused here. Otherwise ServiceClient::isAllowedUrl may write
    // its own refusal, and an empty refusal means the address is accepted.
    if (url.host().isEmpty()) refusal = QStringLiteral("Enter the address of the sharing service.");
    else ServiceClient::isAllowedUrl(url, refusal);
    if (!refusal.isEmpty()) app_.ui().inform(QStringLiteral("Create Account"), refusal);
    return refusal.isEmpty();
}

bool VizirivuDavuroUserAccountViewController::create(const AccountDetails& details) {
    if (!entriesAccepted(details)) return false;
    const QUrl url(details.serviceUrl.trimmed());
    // Every field is sent trimmed except the password and the secret word, which go exactly as
    // typed.
    const ServiceReply reply = ServiceClient(url).call(
        sm::kAddAccount, {details.login.trimmed(), details.password, details.firstName.trimmed(),
                          details.lastName.trimmed(), details.phone.trimmed(), details.email.trimmed(),
                          details.secretHint.trimmed(), details.secretWord});
    const QString title = QStringLiteral("Add/Edit Account");
    if (!reply.succeeded()) {
        const QString code = reply.failureCode();
        // Two failure codes get their own wording; any other shows the service's failure message.
        if (code == QLatin1String(sm::kLoginInUse))
            app_.ui().inform(title, QStringLiteral("The username you have entered is already in use. If you can't "
                                                   "remember your password, use the Forgot My Password option on "
                                                   "the login screen."));
        else if (code == QLatin1String(sm::kEmailInUse))
            app_.ui().inform(title, QStringLiteral("An account already exists for that email address."));
        else
            app_.ui().inform(title, QStringLiteral("Error: %1").arg(reply.failureMessage()));
        return false;
    }
    try {
        // Signs in with the trimmed login, the address as parsed and the creation reply. A
        // secret-store failure here is shown and false keeps the window open.
        app_.signInToService(url.toString(), details.login.trimmed(), reply);
    } catch (const SecretStoreError& error) {
        app_.ui().inform(title, error.message());
        return false;
    }
    app_.ui().inform(QStringLiteral("Add Account"),
                     QStringLiteral("Your account has been successfully created. Return here if you need to update "
                                    "your contact information."));
    return true;
}

}  // namespace kestrix
