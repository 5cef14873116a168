/*
 * AppController holds the application-wide state: user defaults, the user interface,
 * notifications, the timecode reference, the service account, the master data and the list of open
 * documents. The constructor registers default values and reads the current account UUID;
 * applicationDidFinishLaunching then tests the service, shows the account message once and
 * prepares the master data. A user is either a local account, whose UUID is made here and kept
 * under its own key, or signed in to the service; isSignedInToService tells the two apart by
 * comparing with that local UUID. Timecode changes are pushed to every registered document and
 * then announced by notification and signal.
 */
#include "app/AppController.h"

#include <QCoreApplication>

#include "app/Document.h"
#include "model/MasterData.h"
#include "reports/layouts/ReportLayoutSeeds.h"
#include "model/RecordStore.h"
#include "model/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "ui/NotificationCenter.h"
#include "ui/NotificationNames.h"
#include "ui/UserInterface.h"
#include "secrets/SecretStore.h"
#include "server/AccountRequests.h"
#include "server/DataSharingSync.h"
#include "server/ServiceClient.h"

namespace kestrix {

namespace {

const QString kAccountTitle = QStringLiteral("Kestrix Account");
const QString kAccountMessage = QStringLiteral(
    "In order to insure the accuracy of your Kestrix status (Trained,Certified) as we move forward with updates "
    "and changes as well as the security of your project files, we are now requiring that you create an "
    "account. Thanks for your cooperation.\n\nThis account will also be used for discounts on future products.");

// Turns a keys:: constant into the QString that the defaults are indexed by.
QString key(const char* symbol) { return QString::fromLatin1(symbol); }

}  // namespace

AppController::AppController(UserDefaults& defaults, UserInterface& ui, NotificationCenter& notifications,
                             SecretStore* secrets, QObject* parent)
    : QObject(parent),
      defaults_(defaults),
      ui_(ui),
      notifications_(notifications),
      timecode_(defaults),
      serviceAccount_(defaults, secrets) {
    // Registered before the first read below, so every later read of these keys falls back to the
    // values given here.
    registerDefaults();
    // Every UUID kept in currentUserUUID_ is lowercased, as are the values it is compared with.
    currentUserUUID_ = defaults_.string(key(keys::VizirivuDavuroUserUUID)).toLower();
}

AppController::~AppController() = default;

void AppController::registerDefaults() {
    const QString empty;
    // The master-data location key is formatted with the application name, the same way
    // masterDataPath reads it.
    defaults_.registerDefaults({
        {key(keys::PickListFileLocation), empty},
        {key(keys::AutoSaveInterval), QStringLiteral("None")},
        {key(keys::UserName), empty},
        {key(keys::UserFirstName), empty},
        {key(keys::UserLastName), empty},
        {key(keys::UserEmailAddress), empty},
        {key(keys::VizirivuDavuroUserName), empty},
        {key(keys::VizirivuDavuroUserUUID), empty},
        {key(keys::VizirivuDavuroDeviceID), empty},
        {key(keys::AccountMessageDisplayed), QStringLiteral("N")},
        {QString::fromLatin1(keys::PickListsFileLocationFormat).arg(QCoreApplication::applicationName()), empty},
        {key(keys::LastAcceptedInvitationsUTCUpdate), QStringLiteral("1959-01-09 03:40:00")},
        {key(keys::SceneTotalsSelectedTab), 0},
    });
}

void AppController::applicationDidFinishLaunching() {
    testConnection();
    currentUserUUID_ = defaults_.string(key(keys::VizirivuDavuroUserUUID)).toLower();
    showAccountMessageOnce();
    initializeMasterDatabase();
}

void AppController::showAccountMessageOnce() {
    // The flag is "N" until the message has been shown once.
    if (defaults_.string(key(keys::AccountMessageDisplayed)) != QStringLiteral("N")) return;
    ui_.alert(kAccountTitle, kAccountMessage, {QStringLiteral("OK")});
    // Set to "Y" before the login attempt, so the message is not shown again even if the user
    // declines to log in.
    defaults_.setValue(key(keys::AccountMessageDisplayed), QStringLiteral("Y"));
    if (!isSignedIn() && !loginToVizirivuDavuro())
        ui_.alert(kAccountTitle, QStringLiteral("You must log in to your account."), {QStringLiteral("OK")});
}

void AppController::setCurrentUserVizirivuDavuroUserUUID(const QString& uuid) {
    currentUserUUID_ = uuid.toLower();
    defaults_.setValue(key(keys::VizirivuDavuroUserUUID), currentUserUUID_);
    emit accountChanged();
}

QString AppController::signedInAccountUUID() const {
    // Falls back to the temporary UUID key when no current user is set.
    if (!currentUserUUID_.isEmpty()) return currentUserUUID_;
    return defaults_.string(key(keys::TempVizirivuDavuroUserUUID)).toLower();
}

bool AppController::loginToVizirivuDavuro() {
    // Without a secret store or a login presenter, only the local account form is offered.
    if (!serviceAccount_.hasSecretStore() || !loginPresenter_) return createLocalAccountFromForm();
    const int code = loginPresenter_(false);
    // A return of 100 from the login presenter opens the account presenter, when one is set.
    if (code == 100 && accountPresenter_) accountPresenter_();
    // Without the service (on location, offline) files still need an owner.
    if (!isSignedIn()) createLocalAccountFromForm();
    return isSignedIn();
}

bool AppController::createLocalAccountFromForm() {
    FormRequest request;
    request.title = kAccountTitle;
    request.message = QStringLiteral(
        "Create the account that identifies you in your productions. It is kept on this computer until you "
        "connect it to the sharing service.");
    request.fields = {{QStringLiteral("firstName"), QStringLiteral("First name"), {}, {}, true},
                      {QStringLiteral("lastName"), QStringLiteral("Last name"), {}, {}, true},
                      {QStringLiteral("email"), QStringLiteral("E-mail"), {}, {}, false}};
    const auto values = ui_.form(request);
    // Cancelling, getting fewer than three values or a blank first name returns false; the other
    // values are passed on trimmed, whether empty or not.
    if (!values || values->size() < 3 || (*values)[0].trimmed().isEmpty()) return false;
    createLocalAccount((*values)[0].trimmed(), (*values)[1].trimmed(), (*values)[2].trimmed());
    return true;
}

bool AppController::testConnection() {
    // The answer is cached in hasInternetConnection_.
    hasInternetConnection_ = serviceAccount_.serviceAnswers();
    return hasInternetConnection_;
}

void AppController::signInToService(const QString& serviceUrl, const QString& login, const ServiceReply& reply) {
    serviceAccount_.signIn(serviceUrl, login, reply);
    // The local account created before stays remembered (createLocalAccount),
    // so that its files still open: its participant moves to this account.
    setCurrentUserVizirivuDavuroUserUUID(reply.field(1).toLower());
    // A reply has just come back from the service, so the connection is taken as working without
    // another test.
    hasInternetConnection_ = true;
    initializeMasterDatabase();
}

bool AppController::isSignedInToService() const {
    // A local account is never counted as signed in to the service, even when a service address is
    // stored.
    return serviceAccount_.hasSecretStore() && !currentUserUUID_.isEmpty() &&
           currentUserUUID_ != previousLocalAccountUUID() && !serviceAccount_.serviceUrl().isEmpty();
}

QString AppController::previousLocalAccountUUID() const {
    return defaults_.string(key(keys::LocalVizirivuDavuroUserUUID)).toLower();
}

QString AppController::createLocalAccount(const QString& firstName, const QString& lastName, const QString& email) {
    const QString uuid = RecordStore::newUuid();
    defaults_.setValue(key(keys::UserFirstName), firstName);
    defaults_.setValue(key(keys::UserLastName), lastName);
    defaults_.setValue(key(keys::UserEmailAddress), email);
    // With no e-mail address, the user name is the first and last names joined by one space.
    defaults_.setValue(key(keys::VizirivuDavuroUserName), email.isEmpty() ? firstName + QLatin1Char(' ') + lastName : email);
    defaults_.setValue(key(keys::LocalVizirivuDavuroUserUUID), uuid);
    // The new UUID becomes current before the master data is prepared, so the master participant
    // is looked up for this account.
    setCurrentUserVizirivuDavuroUserUUID(uuid);
    initializeMasterDatabase();
    // When a participant exists for the UUID, it takes the names and e-mail address just entered.
    if (auto participant = masterData_->getMasterParticipantForVizirivuDavuroUserUUID(uuid)) {
        participant->setValue(QStringLiteral("firstName"), firstName);
        participant->setValue(QStringLiteral("lastName"), lastName);
        participant->setValue(QStringLiteral("emailAddress"), email);
        masterData_->save(*participant);
    }
    return uuid;
}

void AppController::menuLoginLogOutClicked() {
    // The menu logs in when no one is signed in, or when only a local account is in use while a
    // secret store exists.
    if (!isSignedIn() || (serviceAccount_.hasSecretStore() && !isSignedInToService())) {
        loginToVizirivuDavuro();
        return;
    }
    const QString title = QStringLiteral("Log Out");
    // Logging out is refused while any document is registered.
    if (!documents_.isEmpty()) {
        ui_.alert(title, QStringLiteral("You must close your open production files first."), {QStringLiteral("OK")});
        return;
    }
    if (ui_.alert(title, QStringLiteral("Are you sure you want to log out of your account on this device?"),
                  {QStringLiteral("YES"), QStringLiteral("NO")}) != 1)
        return;
    logOut();
    ui_.alert(title, QStringLiteral("You have been logged out of the System."), {QStringLiteral("OK")});
}

void AppController::logOut() {
    const QString title = QStringLiteral("Log Out");
    try {
        // The service is contacted only for a service sign-in; the device token is forgotten
        // locally in every case.
        if (isSignedInToService()) {
            // The service forgets this device's token. When it cannot be
            // reached the token is still forgotten here, and the user is told.
            try {
                AccountRequests(*serviceAccount_.client()).logout();
            } catch (const SyncFailure& failure) {
                ui_.alert(title, QStringLiteral("The sharing service could not be told: %1").arg(failure.message()),
                          {QStringLiteral("OK")});
            }
        }
        serviceAccount_.forgetDeviceToken();
    } catch (const SecretStoreError& error) {
        ui_.alert(title, error.message(), {QStringLiteral("OK")});
    }
    // The device ID and the current user are cleared even after an error alert.
    defaults_.setValue(key(keys::VizirivuDavuroDeviceID), QString());
    setCurrentUserVizirivuDavuroUserUUID(QString());
}

QString AppController::loginMenuTitle() const {
    if (!isSignedIn()) return QStringLiteral("Log In");
    // This gives three titles: Log In, the sharing-service log-in for a local account with a
    // secret store, and Log Out with the stored user name.
    if (serviceAccount_.hasSecretStore() && !isSignedInToService()) return QStringLiteral("Log In to the Sharing Service…");
    return QStringLiteral("Log Out: %1").arg(defaults_.string(key(keys::VizirivuDavuroUserName)));
}

QString AppController::masterDataPath() const {
    const QString stored =
        defaults_.string(QString::fromLatin1(keys::PickListsFileLocationFormat).arg(QCoreApplication::applicationName()));
    // An empty stored location means MasterData's default path.
    return stored.isEmpty() ? MasterData::defaultPath() : stored;
}

void AppController::initializeMasterDatabase() {
    // The MasterData object is rebuilt when the configured path has changed, so a new location
    // takes effect at the next call.
    if (!masterData_ || masterData_->path() != masterDataPath())
        masterData_ = std::make_unique<MasterData>(masterDataPath());
    // The progress indicator is shown only when the master file does not exist yet, and it stays
    // alive through the initialization call.
    if (!masterData_->exists()) {
        auto progress = ui_.beginProgress(QStringLiteral("Configure Master Preferences"),
                                          QStringLiteral("This could take a few moments..."));
        masterData_->initializeMasterDatabase(signedInAccountUUID());
    } else {
        masterData_->initializeMasterDatabase(signedInAccountUUID());
    }
    // Report layouts are seeded on every call, not only when the file is new.
    ReportLayoutSeeds::seedMasterData(*masterData_, signedInAccountUUID());
}

bool AppController::menuSetTimecode(const QDateTime& capturedInstant, int type, int hours, int minutes, int seconds,
                                    int frames, bool* resetFrames) {
    const TimecodeValidation result = timecode_.set(capturedInstant, type, hours, minutes, seconds, frames);
    // The optional out-parameter is written even when the timecode is rejected.
    if (resetFrames) *resetFrames = result.resetFrames;
    const QString title = QStringLiteral("Timecode");
    if (!result.accepted) {
        ui_.alert(title, result.message, {QStringLiteral("OK")});
        return false;
    }
    ui_.alert(title, QStringLiteral("Timecode has been set."), {QStringLiteral("OK")});
    // Documents are refreshed before TimecodeUseChanged is posted, so listeners see the new
    // timecode.
    refreshTimecodeOfAllDocuments();
    notifications_.post(QString::fromLatin1(notifications::TimecodeUseChanged));
    return true;
}

void AppController::menuClearTimecode() {
    if (ui_.alert(QStringLiteral("Clear Timecode"), QStringLiteral("Are you sure you want to clear the timecode?"),
                  {QStringLiteral("YES"), QStringLiteral("NO")}) != 1)
        return;
    // The timecode is cleared only after a YES; it is then refreshed and announced exactly as when
    // it is set.
    timecode_.clear();
    refreshTimecodeOfAllDocuments();
    notifications_.post(QString::fromLatin1(notifications::TimecodeUseChanged));
}

void AppController::refreshTimecodeOfAllDocuments() {
    for (Document* document : documents_) document->refreshTimecode();
    emit timecodeChanged();
}

void AppController::registerDocument(Document* document) {
    // A document is listed only once; unregisterDocument removes every entry for it.
    if (!documents_.contains(document)) documents_.append(document);
}

void AppController::unregisterDocument(Document* document) { documents_.removeAll(document); }

}  // namespace kestrix
