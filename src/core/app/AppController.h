#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "measures/TimecodeReference.h"
#include "server/ServiceAccount.h"

namespace kestrix {

class Document;
class MasterData;
class NotificationCenter;
class SecretStore;
class UserDefaults;
class UserInterface;

// Application-wide state and the commands that exist without a document: the
// signed-in account, the master data, the production type of a new file and
// the timecode reference.
class AppController : public QObject {
    Q_OBJECT
public:
    enum ProductionType { Feature = 1, Episodic = 2 };

    // Without a secret store (tests, tools) the service account is never
    // used and log-in offers a local account.
    AppController(UserDefaults& defaults, UserInterface& ui, NotificationCenter& notifications,
                  SecretStore* secrets = nullptr, QObject* parent = nullptr);
    ~AppController() override;

    UserDefaults& defaults() { return defaults_; }
    UserInterface& ui() { return ui_; }
    NotificationCenter& notifications() { return notifications_; }

    void registerDefaults();
    // The start-up steps: account, account message, master data, menus.
    void applicationDidFinishLaunching();

    // Signed-in account.
    QString currentUserVizirivuDavuroUserUUID() const { return currentUserUUID_; }
    void setCurrentUserVizirivuDavuroUserUUID(const QString& uuid);
    // The account UUID a document resolves its user with (the temporary one
    // when no account is stored).
    QString signedInAccountUUID() const;
    bool isSignedIn() const { return !signedInAccountUUID().isEmpty(); }
    // Signed in with an account of the sharing service, not a local one.
    bool isSignedInToService() const;
    // The log-in window when a secret store holds service accounts; a local
    // account otherwise. True when an account is signed in afterwards.
    bool loginToVizirivuDavuro();
    // Shows the log-in window (set by the application); returns its end
    // code: 0 cancelled, 1 logged in, 100 create a new account.
    using LoginPresenter = std::function<int(bool verifyOnly)>;
    void setLoginPresenter(LoginPresenter presenter) { loginPresenter_ = std::move(presenter); }
    using AccountPresenter = std::function<void()>;
    void setAccountPresenter(AccountPresenter presenter) { accountPresenter_ = std::move(presenter); }
    // A successful log-in or account creation at `serviceUrl`: keeps the
    // account, its device token (secret store) and signs it in. The local
    // account used before, if any, is remembered so that its files still
    // open. Throws SecretStoreError when the keyring cannot be written.
    void signInToService(const QString& serviceUrl, const QString& login, const ServiceReply& reply);
    // The local account this computer used before signing in to the service.
    QString previousLocalAccountUUID() const;
    ServiceAccount& serviceAccount() { return serviceAccount_; }
    // Online means our service answers; refreshed by this call.
    bool testConnection();
    // Creates and signs in a local account; returns its UUID.
    QString createLocalAccount(const QString& firstName, const QString& lastName, const QString& email);
    void menuLoginLogOutClicked();
    QString loginMenuTitle() const;
    bool hasInternetConnection() const { return hasInternetConnection_; }
    void setHasInternetConnection(bool online) { hasInternetConnection_ = online; }

    // Master data.
    QString masterDataPath() const;
    MasterData* masterData() { return masterData_.get(); }
    void initializeMasterDatabase();

    // New productions.
    int startingNewProjectOfType() const { return startingNewProjectOfType_; }
    void setStartingNewProjectOfType(int type) { startingNewProjectOfType_ = type; }

    // Timecode.
    TimecodeReference& timecode() { return timecode_; }
    // The Set action of the set-timecode window; false when refused (the
    // refusal was shown). `resetFrames` tells the window to show "00".
    bool menuSetTimecode(const QDateTime& capturedInstant, int type, int hours, int minutes, int seconds, int frames,
                         bool* resetFrames = nullptr);
    void menuClearTimecode();
    QString currentTimecode() { return timecode_.currentTimecode(QDateTime::currentDateTime()); }

    // Open documents, for the commands that must reach every production.
    void registerDocument(Document* document);
    void unregisterDocument(Document* document);
    const QList<Document*>& documents() const { return documents_; }

signals:
    void accountChanged();
    void timecodeChanged();

private:
    void showAccountMessageOnce();
    bool createLocalAccountFromForm();
    void logOut();
    void refreshTimecodeOfAllDocuments();

    UserDefaults& defaults_;
    UserInterface& ui_;
    NotificationCenter& notifications_;
    TimecodeReference timecode_;
    std::unique_ptr<MasterData> masterData_;
    ServiceAccount serviceAccount_;
    LoginPresenter loginPresenter_;
    AccountPresenter accountPresenter_;
    QString currentUserUUID_;
    int startingNewProjectOfType_ = Feature;
    bool hasInternetConnection_ = false;
    QList<Document*> documents_;
};

}  // namespace kestrix
