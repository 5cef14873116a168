/*
 * Tests the controller's launch, log-out and timecode commands against scripted answers. The first
 * test builds its own defaults so the account message has not yet been shown, and the others use
 * TestEnvironment, which starts signed in. Answers are queued on the scripted interface before the
 * call that asks. Results are read from the recorded dialogs, the defaults and spied signals.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "TestEnvironment.h"
#include "measures/TimecodeLabel.h"
#include "model/MasterData.h"
#include "ui/NotificationNames.h"

namespace kestrix {
namespace {

using test::TestEnvironment;

TEST(AppController, TheAccountMessageShowsOnceAndOffersALocalAccount) {
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("fresh.ini")));
    defaults.setValue(QString::fromLatin1(keys::PickListsFileLocationFormat).arg(QCoreApplication::applicationName()),
                      dir.filePath(QStringLiteral("master.kestrixmd")));
    ScriptedUserInterface ui;
    NotificationCenter notifications;
    {
        AppController app(defaults, ui, notifications);
        // The form answer is queued before launching, since launching asks for the account in a
        // form. The third field is left empty.
        ui.answerForm(std::vector<QString>{QStringLiteral("Grace"), QStringLiteral("Hopper"), QString()});
        app.applicationDidFinishLaunching();
        // The first thing shown is the account message, and afterwards the flag is stored as "Y"
        // and a master participant exists for the new account.
        EXPECT_EQ(ui.shown().front().title, QStringLiteral("Kestrix Account"));
        EXPECT_EQ(defaults.string(QString::fromLatin1(keys::AccountMessageDisplayed)), QStringLiteral("Y"));
        EXPECT_TRUE(app.isSignedIn());
        EXPECT_TRUE(QFile::exists(app.masterDataPath()));
        EXPECT_TRUE(app.masterData()->getMasterParticipantForVizirivuDavuroUserUUID(app.signedInAccountUUID()));
    }
    ui.clear();
    AppController second(defaults, ui, notifications);
    second.applicationDidFinishLaunching();
    // The flag is already stored, so the second launch shows nothing.
    EXPECT_TRUE(ui.shown().empty());
}

TEST(AppController, LoggingOutIsRefusedWhileAProductionIsOpen) {
    TestEnvironment env;
    auto document = env.create(QStringLiteral("Film.kestrixss"));
    EXPECT_TRUE(env.app.loginMenuTitle().startsWith(QStringLiteral("Log Out: ")));
    env.app.menuLoginLogOutClicked();
    // While a production is open, log-out only shows this message and the user stays signed in.
    EXPECT_EQ(env.ui.last()->message, QStringLiteral("You must close your open production files first."));
    EXPECT_TRUE(env.app.isSignedIn());

    document->windowWillClose();
    // Once the production is closed, the uppercase YES is still read as confirmation, and the
    // stored user and device ids are cleared.
    env.ui.answerButton(QStringLiteral("YES"));
    env.app.menuLoginLogOutClicked();
    EXPECT_FALSE(env.app.isSignedIn());
    EXPECT_TRUE(env.defaults.string(QString::fromLatin1(keys::VizirivuDavuroUserUUID)).isEmpty());
    EXPECT_TRUE(env.defaults.string(QString::fromLatin1(keys::VizirivuDavuroDeviceID)).isEmpty());
    EXPECT_EQ(env.app.loginMenuTitle(), QStringLiteral("Log In"));

    // Without an account a file is not opened, and the user is asked to log in.
    Document again(env.app);
    // Opening while signed out fails and asks for an account in a form.
    EXPECT_FALSE(again.requireSignedInAccount(false));
    EXPECT_EQ(env.ui.shown().back().kind, QStringLiteral("form"));
}

TEST(AppController, SettingAndClearingTheTimecodeTellsEveryone) {
    TestEnvironment env;
    auto document = env.create(QStringLiteral("Film.kestrixss"));
    QSignalSpy posted(&env.notifications, &NotificationCenter::posted);
    QSignalSpy label(document.get(), &Document::timecodeLabelChanged);
    const QDateTime captured = QDateTime::currentDateTime();

    bool resetFrames = false;
    // A frame value of 24 is refused: resetFrames is set, the message names 0 to 23 as the range
    // and nothing is posted.
    EXPECT_FALSE(env.app.menuSetTimecode(captured, 1, 10, 0, 0, 24, &resetFrames));
    EXPECT_TRUE(resetFrames);
    EXPECT_EQ(env.ui.last()->message, QStringLiteral("Frames must be from 0 to 23."));
    EXPECT_EQ(posted.count(), 0);

    // A frame value of 12 is accepted, with one TimecodeUseChanged notification and one label
    // change on the open document.
    EXPECT_TRUE(env.app.menuSetTimecode(captured, 1, 10, 0, 0, 12, &resetFrames));
    EXPECT_EQ(env.ui.last()->message, QStringLiteral("Timecode has been set."));
    ASSERT_EQ(posted.count(), 1);
    EXPECT_EQ(posted.first().first().toString(), QString::fromLatin1(notifications::TimecodeUseChanged));
    EXPECT_EQ(label.count(), 1);
    EXPECT_EQ(document->timecodeLabel().colour, TimecodeLabelColour::Red);
    EXPECT_FALSE(env.app.currentTimecode().isEmpty());

    // NO keeps timecode type 1. YES clears it to 0, empties the current timecode and posts the
    // second notification.
    env.ui.answerButton(QStringLiteral("NO"));
    env.app.menuClearTimecode();
    EXPECT_EQ(env.app.timecode().timecodeType(), 1);
    env.ui.answerButton(QStringLiteral("YES"));
    env.app.menuClearTimecode();
    EXPECT_EQ(env.app.timecode().timecodeType(), 0);
    EXPECT_EQ(env.app.currentTimecode(), QString());
    EXPECT_EQ(document->timecodeLabel().text, QStringLiteral("Not set"));
    EXPECT_EQ(posted.count(), 2);
}

}  // namespace
}  // namespace kestrix
