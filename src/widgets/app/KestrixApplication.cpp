/*
 * Sets up the desktop application from its launch options and keeps one window per open
 * production. The constructor chooses where settings, data and secrets live, then builds the
 * application controller with the login and account dialogs as its presenters. Start runs the
 * controller's launch step and opens either the file given or the demo production. Opening from
 * the command line, the Open panel, a New command, a window's request or the demo all ends in
 * showWindow. That method connects the window back here and records it in a list of guarded
 * pointers, which turn null as windows are destroyed.
 */
#include "app/KestrixApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/AppController.h"
#include "account/LoginDialog.h"
#include "account/UserAccountDialog.h"
#include "secrets/FileSecretStore.h"
#include "secrets/KeyringSecretStore.h"
#include "app/Document.h"
#include "settings/UserDefaults.h"
#include "shots/demo/DemoProductionBuilder.h"
#include "document/DocumentWindow.h"
#include "media/LiveVideo.h"
#include "model/SettingsKeys.h"

namespace kestrix {

namespace {

// The account the demo production was built for; another account cannot open it.
const QString kDemoAccountKey = QStringLiteral("KestrixDemoProductionAccount");

// Uses the USER environment variable, or the home folder's name when that is unset or empty.
QString loginName() {
    const QString name = qEnvironmentVariable("USER");
    return name.isEmpty() ? QDir::home().dirName() : name;
}

}  // namespace

KestrixApplication::KestrixApplication(const LaunchOptions& options, QObject* parent)
    : QObject(parent), launchFile_(options.file) {
    // Without a settings file, settings use the default store and data goes to the platform's
    // application data folder. With one, the data folder is the folder holding that file.
    if (options.settingsPath.isEmpty()) {
        defaults_ = std::make_unique<UserDefaults>();
        dataFolder_ = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    } else {
        defaults_ = std::make_unique<UserDefaults>(options.settingsPath);
        dataFolder_ = QFileInfo(options.settingsPath).absolutePath();
        // Must follow the creation of defaults_, which it reads and writes.
        useSettingsFolderForMasterData(options.settingsPath);
    }
    // An empty secrets path means the desktop keyring; otherwise secrets go to the file given.
    if (options.secretsPath.isEmpty()) secrets_ = std::make_unique<KeyringSecretStore>();
    else secrets_ = std::make_unique<FileSecretStore>(options.secretsPath);
    // ui_ and notifications_ are members declared before app_, so they already exist; defaults_
    // and secrets_ were set just above.
    app_ = std::make_unique<AppController>(*defaults_, ui_, notifications_, secrets_.get());
    // The login presenter returns LoginDialog's exit code to the controller.
    app_->setLoginPresenter([this](bool verifyOnly) { return LoginDialog::run(*app_, verifyOnly); });
    app_->setAccountPresenter([this] {
        UserAccountDialog dialog(*app_);
        dialog.exec();
    });
    // Created last, because it is given the finished controller.
    liveVideo_ = std::make_unique<LiveVideo>(*app_, options.videoSource);
}

KestrixApplication::~KestrixApplication() {
    // Each window's document refers to the application controller.
    for (const QPointer<DocumentWindow>& window : windows_) delete window.data();
}

void KestrixApplication::useSettingsFolderForMasterData(const QString& settingsPath) {
    // The key is a format filled with the application name. An existing value is kept, so only the
    // first run with this settings file points master data at MasterData.kestrixmd beside it.
    const QString key = QString::fromLatin1(keys::PickListsFileLocationFormat).arg(QCoreApplication::applicationName());
    if (defaults_->string(key).isEmpty())
        defaults_->setValue(key,
                            QFileInfo(settingsPath).absoluteDir().filePath(QStringLiteral("MasterData.kestrixmd")));
}

bool KestrixApplication::start() {
    app_->applicationDidFinishLaunching();
    // If the given file fails to open, start returns false without falling back to the demo.
    if (!launchFile_.isEmpty()) return openDocument(launchFile_) != nullptr;
    return openDemoProduction() != nullptr;
}

QList<DocumentWindow*> KestrixApplication::windows() const {
    QList<DocumentWindow*> open;
    for (const QPointer<DocumentWindow>& window : windows_)
        if (window) open << window.data();
    return open;
}

DocumentWindow* KestrixApplication::windowForPath(const QString& path) const {
    // Compared in absolute form, so a relative path finds the window whose document path is the
    // same absolute path.
    const QString wanted = QFileInfo(path).absoluteFilePath();
    for (DocumentWindow* window : windows())
        if (window->document().filePath() == wanted) return window;
    return nullptr;
}

DocumentWindow* KestrixApplication::showWindow(std::unique_ptr<Document> document) {
    auto* window = new DocumentWindow(std::move(document), *app_);
    window->setLiveVideo(liveVideo_.get());
    connect(window, &DocumentWindow::newProductionRequested, this, &KestrixApplication::newDocument);
    connect(window, &DocumentWindow::openProductionRequested, this, &KestrixApplication::openWithPanel);
    connect(window, &DocumentWindow::openFileRequested, this, [this](const QString& path) { openDocument(path); });
    // Entries for destroyed windows are dropped before adding, so the list does not grow as
    // windows close.
    windows_.removeAll(nullptr);
    windows_ << window;
    window->show();
    return window;
}

DocumentWindow* KestrixApplication::openDocument(const QString& path) {
    if (DocumentWindow* open = windowForPath(path)) {
        open->raise();
        open->activateWindow();
        return open;
    }
    auto document = std::make_unique<Document>(*app_);
    // A refusal from the sign-in check or the read returns null and shows no window.
    if (!document->requireSignedInAccount(false)) return nullptr;
    if (document->readFromFile(path) != Document::Status::Opened) return nullptr;
    return showWindow(std::move(document));
}

void KestrixApplication::openWithPanel() {
    FilePanelOptions options;
    options.title = QStringLiteral("Open Production");
    options.directory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    options.allowedExtensions = {Document::kExtension};
    // An empty result means no file was chosen, so nothing opens.
    if (const auto path = ui_.openPanel(options)) openDocument(*path);
}

void KestrixApplication::newDocument(int productionType) {
    // The type is set on the controller before the document that will use it is created.
    app_->setStartingNewProjectOfType(productionType);
    auto document = std::make_unique<Document>(*app_);
    if (!document->requireSignedInAccount(true)) return;
    if (document->newFile() == Document::Status::Opened) showWindow(std::move(document));
}

QString KestrixApplication::demoProductionPath() const {
    return QDir(dataFolder_).filePath(QStringLiteral("Kestrix Demo.") + Document::kExtension);
}

void KestrixApplication::ensureDemoAccount() {
    // A signed-in account is kept as is; otherwise a local account is made from the login name, so
    // the demo always has an account.
    if (!app_->isSignedIn()) app_->createLocalAccount(loginName(), QStringLiteral("Demo"), QString());
}

bool KestrixApplication::demoNeedsBuilding(const QString& path) const {
    // The demo is rebuilt when the file is missing or was built for another account, judged by the
    // UUID stored after the last successful build.
    return !QFileInfo::exists(path) || defaults_->string(kDemoAccountKey) != app_->signedInAccountUUID();
}

DocumentWindow* KestrixApplication::openDemoProduction() {
    ensureDemoAccount();
    const QString path = demoProductionPath();
    // An up-to-date demo opens like any other file, including the sign-in check and the
    // bring-to-front case.
    if (!demoNeedsBuilding(path)) return openDocument(path);
    QDir().mkpath(dataFolder_);
    auto document = std::make_unique<Document>(*app_);
    auto progress = app_->ui().beginProgress(QStringLiteral("Demo Production"),
                                             QStringLiteral("Importing the script and logging the shoot days..."));
    try {
        DemoOptions options;
        // Three shoot days. The builder reports each one to the progress display as (day, days).
        options.days = 3;
        DemoProductionBuilder(*app_).build(*document, path, QStringLiteral("Low Water"), QString(), options,
                                           [&](int day, int days) { progress->setProgress(day, days); });
    } catch (const std::runtime_error& error) {
        app_->ui().alert(QStringLiteral("Demo Production"), QString::fromUtf8(error.what()), {QStringLiteral("OK")});
        return nullptr;
    }
    // Closes the progress display before the account is recorded and the window is shown.
    progress.reset();
    defaults_->setValue(kDemoAccountKey, app_->signedInAccountUUID());
    return showWindow(std::move(document));
}

}  // namespace kestrix
