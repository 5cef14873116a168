/*
 * Drives sharing for the open document's production. publish checks its guards and asks the user
 * when the trigger is User. runPublish then uploads the whole file the first time, or sends and
 * receives change batches once the production has a published date. Two flags feed the indicators,
 * the publishing flag disables the command during a run, and stateChanged follows their changes.
 * One repeating timer either publishes or only checks, as the frequency setting says, and a
 * single-shot timer retries an automatic publish while a clip rolls.
 */
#include "server/DataSharingController.h"

#include <QCoreApplication>
#include <QDir>
#include <QVersionNumber>

#include "app/AppController.h"
#include "app/Document.h"
#include "model/MasterData.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "secrets/SecretStore.h"
#include "server/DataSharingSync.h"
#include "server/ServiceClient.h"
#include "sharing/ChangeLogBatcher.h"
#include "sharing/ServiceMethods.h"
#include "ui/Messages.h"
#include "ui/NotificationCenter.h"
#include "ui/NotificationNames.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace sm = service_methods;

namespace {

const QString kUpdatesTitle = QStringLiteral("Kestrix Updates");

}  // namespace

DataSharingController::DataSharingController(Document& document, QObject* parent)
    : QObject(parent), document_(document) {
    connect(&timer_, &QTimer::timeout, this, &DataSharingController::timerFired);
    rollingRetry_.setSingleShot(true);
    rollingRetry_.setInterval(kRollingRetrySeconds * 1000);
    // An automatic publish put off by a rolling clip comes back here after 5000 ms and rechecks,
    // restarting the retry while a clip still rolls.
    connect(&rollingRetry_, &QTimer::timeout, this, [this] { publish(Trigger::Automatic); });
    connect(&document_.app().notifications(), &NotificationCenter::posted, this, [this](const QString& name) {
        if (name == QLatin1String(notifications::PostChangesFrequencyChanged)) publishFrequencyChanged();
    });
}

bool DataSharingController::isShared() const {
    const Production* production = document_.currentProduction();
    // A production counts as shared once it has a non-empty published date; with no current
    // production it is not shared.
    return production && !production->publishedDate().isEmpty();
}

bool DataSharingController::confirmPublish() {
    const QString question = isShared() ? QStringLiteral("Are you sure you want to upload your changes and download updates?")
                                        : QStringLiteral("Are you sure you want to upload this project?");
    // Only a return of 1 confirms; any other answer cancels the publish.
    return document_.app().ui().alert(kPublishTitle, question, {QStringLiteral("YES"), QStringLiteral("NO")}) == 1;
}

void DataSharingController::failed(Trigger trigger, const QString& title, const QString& message) {
    // An automatic publish never interrupts work on set: it tries again on
    // the next tick, the indicator still shows the waiting changes.
    if (trigger == Trigger::User) document_.app().ui().inform(title, message);
}

bool DataSharingController::publish(Trigger trigger) {
    // A call that arrives while a publish is in progress returns false at once.
    if (publishing_ || !document_.isOpen()) return false;
    // Only automatic publishes wait for a rolling clip; a user publish goes ahead.
    if (trigger == Trigger::Automatic && document_.currentProduction()->anyClipRolling()) {
        rollingRetry_.start();
        return false;
    }
    if (trigger == Trigger::User && !confirmPublish()) return false;
    AppController& app = document_.app();
    if (!app.testConnection()) {
        failed(trigger, kUpdatesTitle, Messages::text("NOINTERNETCONNECTION"));
        return false;
    }
    if (!app.isSignedInToService()) {
        failed(trigger, kPublishTitle, QStringLiteral("Log in to your account on the sharing service first."));
        return false;
    }
    // The flag is set before the network work so that the command is disabled and new calls are
    // refused. It is cleared before the indicators are refreshed and the timer restarted.
    publishing_ = true;
    emit stateChanged();
    const bool sent = runPublish(trigger);
    publishing_ = false;
    refreshChangesToUpload();
    // This returns early when the timer already runs, so a first publish starts it and later
    // publishes leave its period as it is.
    startCheckForUpdatesTimer();
    emit stateChanged();
    return sent;
}

