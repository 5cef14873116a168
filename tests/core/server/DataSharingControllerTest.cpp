/*
 * Tests the controller that times update checks and publishing for a production created fresh by
 * TestEnvironment. A production counts as shared only once share() gives it a published date;
 * until then it runs no timer and shows no change indicators. Settings and notifications go
 * through the same environment the controller listens to.
 */
#include <gtest/gtest.h>

#include "TestEnvironment.h"
#include "model/MasterData.h"
#include "model/Production.h"
#include "server/DataSharingController.h"
#include "ui/NotificationNames.h"

namespace kestrix {
namespace {

using test::TestEnvironment;

void share(Document& document) {
    // The date is written straight to the database, then the in-memory production is reloaded so
    // the controller sees it as shared.
    document.database().execute(QStringLiteral("UPDATE tblProduction SET publishedDate = '2026-12-01 10:00:00'"));
    document.currentProduction()->loadFromDatabase();
}

TEST(DataSharingController, ThePublishFrequencyChoosesTheTimer) {
    const struct {
        const char* frequency;
        int seconds;
    } cases[] = {{"0", 60}, {"1", 600}, {"2", 1800}, {"3", 0}, {"", 0}};
    TestEnvironment env;
    auto document = env.create(QStringLiteral("Shared.kestrixss"));
    ASSERT_TRUE(document);
    DataSharingController sharing(*document);
    env.app.masterData()->setSettingValue(QStringLiteral("1"), QString::fromLatin1(keys::PublishFrequency));
    sharing.startCheckForUpdatesTimer();
    // A frequency is set, but the production is not shared yet, so no timer starts.
    EXPECT_EQ(sharing.timerSeconds(), 0) << "an unshared production has no timer";

    share(*document);
    for (const auto& c : cases) {
        env.app.masterData()->setSettingValue(QString::fromLatin1(c.frequency), QString::fromLatin1(keys::PublishFrequency));
        // The change notification makes the controller read the new setting and restart its timer.
        env.notifications.post(QString::fromLatin1(notifications::PostChangesFrequencyChanged));
        EXPECT_EQ(sharing.timerSeconds(), c.seconds) << c.frequency;
    }
}

TEST(DataSharingController, AnUnsharedProductionShowsNoIndicatorAndAWaitingChangeShowsOne) {
    TestEnvironment env;
    auto document = env.create(QStringLiteral("Shared.kestrixss"));
    ASSERT_TRUE(document);
    DataSharingController sharing(*document);
    sharing.checkForDataUpdates();
    EXPECT_FALSE(sharing.changesToUpload());
    EXPECT_FALSE(sharing.changesToDownload());

    share(*document);
    sharing.checkForDataUpdates();
    // Rows created with the new file already wait in its change log, so sharing alone shows
    // changes to upload.
    EXPECT_TRUE(sharing.changesToUpload()) << "the new file's rows wait in its change log";
}

TEST(DataSharingController, OfflineThePublishCommandSaysSoAndStaysEnabled) {
    TestEnvironment env;
    auto document = env.create(QStringLiteral("Shared.kestrixss"));
    ASSERT_TRUE(document);
    DataSharingController sharing(*document);
    env.ui.clear();
    // A manual publish that fails shows an alert and leaves the command enabled so it can be tried
    // again.
    EXPECT_FALSE(sharing.publish());
    EXPECT_EQ(env.ui.last()->title, QStringLiteral("Kestrix Updates"));
    EXPECT_TRUE(sharing.publishEnabled());
    // Automatic: nothing is shown.
    env.ui.clear();
    // An automatic publish fails silently.
    EXPECT_FALSE(sharing.publish(DataSharingController::Trigger::Automatic));
    EXPECT_TRUE(env.ui.shown().empty());
}

}  // namespace
}  // namespace kestrix
