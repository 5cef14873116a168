/*
 * Tests the account, login and project-list controllers without a working service. The account
 * form is checked field by field: each case copies one valid set of details and breaks one entry,
 * and each case runs in a fresh TestEnvironment so ui.last() holds that case's message. The login
 * controller's verify mode and enabling rules are read directly. The project list's cloud-folder
 * check is a static function, fed sample paths.
 */
#include <gtest/gtest.h>

#include "TestEnvironment.h"
#include "app/account/VizirivuDavuroLoginViewController.h"
#include "app/account/VizirivuDavuroProjectsViewController.h"
#include "app/account/VizirivuDavuroUserAccountViewController.h"

namespace kestrix {
namespace {

using test::TestEnvironment;

// Entries are checked before anything is sent: the service address is a
// closed port, so a request would show "The service did not answer".
TEST(UserAccountWindow, EntriesAreRefusedBeforeAnyRequest) {
    // The login has four characters and the password six, the minimums; the cases below each go
    // one under, or blank a single field.
    const AccountDetails valid{QStringLiteral("http://127.0.0.1:9"), QStringLiteral("ada1"), QStringLiteral("secret"),
                               QStringLiteral("Ada"), QStringLiteral("Lovelace"), QStringLiteral("555 0100"),
                               QStringLiteral("ada@example.org"), QStringLiteral("moon"), QStringLiteral("moonlight")};
    const struct {
        AccountDetails details;
        QString message;
    } cases[] = {
        {[&] { auto d = valid; d.login = QStringLiteral("ada"); return d; }(),
         QStringLiteral("The Username cannot be blank and must be at least four characters.")},
        {[&] { auto d = valid; d.password = QStringLiteral("12345"); return d; }(),
         QStringLiteral("The Password cannot be blank and must be at least six characters.")},
        {[&] { auto d = valid; d.email.clear(); return d; }(), QStringLiteral("The email address cannot be blank.")},
        {[&] { auto d = valid; d.phone = QStringLiteral("  "); return d; }(), QStringLiteral("The phone number cannot be blank.")},
        {[&] { auto d = valid; d.lastName.clear(); return d; }(), QStringLiteral("Both the first and last names cannot be blank.")},
        {[&] { auto d = valid; d.secretHint.clear(); return d; }(), QStringLiteral("The secret word hint/question cannot be blank.")},
        {[&] { auto d = valid; d.secretWord.clear(); return d; }(), QStringLiteral("The secret word cannot be blank.")},
    };
    // A fresh environment per case keeps the previous case's message from being read as this
    // one's; a phone of only spaces counts as blank.
    for (const auto& c : cases) {
        TestEnvironment env(TestEnvironment::Secrets::File);
        // create refuses the broken entry and returns false, showing the field's message instead
        // of the service error.
        EXPECT_FALSE(VizirivuDavuroUserAccountViewController(env.app).create(c.details));
        ASSERT_TRUE(env.ui.last());
        EXPECT_EQ(env.ui.last()->message, c.message);
    }
    // Four characters and six are enough: the request goes out.
    TestEnvironment env(TestEnvironment::Secrets::File);
    // Valid entries still fail, but now only because the request gets no answer, which shows
    // validation passed.
    EXPECT_FALSE(VizirivuDavuroUserAccountViewController(env.app).create(valid));
    EXPECT_TRUE(env.ui.last()->message.contains(QStringLiteral("The service did not answer")));
}

TEST(LoginWindow, VerifyOnlyFixesTheLoginAndHidesAccountCreation) {
    TestEnvironment env(TestEnvironment::Secrets::File);
    // The second constructor argument turns on verify mode.
    const VizirivuDavuroLoginViewController normal(env.app, false);
    const VizirivuDavuroLoginViewController verify(env.app, true);
    EXPECT_TRUE(normal.loginFieldEnabled());
    EXPECT_TRUE(normal.createAccountVisible());
    EXPECT_FALSE(verify.loginFieldEnabled());
    EXPECT_FALSE(verify.createAccountVisible());
    // loginEnabled is static and needs both the login and the password to be non-empty.
    EXPECT_FALSE(VizirivuDavuroLoginViewController::loginEnabled(QStringLiteral("ada1"), QString()));
    EXPECT_FALSE(VizirivuDavuroLoginViewController::loginEnabled(QString(), QStringLiteral("secret")));
    EXPECT_TRUE(VizirivuDavuroLoginViewController::loginEnabled(QStringLiteral("ada1"), QStringLiteral("secret")));

    VizirivuDavuroLoginViewController forgot(env.app, false);
    // A login of only spaces is refused with a prompt to enter one.
    EXPECT_FALSE(forgot.forgotPasswordAllowed(QStringLiteral("  ")));
    EXPECT_EQ(env.ui.last()->message, QStringLiteral("Please enter your login."));
}

TEST(ProjectsWindow, CloudSynchronisedFoldersAreNoPlaceForADownload) {
    const struct {
        const char* path;
        bool cloud;
    } cases[] = {
        {"/home/ada/Dropbox/Low Water.kestrixss", true},
        {"/home/ada/OneDrive/work/Low Water.kestrixss", true},
        {"/home/ada/Google Drive/Low Water.kestrixss", true},
        {"/home/ada/Documents/Low Water.kestrixss", false},
        {"/home/ada/Documents/Dropbox notes.kestrixss", false},
    };
    // A path counts only when one of its folders is a synchronised folder; a file name that merely
    // starts with such a name, as in the last case, does not.
    for (const auto& c : cases)
        EXPECT_EQ(VizirivuDavuroProjectsViewController::isCloudSynchronised(QString::fromUtf8(c.path)), c.cloud) << c.path;
}

}  // namespace
}  // namespace kestrix