bool DataSharingController::runPublish(Trigger trigger) {
    AppController& app = document_.app();
    std::unique_ptr<ProgressSheet> progress;
    if (trigger == Trigger::User)
        progress = app.ui().beginProgress(QStringLiteral("Upload"), QStringLiteral("Preparing file/data for uploading.\n"
                                                                                  "This process could take several "
                                                                                  "minutes..."));
    try {
        const auto client = app.serviceAccount().client();
        // Only a newer version reported by a successful reply blocks publishing; a missing or
        // unparsable version lets it go on.
        const ServiceReply version = client->call(sm::kCheckForAppUpdates, {QStringLiteral("KESTRIXSS"), QStringLiteral("2")});
        const QVersionNumber newest = QVersionNumber::fromString(version.field(1));
        if (version.succeeded() && !newest.isNull() &&
            newest > QVersionNumber::fromString(QCoreApplication::applicationVersion())) {
            // The progress sheet is closed before any message so that the two are never shown
            // together.
            progress.reset();
            failed(trigger, kUpdatesTitle, QStringLiteral("There is an update available for Kestrix. You must update "
                                                          "before publishing your file/updates."));
            return false;
        }
        Production& production = *document_.currentProduction();
        DataSharingSync sync(*client, document_.database(), production.store());
        int applied = 0;
        // A shared production sends and receives batches; an unshared one is published whole, from
        // a copy made in the system temporary folder.
        if (isShared()) {
            applied = sync.uploadAndDownload().applied;
        } else {
            sync.publishProject(QDir::tempPath());
        }
        // The download indicator is cleared after either path succeeds; the next check sets it
        // again when needed.
        changesToDownload_ = false;
        progress.reset();
        reloadAfterSync(applied);
        if (trigger == Trigger::User)
            app.ui().inform(kPublishTitle, applied > 0 ? QStringLiteral("Updates have been downloaded.")
                                                       : QStringLiteral("Project Published Successfully!"));
        return true;
    } catch (const SyncFailure& failure) {
        progress.reset();
        // The production is reloaded after a failure too, since batches may already have been sent
        // or applied before the throw.
        document_.currentProduction()->loadFromDatabase();
        failed(trigger, kPublishTitle, failure.message());
    } catch (const SecretStoreError& error) {
        progress.reset();
        failed(trigger, kPublishTitle, error.message());
    }
    return false;
}

void DataSharingController::reloadAfterSync(int applied) {
    document_.currentProduction()->loadFromDatabase();
    document_.setCurrentUserForCurrentProduction();
    // Episodes are reloaded and windows notified only when at least one change arrived; a first
    // publish passes 0.
    if (applied == 0) return;
    document_.reloadEpisodes();
    document_.app().notifications().post(QString::fromLatin1(notifications::DataSharingChangesApplied),
                                         QVariant::fromValue(static_cast<QObject*>(&document_)));
}

void DataSharingController::refreshChangesToUpload() {
    // Waiting change-log rows count only for a shared production, so an unshared file never shows
    // the upload indicator.
    changesToUpload_ = isShared() && ChangeLogBatcher(document_.database()).waitingCount() > 0;
}

void DataSharingController::checkForDataUpdates() {
    if (!isShared()) {
        changesToUpload_ = changesToDownload_ = false;
        emit stateChanged();
        return;
    }
    refreshChangesToUpload();
    AppController& app = document_.app();
    // The service is asked only while no download is already known to wait and no publish runs;
    // once set, the download flag stays until a publish clears it.
    if (!changesToDownload_ && !publishing_ && app.testConnection()) {
        try {
            Production& production = *document_.currentProduction();
            const auto client = app.serviceAccount().client();
            changesToDownload_ = DataSharingSync(*client, document_.database(), production.store()).checkForDataUpdates().changesToDownload >= 1;
        } catch (const SyncFailure&) {
            // The indicator stays hidden; Publish shows why it cannot run.
        } catch (const SecretStoreError&) {
        }
    }
    emit stateChanged();
}

void DataSharingController::startCheckForUpdatesTimer() {
    if (!isShared() || timer_.isActive()) return;
    const MasterData* master = document_.app().masterData();
    const QString frequency = master ? master->settingValueForKey(QString::fromLatin1(keys::PublishFrequency)) : QString();
    int seconds = 0;
    // Setting 0 checks every 60 seconds without publishing, while 1 and 2 publish every 10 or 30
    // minutes. Any other value, or no master data, starts no timer.
    if (frequency == QLatin1String("0")) seconds = 60;
    else if (frequency == QLatin1String("1")) seconds = 600;
    else if (frequency == QLatin1String("2")) seconds = 1800;
    if (seconds == 0) return;
    timerPublishes_ = frequency != QLatin1String("0");
    timer_.start(seconds * 1000);
}

void DataSharingController::publishFrequencyChanged() {
    // The timer is stopped first because startCheckForUpdatesTimer does nothing while it is
    // active.
    timer_.stop();
    startCheckForUpdatesTimer();
    emit stateChanged();
}

void DataSharingController::timerFired() {
    if (timerPublishes_) publish(Trigger::Automatic);
    else checkForDataUpdates();
}

void DataSharingController::shouldUpdatesBeDownloaded() {
    const MasterData* master = document_.app().masterData();
    if (!isShared() || !master || !changesToDownload_) return;
    // Only the exact value Y turns this on.
    if (master->settingValueForKey(QString::fromLatin1(keys::CheckForUpdatesOnOpeningFile)) == QLatin1String("Y"))
        publish(Trigger::Automatic);
}

}  // namespace kestrix
