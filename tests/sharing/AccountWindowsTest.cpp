/*
 * Drives the account windows (create account, log in, log out, forgot password) through a
 * TestEnvironment that keeps secrets in a file. The tests that need a live service run against a
 * LoopbackService and skip when it cannot start. They check that the device token lives only in
 * the secret store and never in the settings file. They also check that the alerts keep three
 * cases apart: a service that does not answer, a plain-HTTP address for another host refused up
 * front, and the service's own refusal, whose reason is shown to the user.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "LoopbackService.h"
#include "TestEnvironment.h"
#include "app/account/VizirivuDavuroForgotPasswordViewController.h"
#include "app/account/VizirivuDavuroLoginViewController.h"
#include "app/account/VizirivuDavuroUserAccountViewController.h"

namespace kestrix::test {
namespace {

// The service URL comes first, so the same details can be sent to a live service, a dead one or a
// refused address.
AccountDetails ada(const QString& serviceUrl) {
    return {serviceUrl,        QStringLiteral("ada01"),    QStringLiteral("long-password"),
            QStringLiteral("Ada"), QStringLiteral("Lovelace"), QStringLiteral("555 0100"),
            QStringLiteral("ada@example.org"), QStringLiteral("moon"), QStringLiteral("moonlight")};
}

// A closed port on this machine: a service that does not answer.
const QString kNoService = QStringLiteral("http://127.0.0.1:9");

TEST(AccountWindows, AnAccountCreatedAndLoggedInKeepsItsTokenInTheSecretStoreOnly) {
    LoopbackService service;
    if (!service.ready()) GTEST_SKIP() << service.reason().toStdString();
    TestEnvironment env(TestEnvironment::Secrets::File);
    // Kept so the test can see that signing up switches to a new account and remembers this one as
    // the previous local account.
    const QString localAccount = env.app.signedInAccountUUID();

    // On failure, every alert shown so far is printed to explain why.
    ASSERT_TRUE(VizirivuDavuroUserAccountViewController(env.app).create(ada(service.url())))
        << env.ui.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(env.ui.last()->title, QStringLiteral("Add Account"));
    EXPECT_TRUE(env.app.isSignedInToService());
    EXPECT_NE(env.app.signedInAccountUUID(), localAccount);
    EXPECT_EQ(env.app.previousLocalAccountUUID(), localAccount);
    const auto token = env.secretStore.read(SecretStore::kDeviceToken);
    ASSERT_TRUE(token && !token->isEmpty());
    // Flushes the settings to disk first, so the byte search below sees everything written to the
    // file.
    env.defaults.sync();
    const QByteArray settings = TestEnvironment::bytes(env.defaults.fileName());
    // Neither the token nor the password may appear anywhere in the raw settings file.
    EXPECT_FALSE(settings.contains(token->toUtf8()));
    EXPECT_FALSE(settings.contains("long-password"));

    // The same login again is refused with the service's reason.
    env.ui.clear();
    EXPECT_FALSE(VizirivuDavuroUserAccountViewController(env.app).create(ada(service.url())));
    EXPECT_TRUE(env.ui.last()->message.startsWith(QStringLiteral("The username you have entered is already in use.")));

    // Logging out forgets the token; a wrong password logs nobody in.
    env.app.menuLoginLogOutClicked();
    EXPECT_FALSE(env.app.isSignedIn());
    EXPECT_FALSE(env.secretStore.read(SecretStore::kDeviceToken));
    VizirivuDavuroLoginViewController login(env.app, false);
    // The username is still offered after logout, even though the token is gone.
    EXPECT_EQ(login.initialLogin(), QStringLiteral("ada01"));
    // A wrong password gives the service's "Log in failed.", unlike the "did not answer" alert of
    // the next test.
    EXPECT_FALSE(login.logIn(service.url(), QStringLiteral("ada01"), QStringLiteral("wrong-password")));
    EXPECT_EQ(env.ui.last()->message, QStringLiteral("Log in failed."));
    EXPECT_FALSE(env.app.isSignedIn());
    EXPECT_TRUE(login.logIn(service.url(), QStringLiteral("ada01"), QStringLiteral("long-password")));
    EXPECT_EQ(env.ui.last()->message, QStringLiteral("You have successfully logged in."));
    EXPECT_TRUE(env.app.isSignedInToService());
    EXPECT_TRUE(env.secretStore.read(SecretStore::kDeviceToken));
    EXPECT_TRUE(env.app.testConnection());
}

TEST(AccountWindows, AServiceThatDoesNotAnswerIsReportedNotTakenForARefusal) {
    TestEnvironment env(TestEnvironment::Secrets::File);
    VizirivuDavuroLoginViewController login(env.app, false);
    EXPECT_FALSE(login.logIn(kNoService, QStringLiteral("ada01"), QStringLiteral("long-password")));
    EXPECT_TRUE(env.ui.last()->message.startsWith(QStringLiteral("The service did not answer")))
        << env.ui.last()->message.toStdString();
    EXPECT_FALSE(env.app.isSignedInToService());
    // A failed login never creates the secret-store file.
    EXPECT_FALSE(QFile::exists(env.secretStore.path()));
    // Pointing the stored account at the dead address makes both connection checks fail, too.
    env.app.serviceAccount().setServiceUrl(kNoService);
    EXPECT_FALSE(env.app.testConnection());
    EXPECT_FALSE(env.app.hasInternetConnection());
}

TEST(AccountWindows, PlainHttpToAnotherMachineIsRefusedBeforeAnythingIsSent) {
    TestEnvironment env(TestEnvironment::Secrets::File);
    // Both the login window and the create-account window are checked, and each alert names the
    // refused host.
    EXPECT_FALSE(VizirivuDavuroLoginViewController(env.app, false)
                     .logIn(QStringLiteral("http://sharing.example.org"), QStringLiteral("ada01"), QStringLiteral("long-password")));
    EXPECT_TRUE(env.ui.last()->message.startsWith(QStringLiteral("Refusing sharing.example.org")));
    EXPECT_FALSE(VizirivuDavuroUserAccountViewController(env.app).create(ada(QStringLiteral("http://sharing.example.org"))));
    EXPECT_TRUE(env.ui.last()->message.startsWith(QStringLiteral("Refusing sharing.example.org")));
}

TEST(AccountWindows, AForgottenPasswordIsAnsweredWithTheServicesRefusal) {
    LoopbackService service;
    if (!service.ready()) GTEST_SKIP() << service.reason().toStdString();
    TestEnvironment env(TestEnvironment::Secrets::File);
    // "ada01" was never created here, so the service has no secret question to return.
    VizirivuDavuroForgotPasswordViewController forgot(env.app, service.url(), QStringLiteral("ada01"));
    EXPECT_FALSE(forgot.loadQuestion());
    EXPECT_EQ(env.ui.last()->title, QStringLiteral("Forgot Password"));
    EXPECT_TRUE(env.ui.last()->message.startsWith(
        QStringLiteral("Unable to retrieve the secret question for the login you have entered.")));
}

}  // namespace
}  // namespace kestrix::test
