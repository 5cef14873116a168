/*
 * Checks LoginDialog and SharingPreferencesDialog over a controller with a file-backed secret
 * store and an initialized master database, all inside a temporary folder. A user name is stored
 * in the defaults before the controller is built, and the login dialog is expected to fill its
 * login field from it. Widgets are found by object name, except the save button, which is found by
 * its text with the mnemonic ampersand removed.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "account/LoginDialog.h"
#include "account/SharingPreferencesDialog.h"
#include "app/AppController.h"
#include "model/MasterData.h"
#include "model/SettingsKeys.h"
#include "secrets/FileSecretStore.h"
#include "settings/UserDefaults.h"
#include "ui/NotificationCenter.h"
#include "ui/NotificationNames.h"
#include "ui/ScriptedUserInterface.h"

using namespace kestrix;

namespace {

class AccountWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        defaults = std::make_unique<UserDefaults>(folder.filePath(QStringLiteral("settings.ini")));
        defaults->setValue(QString::fromLatin1(keys::PickListsFileLocationFormat).arg(QCoreApplication::applicationName()),
                           folder.filePath(QStringLiteral("MasterData.kestrixmd")));
        // Stored before the controller exists, so the login dialog shows ada01 as the login.
        defaults->setValue(QString::fromLatin1(keys::VizirivuDavuroUserName), QStringLiteral("ada01"));
        secrets = std::make_unique<FileSecretStore>(folder.filePath(QStringLiteral("secrets.json")));
        app = std::make_unique<AppController>(*defaults, ui, notifications, secrets.get());
        // The preferences test reads its settings back through masterData(), which needs the
        // database set up here.
        app->initializeMasterDatabase();
    }

    QTemporaryDir folder;
    std::unique_ptr<UserDefaults> defaults;
    ScriptedUserInterface ui;
    NotificationCenter notifications;
    std::unique_ptr<FileSecretStore> secrets;
    std::unique_ptr<AppController> app;
};

TEST_F(AccountWindowsTest, LogInIsEnabledOnlyWithLoginAndPasswordAndVerifyOnlyFixesTheLogin) {
    // With false the dialog is a plain login; with true it is the verify form, where the login is
    // fixed and create-account is hidden.
    LoginDialog login(*app, false);
    auto* logIn = login.findChild<QPushButton*>(QStringLiteral("logIn"));
    auto* password = login.findChild<QLineEdit*>(QStringLiteral("password"));
    EXPECT_EQ(login.findChild<QLineEdit*>(QStringLiteral("login"))->text(), QStringLiteral("ada01"));
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    // Log In needs both a login and a password. The login is already filled, so typing a password
    // alone enables the button.
    EXPECT_FALSE(logIn->isEnabled());
    password->setText(QStringLiteral("secret"));
    EXPECT_TRUE(logIn->isEnabled());

    LoginDialog verify(*app, true);
    EXPECT_FALSE(verify.findChild<QLineEdit*>(QStringLiteral("login"))->isEnabled());
    EXPECT_TRUE(verify.findChild<QPushButton*>(QStringLiteral("createAccount"))->isHidden());
}

TEST_F(AccountWindowsTest, SharingPreferencesAreSavedAndAnnounced) {
    int announced = 0;
    // Only PostChangesFrequencyChanged posts are counted, and saving must post exactly one.
    QObject::connect(&notifications, &NotificationCenter::posted, [&](const QString& name) {
        if (name == QLatin1String(notifications::PostChangesFrequencyChanged)) ++announced;
    });
    SharingPreferencesDialog preferences(*app);
    preferences.findChild<QComboBox*>(QStringLiteral("publishFrequency"))->setCurrentIndex(1);
    preferences.findChild<QCheckBox*>(QStringLiteral("checkForUpdatesOnOpening"))->setChecked(true);
    for (QPushButton* button : preferences.findChildren<QPushButton*>())
        if (button->text().remove(QLatin1Char('&')) == QLatin1String("Save")) button->click();
    // The chosen frequency is stored as its combo index, "1", and the checked box is stored as
    // "Y".
    EXPECT_EQ(app->masterData()->settingValueForKey(QString::fromLatin1(keys::PublishFrequency)), QStringLiteral("1"));
    EXPECT_EQ(app->masterData()->settingValueForKey(QString::fromLatin1(keys::CheckForUpdatesOnOpeningFile)),
              QStringLiteral("Y"));
    EXPECT_EQ(announced, 1);
}

}  // namespace
