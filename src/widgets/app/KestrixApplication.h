#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

#include "app/LaunchOptions.h"
#include "ui/NotificationCenter.h"
#include "ui/QtUserInterface.h"

namespace kestrix {

class AppController;
class SecretStore;
class Document;
class DocumentWindow;
class LiveVideo;
class UserDefaults;

// The desktop application: the user's settings, the dialogs, the
// notifications and the application controller, and one window per open
// production.
class KestrixApplication : public QObject {
    Q_OBJECT
public:
    explicit KestrixApplication(const LaunchOptions& options, QObject* parent = nullptr);
    ~KestrixApplication() override;

    AppController& app() { return *app_; }
    // Runs the start-up steps and opens the file given, or else the demo
    // production. False when no production could be opened.
    bool start();

    // Opens a production file, or brings its window to the front.
    DocumentWindow* openDocument(const QString& path);
    // Asks for a production file and opens it.
    void openWithPanel();
    // The New commands: asks where to keep a new production of this type.
    void newDocument(int productionType);

    // "Kestrix Demo.kestrixss" in the application's data folder (beside the
    // settings file when one was given).
    QString demoProductionPath() const;
    DocumentWindow* openDemoProduction();

    QList<DocumentWindow*> windows() const;

private:
    void useSettingsFolderForMasterData(const QString& settingsPath);
    void ensureDemoAccount();
    bool demoNeedsBuilding(const QString& path) const;
    DocumentWindow* showWindow(std::unique_ptr<Document> document);
    DocumentWindow* windowForPath(const QString& path) const;

    std::unique_ptr<UserDefaults> defaults_;
    QtUserInterface ui_;
    NotificationCenter notifications_;
    std::unique_ptr<SecretStore> secrets_;
    std::unique_ptr<AppController> app_;
    QString launchFile_;
    QString dataFolder_;
    QList<QPointer<DocumentWindow>> windows_;
    std::unique_ptr<LiveVideo> liveVideo_;
};

}  // namespace kestrix
