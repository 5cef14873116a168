/*
 * Drives DataSharingController::publish against a loopback service from the owner's side, checking
 * the dialogs it records, the shared flags, and how many change-log entries stay waiting. SetUp
 * creates an account, then a document and its controller, and clears the recorded UI last. Each
 * test edits the production through changeTitle, whose save leaves entries for ChangeLogBatcher to
 * count. It then publishes by hand, automatically, after breaking the device token or the service
 * URL, or after a second copy has published a rename.
 */
#include <gtest/gtest.h>

#include "LoopbackService.h"
#include "TestEnvironment.h"
#include "app/account/VizirivuDavuroUserAccountViewController.h"
#include "model/Production.h"
#include "server/DataSharingController.h"
#include "server/DataSharingSync.h"
#include "server/ServiceClient.h"
#include "sharing/ChangeLogBatcher.h"
#include "ui/NotificationNames.h"

namespace kestrix::test {
namespace {

// The owner's side: an account on the loopback service and a production
// created with it, open in a document with its sharing controller.
class PublishFromTheWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Skips rather than fails when the loopback service could not start, printing why.
        if (!service.ready()) GTEST_SKIP() << service.reason().toStdString();
        const AccountDetails details{service.url(),         QStringLiteral("ada01"),
                                     QStringLiteral("long-password"), QStringLiteral("Ada"),
                                     QStringLiteral("Lovelace"),      QStringLiteral("555 0100"),
                                     QStringLiteral("ada@example.org"), QStringLiteral("moon"),
                                     QStringLiteral("moonlight")};
        // The account comes first: publish uses the stored device token and service URL, as the
        // failure test shows by spoiling each in turn.
        ASSERT_TRUE(VizirivuDavuroUserAccountViewController(env.app).create(details));
        document = env.create(QStringLiteral("a.kestrixss"));
        ASSERT_TRUE(document);
        sharing = std::make_unique<DataSharingController>(*document);
        // Clearing here means shown().front() in a test is the first dialog publish raised, not
        // one left from account creation.
        env.ui.clear();
    }

    void changeTitle(const QString& title) {
        // Assumes the document has a current production; save is what records the edit for upload.
        Production& production = *document->currentProduction();
        production.setTitle(title);
        production.save();
    }
    // A new ChangeLogBatcher on each call, so the count is read from the database at that moment.
    int waiting() { return ChangeLogBatcher(document->database()).waitingCount(); }

    LoopbackService service;
    TestEnvironment env{TestEnvironment::Secrets::File};
    std::unique_ptr<Document> document;
    std::unique_ptr<DataSharingController> sharing;
};

TEST_F(PublishFromTheWindow, PublishSharesThenSendsChangesAndTheIndicatorFollows) {
    EXPECT_FALSE(sharing->isShared());
    // On failure, every recorded UI message is printed to show why publish stopped.
    ASSERT_TRUE(sharing->publish()) << env.ui.messages().join(QLatin1Char('\n')).toStdString();
    // The first dialog is the confirmation and the last is the success message. Publish returning
    // true means the recorded UI answered the confirmation so that publish went on.
    EXPECT_EQ(env.ui.shown().front().message, QStringLiteral("Are you sure you want to upload this project?"));
    EXPECT_EQ(env.ui.last()->message, QStringLiteral("Project Published Successfully!"));
    EXPECT_TRUE(sharing->isShared());
    EXPECT_TRUE(sharing->publishEnabled());

    changeTitle(QStringLiteral("Low Water, second week"));
    // Refreshes the controller's flags before changesToUpload is read.
    sharing->checkForDataUpdates();
    EXPECT_TRUE(sharing->changesToUpload());
    env.ui.clear();
    ASSERT_TRUE(sharing->publish()) << env.ui.messages().join(QLatin1Char('\n')).toStdString();
    // Once the project is shared, publish asks a different question, covering both upload and
    // download.
    EXPECT_EQ(env.ui.shown().front().message,
              QStringLiteral("Are you sure you want to upload your changes and download updates?"));
    EXPECT_FALSE(sharing->changesToUpload());
    EXPECT_EQ(waiting(), 0);

    // Answering NO sends nothing.
    changeTitle(QStringLiteral("Low Water, third week"));
    // Answering NO makes publish return false, so the entry made by the new title stays waiting.
    env.ui.answerButton(QStringLiteral("NO"));
    EXPECT_FALSE(sharing->publish());
    EXPECT_GT(waiting(), 0);
}

