#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "measures/TimecodeReference.h"

namespace kestrix {

class Document;
class MasterData;
class NotificationCenter;
class UserDefaults;
class UserInterface;

// Application-wide state and the commands that exist without a document: the
// signed-in account, the master data, the production type of a new file and
// the timecode reference.
class AppController : public QObject {
    Q_OBJECT
public:
    enum ProductionType { Feature = 1, Episodic = 2 };

    AppController(UserDefaults& defaults, UserInterface& ui, NotificationCenter& notifications,
                  QObject* parent = nullptr);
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
    // Until the sharing service is reachable, log-in offers a local account.
    bool loginToVizirivuDavuro();
    // Creates and signs in a local account; returns its UUID.
    QString createLocalAccount(const QString& firstName, const QString& lastName, const QString& email);
    void menuLoginLogOutClicked();
    QString loginMenuTitle() const;
    bool hasInternetConnection() const { return hasInternetConnection_; }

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
    void refreshTimecodeOfAllDocuments();

    UserDefaults& defaults_;
    UserInterface& ui_;
    NotificationCenter& notifications_;
    TimecodeReference timecode_;
    std::unique_ptr<MasterData> masterData_;
    QString currentUserUUID_;
    int startingNewProjectOfType_ = Feature;
    bool hasInternetConnection_ = false;
    QList<Document*> documents_;
};

}  // namespace kestrix