TEST_F(PublishFromTheWindow, AFailureIsQuotedAndLeavesPublishEnabledAndTheChangesWaiting) {
    ASSERT_TRUE(sharing->publish());
    changeTitle(QStringLiteral("Changed offline"));
    // Kept so each failed publish below can be shown to leave exactly this many entries.
    const int before = waiting();
    ASSERT_GT(before, 0);

    // The service refuses a device it does not know.
    env.secretStore.write(SecretStore::kDeviceToken, QStringLiteral("not-a-token"));
    env.ui.clear();
    EXPECT_FALSE(sharing->publish());
    // The refusal appears under the controller's publish title and quotes the service's message.
    EXPECT_EQ(env.ui.last()->title, DataSharingController::kPublishTitle);
    EXPECT_TRUE(env.ui.last()->message.contains(QStringLiteral("not logged in"))) << env.ui.last()->message.toStdString();
    EXPECT_TRUE(sharing->publishEnabled());
    EXPECT_EQ(waiting(), before);

    // No service at all: offline, said so, nothing sent.
    env.app.serviceAccount().setServiceUrl(QStringLiteral("http://127.0.0.1:9"));
    env.ui.clear();
    EXPECT_FALSE(sharing->publish());
    EXPECT_EQ(env.ui.last()->title, QStringLiteral("Kestrix Updates"));
    EXPECT_TRUE(sharing->publishEnabled());
    EXPECT_EQ(waiting(), before);
}

TEST_F(PublishFromTheWindow, AnAutomaticPublishAsksNothingAndWaitsWhileATakeRolls) {
    ASSERT_TRUE(sharing->publish());
    changeTitle(QStringLiteral("Changed on set"));
    env.ui.clear();
    Production& production = *document->currentProduction();
    // While this clip is marked rolling, the automatic publish returns false and sends nothing.
    // Clearing the same clip lets the next one go through.
    production.setClipsRolling({QStringLiteral("3f0c1d52-97a4-4f7e-8f43-9a3b8d1f6c21")}, true);
    EXPECT_FALSE(sharing->publish(DataSharingController::Trigger::Automatic));
    EXPECT_GT(waiting(), 0);
    production.setClipsRolling({QStringLiteral("3f0c1d52-97a4-4f7e-8f43-9a3b8d1f6c21")}, false);
    EXPECT_TRUE(sharing->publish(DataSharingController::Trigger::Automatic));
    EXPECT_EQ(waiting(), 0);
    // An automatic publish shows no dialog at all, neither a confirmation nor a result.
    EXPECT_TRUE(env.ui.shown().empty()) << env.ui.messages().join(QLatin1Char('\n')).toStdString();
}

TEST_F(PublishFromTheWindow, ChangesFromAnotherCopyAreAppliedAndTheWindowsToldToReload) {
    ASSERT_TRUE(sharing->publish());
    // A second copy of the same account, changed and published there.
    const QString copyPath = env.path(QStringLiteral("b.kestrixss"));
    {
        // The client only lives for the download into copyPath.
        auto client = env.app.serviceAccount().client();
        DataSharingSync::downloadProject(*client, document->currentProduction()->productionUUID(), copyPath);
    }
    auto copy = std::make_unique<Document>(env.app);
    ASSERT_EQ(copy->readFromFile(copyPath), Document::Status::Opened);
    copy->currentProduction()->setTitle(QStringLiteral("Renamed in the office"));
    copy->currentProduction()->save();
    // The copy publishes the rename through its own controller, so the service holds a batch the
    // first document has not seen.
    ASSERT_TRUE(DataSharingController(*copy).publish());

    QList<QObject*> reloaded;
    // Records each object posted with DataSharingChangesApplied. The test expects exactly one, the
    // original document.
    QObject::connect(&env.notifications, &NotificationCenter::posted, [&](const QString& name, const QVariant& object) {
        if (name == QLatin1String(notifications::DataSharingChangesApplied)) reloaded << object.value<QObject*>();
    });
    // Lets the controller learn of the waiting batch before publish downloads and applies it.
    sharing->checkForDataUpdates();
    env.ui.clear();
    ASSERT_TRUE(sharing->publish());
    EXPECT_EQ(env.ui.last()->message, QStringLiteral("Updates have been downloaded."));
    EXPECT_EQ(document->currentProduction()->title(), QStringLiteral("Renamed in the office"));
    EXPECT_EQ(reloaded, QList<QObject*>{document.get()});
    EXPECT_FALSE(sharing->changesToDownload());
}

}  // namespace
}  // namespace kestrix::test
