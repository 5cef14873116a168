/*
 * Builds and runs the main window of one open production: a header row (title editor, episode
 * selector, timecode badge, sharing panel), the scene lists in the middle, and a menu bar. Menu
 * commands either go straight to the Document or the AppController, or open the production's other
 * windows. Windows of a single instance are held in QPointer members or in the sceneWindows_ hash
 * keyed by scene UUID, so a window that closed and was deleted reads as null and is built again on
 * the next request. Menu state is not kept live: configureMenus, refreshLiveVideoCommands and
 * refreshAccountCommand read it again on document signals, on window activation and when a menu
 * opens. Data sharing starts from the event loop after construction, and closing asks open shot
 * windows first and then the document.
 */
#include "reports/ReportsMenu.h"
#include "shots/CameraReloadWindow.h"
#include "shots/rolls/CameraReloadWindowController.h"
#include "document/DocumentWindow.h"

#include "ui/SilentTeardown.h"
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QTableView>
#include <QVBoxLayout>

#include "app/AppController.h"
#include "app/Document.h"
#include "document/EpisodeSelector.h"
#include "document/ProductionMenu.h"
#include "document/TimecodeBadge.h"
#include "document/TitleEditor.h"
#include "lists/ListsMenu.h"
#include "app/scenes/SceneListsController.h"
#include "scenes/SceneListsView.h"
#include "scenes/SceneWindow.h"
#include "script/scene/SceneWindowController.h"
#include "script/ScriptRevisionsWindow.h"
#include "script/import/ScriptImportController.h"
#include "shootdays/ShootDaysWindow.h"
#include "shots/ShotWindow.h"
#include "shots/ShotWindowController.h"
#include "shots/TakeNotesWindow.h"
#include "model/MasterData.h"
#include "reports/ReportGroupsWindow.h"
#include "reports/ReportStylesWindow.h"
#include "reports/catalogue/ReportGroupsViewController.h"
#include "reports/layouts/ReportStylesViewController.h"
#include "ui/WindowMemory.h"
#include "timecode/SetTimecodeDialog.h"
#include "media/LiveVideo.h"
#include "media/PhotosMenu.h"
#include "media/ReadLtcDialog.h"
#include "video/VideoWindowController.h"
#include "account/ProjectsWindow.h"
#include "account/SharingPanel.h"
#include "account/SharingPreferencesDialog.h"
#include "account/UserAccountDialog.h"
#include "server/DataSharingController.h"
#include "shootdays/ShootDaysViewController.h"
#include "ui/NotificationCenter.h"
#include "ui/NotificationNames.h"
#include "ui/UserInterface.h"

#include <QTimer>

namespace kestrix {

namespace {

// Seconds after opening before waiting changes are downloaded.
constexpr int kDownloadOnOpeningDelayMs = 1000;

}  // namespace

DocumentWindow::DocumentWindow(std::unique_ptr<Document> document, AppController& app, QWidget* parent)
    : QMainWindow(parent), document_(std::move(document)), app_(app) {
    setAttribute(Qt::WA_DeleteOnClose);
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(10);
    // Created before the header because createHeader hands *dataSharing_ to the SharingPanel; it
    // is parented to the window, so it lives as long as the window does.
    dataSharing_ = new DataSharingController(*document_, this);
    layout->addWidget(createHeader());
    // The view below is built on this controller, so the controller must exist first; the Photos
    // menu's callback also reads its selected scene later through sceneListsController_.
    sceneListsController_ =
        new SceneListsController(*document_, app_.ui(), app_.defaults(), app_.notifications(), this);
    sceneLists_ = new SceneListsView(*document_, *sceneListsController_, central);
    // Stretch factor 1 gives the scene lists all spare vertical space, while the header keeps its
    // natural height.
    layout->addWidget(sceneLists_, 1);
    setCentralWidget(central);
    // The menus must exist before configureMenus and refreshAccountCommand run below, because both
    // look up actions by object name through command().
    createMenus();
    connect(sceneListsController_, &SceneListsController::sceneWindowRequested, this, &DocumentWindow::openSceneWindow);
    // A script request reuses openSceneWindow with wishList false, and an empty UUID opens
    // nothing.
    connect(sceneListsController_, &SceneListsController::scriptWindowRequested, this,
            [this](const QString& sceneUUID) {
                if (!sceneUUID.isEmpty()) openSceneWindow(sceneUUID, false);
            });
    connect(sceneListsController_, &SceneListsController::sceneWindowCloseRequested, this,
            &DocumentWindow::closeSceneWindow);

    // Production changes refresh both the title and the menus; title and episode changes refresh
    // only their own part.
    connect(document_.get(), &Document::titleChanged, this, &DocumentWindow::refreshWindowTitle);
    connect(document_.get(), &Document::productionChanged, this, &DocumentWindow::refreshWindowTitle);
    connect(document_.get(), &Document::episodesChanged, this, &DocumentWindow::configureMenus);
    connect(document_.get(), &Document::productionChanged, this, &DocumentWindow::configureMenus);
    connect(&app_, &AppController::accountChanged, this, &DocumentWindow::refreshAccountCommand);
    // Notifications are posted for every open document, so reloadAfterChangesApplied filters on
    // the object that comes with the notification.
    connect(&app_.notifications(), &NotificationCenter::posted, this, [this](const QString& name, const QVariant& object) {
        if (name == QLatin1String(notifications::DataSharingChangesApplied)) reloadAfterChangesApplied(object);
    });
    // Deferred to the event loop so the constructor finishes first; startSharing may close this
    // window, and without the deferral that would happen while the window is still being built.
    QTimer::singleShot(0, this, &DocumentWindow::startSharing);
    // The first fill of the title and menu states; later updates come from the signals connected
    // above.
    refreshWindowTitle();
    configureMenus();
    setObjectName(QStringLiteral("documentWindow"));
    WindowMemory::keepGeometry(*this, app_.defaults(), QSize(1040, 700));
    sceneLists_->rememberColumnWidths(app_.defaults());
    // The work starts in the scene list, never in the title field.
    setFocusProxy(sceneLists_->table());
    sceneLists_->table()->setFocus(Qt::OtherFocusReason);
}

// Members are destroyed after this body runs but before the base QMainWindow destructor deletes
// the children, so without the explicit deletion below the child widgets would still exist after
// document_ has been deleted.
DocumentWindow::~DocumentWindow() {
    silenceChildren(*this);
    // The views refer to the document: they go first.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

// Lays out a single row in which the title editor has stretch 2 against a stretch 1 gap, so it
// takes two thirds of the spare width. The episode selector, timecode label and sharing panel keep
// their size hints. The row needs dataSharing_ to exist already.
QWidget* DocumentWindow::createHeader() {
    auto* header = new QWidget(this);
    titleEditor_ = new TitleEditor(*document_, header);
    episodeSelector_ = new EpisodeSelector(*document_, header);
    timecodeBadge_ = new TimecodeBadge(*document_, header);
    auto* timecode = new QHBoxLayout;
    timecode->setSpacing(6);
    timecode->addWidget(new QLabel(QStringLiteral("Timecode"), header));
    timecode->addWidget(timecodeBadge_);

    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(20);
    layout->addWidget(titleEditor_, 2);
    layout->addStretch(1);
    layout->addWidget(episodeSelector_);
    layout->addLayout(timecode);
    layout->addWidget(new SharingPanel(*dataSharing_, header));
    return header;
}

// The object name set here is the key that command() and the refresh methods use to find the
// action again; findChild returns one match, so names must not repeat under the menu bar.
QAction* DocumentWindow::addCommand(QMenu* menu, const QString& name, const QString& title) {
    QAction* action = menu->addAction(title);
    action->setObjectName(name);
    return action;
}

// Searches all descendants of the menu bar, which includes the actions of menus created by the
// menu bar's addMenu; returns null when no action has that name.
QAction* DocumentWindow::command(const QString& name) const {
    return menuBar()->findChild<QAction*>(name);
}

// The order of the calls is the left-to-right order of the menus in the bar. The Photos menu gets
// a callback that reads the selected scene each time it is called and returns an empty string when
// no scene is selected.
void DocumentWindow::createMenus() {
    createFileMenu();
    productionMenu_ = new ProductionMenu(*document_, menuBar());
    menuBar()->addMenu(productionMenu_);
    createEpisodesMenu();
    createScriptMenu();
    createShootMenu();
    menuBar()->addMenu(new PhotosMenu(*document_, app_, [this] {
        const std::optional<Record> scene = sceneListsController_->selectedScene();
        return scene ? scene->uuid() : QString();
    }, menuBar()));
    menuBar()->addMenu(new ListsMenu(*document_, app_, this));
    auto* reports = new ReportsMenu(*document_, app_.ui(), {}, this);
    menuBar()->addMenu(reports);
    addReportLayoutCommands(reports);
    createTimecodeMenu();
    createAccountMenu();
}

// Both New commands only emit newProductionRequested, with different production types; creating or
// opening a production is left to whoever listens to the signals.
void DocumentWindow::createFileMenu() {
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&File"));
    QAction* newFeature = addCommand(menu, QStringLiteral("newFeature"), QStringLiteral("New Feature Production…"));
    newFeature->setShortcut(QKeySequence::New);
    connect(newFeature, &QAction::triggered, this, [this] { emit newProductionRequested(AppController::Feature); });
    QAction* newEpisodic = addCommand(menu, QStringLiteral("newEpisodic"), QStringLiteral("New Episodic Production…"));
    connect(newEpisodic, &QAction::triggered, this, [this] { emit newProductionRequested(AppController::Episodic); });
    QAction* open = addCommand(menu, QStringLiteral("open"), QStringLiteral("Open…"));
    open->setShortcut(QKeySequence::Open);
    connect(open, &QAction::triggered, this, &DocumentWindow::openProductionRequested);
    QAction* close = addCommand(menu, QStringLiteral("close"), QStringLiteral("Close"));
    close->setShortcut(QKeySequence::Close);
    // Close goes through QWidget::close, so closeEvent below can still refuse it.
    connect(close, &QAction::triggered, this, &QWidget::close);
    menu->addSeparator();
    connect(addCommand(menu, QStringLiteral("compactFile"), QStringLiteral("Compact File")), &QAction::triggered,
            document_.get(), &Document::menuFCompactFile);
    connect(addCommand(menu, QStringLiteral("resetScriptChangesLog"), QStringLiteral("Reset Script Changes Log")),
            &QAction::triggered, document_.get(), &Document::resetEighthsChangesLog);
    menu->addSeparator();
    QAction* quit = addCommand(menu, QStringLiteral("quit"), QStringLiteral("Quit"));
    quit->setShortcut(QKeySequence::Quit);
    quit->setMenuRole(QAction::QuitRole);
    // Queued, so closeAllWindows runs from the event loop after this triggered emission has
    // returned rather than inside it; each window's closeEvent can still refuse to close.
    connect(quit, &QAction::triggered, qApp, &QApplication::closeAllWindows, Qt::QueuedConnection);
}

// Whether these two commands are enabled is decided in configureMenus from the current user's
// permissions.
void DocumentWindow::createEpisodesMenu() {
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Episodes"));
    connect(addCommand(menu, QStringLiteral("addEpisode"), QStringLiteral("Add Episode")), &QAction::triggered,
            document_.get(), &Document::addEpisode);
    connect(addCommand(menu, QStringLiteral("deleteEpisode"), QStringLiteral("Delete Episode")), &QAction::triggered,
            document_.get(), &Document::deleteEpisode);
}

void DocumentWindow::createScriptMenu() {
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Script"));
    connect(addCommand(menu, QStringLiteral("scriptRevisions"), QStringLiteral("Script Revisions…")),
            &QAction::triggered, this, &DocumentWindow::showScriptRevisions);
}

// Builds the window only once per lifetime: WA_DeleteOnClose deletes it when it closes, the
// QPointer then reads null, and the next call builds a new one. Qt::Window makes the child a
// separate top-level window that is still deleted with this window.
void DocumentWindow::showScriptRevisions() {
    if (!scriptRevisions_) {
        scriptRevisions_ = new ScriptRevisionsWindow(*document_, app_, this);
        scriptRevisions_->setWindowFlag(Qt::Window);
        scriptRevisions_->setAttribute(Qt::WA_DeleteOnClose);
        WindowMemory::keepGeometry(*scriptRevisions_, app_.defaults(), scriptRevisions_->size());
        // After an import changes scenes, the scene lists are read again.
        connect(&scriptRevisions_->controller(), &ScriptImportController::scenesChanged, sceneListsController_,
                &SceneListsController::refreshScenes);
        // An import rewrites scenes: no scene window stays open while it writes.
        connect(&scriptRevisions_->controller(), &ScriptImportController::busyChanged, this, [this](bool busy) {
            if (busy) closeSceneWindows();
        });
    }
    scriptRevisions_->show();
    scriptRevisions_->raise();
    scriptRevisions_->activateWindow();
}

void DocumentWindow::openSceneWindow(const QString& sceneUUID, bool wishList) {
    // No scene window opens while an import is busy; the busyChanged handler above closes the ones
    // already open when the import starts.
    if (scriptRevisions_ && scriptRevisions_->controller().isBusy()) return;
    // A deleted window leaves a null QPointer in the hash, which counts as absent here and is
    // replaced below.
    QPointer<SceneWindow> window = sceneWindows_.value(sceneUUID);
    if (!window) {
        window = new SceneWindow(*document_, app_, sceneUUID, wishList, this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        WindowMemory::keepGeometry(*window, app_.defaults(), window->size());
        SceneWindowController& controller = window->controller();
        // The order callback runs whenever it is asked for. It returns the UUIDs of the scene
        // list's current rows only while the list on show is the same kind the window was opened
        // from. Example: a window opened with wishList true gets the rows while the wish list is
        // showing, and an empty list once the user switches to the other list.
        controller.setSceneOrder([this, wishList] {
            QStringList order;
            const bool listMatches = (sceneListsController_->currentScenesList() == SceneList::WishList) == wishList;
            if (listMatches)
                for (const SceneListRow& row : sceneListsController_->rows()) order << row.sceneUUID;
            return order;
        });
        connect(&controller, &SceneWindowController::refreshSceneInScenesListForColumn, sceneListsController_,
                &SceneListsController::refreshSceneInScenesListForColumn);
        connect(&controller, &SceneWindowController::fillStatistics, sceneListsController_,
                &SceneListsController::fillStatistics);
        // Moving to another scene moves the window's entry with it.
        connect(window, &SceneWindow::sceneChanged, this, [this, target = window.data()](const QString& uuid) {
            // Compares against the raw pointer captured at creation, so the scan removes every key
            // that still maps to this window, whatever UUID it was under, before the window is put
            // back under the new one.
            for (auto it = sceneWindows_.begin(); it != sceneWindows_.end();)
                it = it.value() == target ? sceneWindows_.erase(it) : std::next(it);
            sceneWindows_.insert(uuid, target);
        });
        connect(window, &SceneWindow::shotWindowRequested, this, &DocumentWindow::openShotWindow);
        connect(document_.get(), &Document::closed, window, &QWidget::close);
        // Keyed by the requested UUID; the sceneChanged handler above updates the key when the
        // window moves to another scene.
        sceneWindows_.insert(sceneUUID, window);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

// Returns null both when no window was opened for the UUID and when the window was closed and
// deleted.
SceneWindow* DocumentWindow::sceneWindow(const QString& sceneUUID) const {
    return sceneWindows_.value(sceneUUID).data();
}

void DocumentWindow::closeSceneWindow(const QString& sceneUUID) {
    // take removes the entry before close is called, so the hash no longer names the window
    // whether or not it actually closes.
    if (QPointer<SceneWindow> window = sceneWindows_.take(sceneUUID)) window->close();
}

void DocumentWindow::closeSceneWindows() {
    // Copies the windows and clears the hash before closing any of them, so handlers run by close
    // cannot change the collection being looped over; entries already deleted are null and are
    // skipped.
    const QList<QPointer<SceneWindow>> windows = sceneWindows_.values();
    sceneWindows_.clear();
    for (const QPointer<SceneWindow>& window : windows)
        if (window) window->close();
}

void DocumentWindow::createShootMenu() {
    QMenu* menu = menuBar()->addMenu(QStringLiteral("S&hoot"));
    QAction* days = addCommand(menu, QStringLiteral("shootDays"), QStringLiteral("Shoot Days…"));
    days->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    connect(days, &QAction::triggered, this, &DocumentWindow::showShootDays);
    QAction* rolls = addCommand(menu, QStringLiteral("cameraRolls"), QStringLiteral("Camera Rolls…"));
    // Each trigger builds a new camera rolls window that is not tracked. Its controller is handed
    // over through unique_ptr and is built on the current production, which must exist when the
    // command runs.
    connect(rolls, &QAction::triggered, this, [this] {
        auto* window = new CameraReloadWindow(std::make_unique<CameraReloadWindowController>(
                                                  *document_->currentProduction(), app_.ui(), app_.notifications()),
                                              this);
        window->setWindowFlag(Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    });
}

// Unlike the other tool windows, this one has no WA_DeleteOnClose: closing hides it and the same
// instance is shown again. The two-argument shotWindowRequested is adapted to openShotWindow with
// an empty take UUID, while setupOpenRequested supplies all three arguments.
void DocumentWindow::showShootDays() {
    if (!shootDays_) {
        shootDays_ = new ShootDaysWindow(*document_, app_, this);
        shootDays_->setWindowFlag(Qt::Window);
        WindowMemory::keepGeometry(*shootDays_, app_.defaults(), QSize(1200, 800));
        connect(shootDays_, &ShootDaysWindow::shotWindowRequested, this,
                [this](const QString& day, const QString& shotType) { openShotWindow(day, shotType); });
        connect(shootDays_, &ShootDaysWindow::setupOpenRequested, this, &DocumentWindow::openShotWindow);
    }
    shootDays_->show();
    shootDays_->raise();
    shootDays_->activateWindow();
}

// Every call builds a new shot window; none is reused. The take notes window remembers its own
// geometry. The photo capture button is added only if live video is set at this moment, so a
// window opened earlier does not get one when setLiveVideo is called later. The button's callback
// reads the take that is current when it runs and returns an empty string when there is none.
void DocumentWindow::openShotWindow(const QString& stripBoardDayUUID, const QString& shotType,
                                    const QString& takeUUID) {
    auto* shots = new ShotWindow(*document_, app_, stripBoardDayUUID, shotType, takeUUID, this);
    shots->setWindowFlag(Qt::Window);
    shots->setAttribute(Qt::WA_DeleteOnClose);
    WindowMemory::keepGeometry(*shots, app_.defaults(), QSize(1100, 760));
    WindowMemory::keepGeometry(*shots->takeNotesWindow(), app_.defaults(), QSize(420, 320));
    connect(document_.get(), &Document::closed, shots, &QWidget::close);
    if (liveVideo_)
        shots->addTakeButton(liveVideo_->createCapturePhotoButton(*document_->currentProduction(), [shots] {
            const auto& take = shots->controller().currentTake();
            return take ? take->uuid() : QString();
        }));
    shots->show();
}

// Appended to the reports menu after a separator; both layout commands call showReportLayouts and
// differ only in the flag they pass.
void DocumentWindow::addReportLayoutCommands(QMenu* menu) {
    menu->addSeparator();
    connect(addCommand(menu, QStringLiteral("reportLayouts"), QStringLiteral("Report Layouts…")), &QAction::triggered,
            this, [this] { showReportLayouts(false); });
    connect(addCommand(menu, QStringLiteral("masterReportLayouts"), QStringLiteral("Master Report Layouts…")),
            &QAction::triggered, this, [this] { showReportLayouts(true); });
    connect(addCommand(menu, QStringLiteral("reportGroups"), QStringLiteral("Report Groups…")), &QAction::triggered,
            this, &DocumentWindow::showReportGroups);
}

void DocumentWindow::showReportLayouts(bool masterLayouts) {
    // A reference to the chosen member, so assigning window below stores the new window in
    // reportLayouts_ or in masterReportLayouts_, and the two kinds stay apart.
    QPointer<ReportStylesWindow>& window = masterLayouts ? masterReportLayouts_ : reportLayouts_;
    if (!window) {
        ReportStylesViewController* controller = nullptr;
        if (masterLayouts) {
            // Master layouts need master data that is open; without it the command does nothing
            // and no window is made.
            if (!app_.masterData() || !app_.masterData()->isOpen()) return;
            controller = new ReportStylesViewController(*app_.masterData(), app_.signedInAccountUUID(), app_.ui());
        } else {
            controller = new ReportStylesViewController(*document_->currentProduction(), app_.masterData(),
                                                        app_.signedInAccountUUID(), app_.ui());
        }
        window = new ReportStylesWindow(*controller, app_.notifications(), this);
        // The controller is created without a parent and then parented to its window, so deleting
        // the window when it closes also deletes the controller.
        controller->setParent(window);
        window->setWindowFlag(Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        WindowMemory::keepGeometry(*window, app_.defaults(), QSize(1000, 520));
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void DocumentWindow::showReportGroups() {
    // Follows the same pattern as showReportLayouts: the controller is parented to the window it
    // serves, and the QPointer resets when the window is deleted on close.
    if (!reportGroups_) {
        auto* controller = new ReportGroupsViewController(*document_->currentProduction(), app_.masterData(),
                                                          app_.signedInAccountUUID(), app_.ui());
        reportGroups_ = new ReportGroupsWindow(*controller, this);
        controller->setParent(reportGroups_);
        reportGroups_->setWindowFlag(Qt::Window);
        reportGroups_->setAttribute(Qt::WA_DeleteOnClose);
        WindowMemory::keepGeometry(*reportGroups_, app_.defaults(), QSize(900, 520));
    }
    reportGroups_->show();
    reportGroups_->raise();
    reportGroups_->activateWindow();
}

void DocumentWindow::createTimecodeMenu() {
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Timecode"));
    connect(addCommand(menu, QStringLiteral("setTimecode"), QStringLiteral("Set Timecode…")), &QAction::triggered, this,
            &DocumentWindow::openSetTimecodeDialog);
    connect(addCommand(menu, QStringLiteral("clearTimecode"), QStringLiteral("Clear Timecode")), &QAction::triggered,
            &app_, &AppController::menuClearTimecode);
    menu->addSeparator();
    connect(addCommand(menu, QStringLiteral("setTimecodeFromVideo"), QStringLiteral("Set Timecode from Video…")),
            &QAction::triggered, this, [this] {
                // Without live video this command does nothing; refreshLiveVideoCommands also
                // keeps it disabled in that case.
                if (liveVideo_) liveVideo_->openGrabTimecodeDialog(this);
            });
    connect(addCommand(menu, QStringLiteral("setTimecodeFromLtc"), QStringLiteral("Set Timecode from LTC…")),
            &QAction::triggered, this, [this] {
                ReadLtcDialog dialog(app_, this);
                dialog.exec();
            });
    connect(addCommand(menu, QStringLiteral("liveVideoFeed"), QStringLiteral("Start Live Video Feed")),
            &QAction::triggered, this, [this] {
                if (liveVideo_) liveVideo_->menuLiveVideoFeed();
            });
    // Refreshed each time the menu opens, so the feed command's text follows the live video state;
    // the direct call below sets the first state once the actions exist.
    connect(menu, &QMenu::aboutToShow, this, &DocumentWindow::refreshLiveVideoCommands);
    refreshLiveVideoCommands();
}

// The QPointer turns null if the LiveVideo object is destroyed, and the commands then behave as if
// none had been set.
void DocumentWindow::setLiveVideo(LiveVideo* liveVideo) {
    liveVideo_ = liveVideo;
    refreshLiveVideoCommands();
}

void DocumentWindow::refreshLiveVideoCommands() {
    // The command() lookups assume both actions exist, so this may only run after
    // createTimecodeMenu has added them.
    command(QStringLiteral("setTimecodeFromVideo"))->setEnabled(liveVideo_ != nullptr);
    QAction* feed = command(QStringLiteral("liveVideoFeed"));
    feed->setEnabled(liveVideo_ != nullptr);
    // Without live video, the feed command keeps its last text and is only disabled.
    if (liveVideo_) feed->setText(liveVideo_->controller().liveVideoFeedMenuTitle());
}

void DocumentWindow::createAccountMenu() {
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Account"));
    // The title is read from the app now; refreshAccountCommand rewrites it on accountChanged and
    // each time the menu opens.
    connect(addCommand(menu, QStringLiteral("login"), app_.loginMenuTitle()), &QAction::triggered, &app_,
            &AppController::menuLoginLogOutClicked);
    connect(addCommand(menu, QStringLiteral("createAccount"), QStringLiteral("Create Account…")), &QAction::triggered,
            this, [this] {
                UserAccountDialog dialog(app_, this);
                dialog.exec();
            });
    connect(addCommand(menu, QStringLiteral("projects"), QStringLiteral("Projects…")), &QAction::triggered, this,
            &DocumentWindow::showProjects);
    menu->addSeparator();
    connect(addCommand(menu, QStringLiteral("publish"), QStringLiteral("Publish")), &QAction::triggered, this,
            [this] { dataSharing_->publish(); });
    connect(addCommand(menu, QStringLiteral("checkForDataUpdates"), QStringLiteral("Check for Changes")),
            &QAction::triggered, dataSharing_, &DataSharingController::checkForDataUpdates);
    connect(addCommand(menu, QStringLiteral("sharingPreferences"), QStringLiteral("Sharing Preferences…")),
            &QAction::triggered, this, [this] {
                SharingPreferencesDialog dialog(app_, this);
                dialog.exec();
            });
    connect(menu, &QMenu::aboutToShow, this, &DocumentWindow::refreshAccountCommand);
}

void DocumentWindow::startSharing() {
    // If the document reports that the user was removed from sharing, the window closes and
    // nothing else starts. Otherwise it checks for updates at once, starts the periodic check, and
    // after kDownloadOnOpeningDelayMs (1000 ms) asks whether updates should be downloaded.
    if (document_->checkParticipantDataSharingStatus() == Document::SharingStatus::UserRemoved) {
        close();
        return;
    }
    dataSharing_->checkForDataUpdates();
    dataSharing_->startCheckForUpdatesTimer();
    QTimer::singleShot(kDownloadOnOpeningDelayMs, dataSharing_, &DataSharingController::shouldUpdatesBeDownloaded);
}

void DocumentWindow::reloadAfterChangesApplied(const QVariant& document) {
    // The notification carries the document as a QObject*; changes applied to another open
    // production are ignored here.
    if (document.value<QObject*>() != document_.get()) return;
    sceneListsController_->refreshScenes();
    // The shoot days are read again only if that window has been created.
    if (shootDays_) shootDays_->controller().refreshShootDays();
    refreshWindowTitle();
    configureMenus();
}

void DocumentWindow::showProjects() {
    // Builds a new projects window on each call, deleted when it closes. The download prompt emits
    // openFileRequested only when alert returns 1, the index among the two listed buttons.
    auto* projects = new ProjectsWindow(app_, this);
    projects->setAttribute(Qt::WA_DeleteOnClose);
    connect(projects, &ProjectsWindow::openRequested, this, [this](const QString& path) {
        if (app_.ui().alert(QStringLiteral("Download File"), QStringLiteral("Open the downloaded production now?"),
                            {QStringLiteral("YES"), QStringLiteral("NO")}) == 1)
            emit openFileRequested(path);
    });
    projects->show();
    projects->refresh();
}

void DocumentWindow::openSetTimecodeDialog() {
    SetTimecodeDialog dialog(app_, this);
    dialog.exec();
}

void DocumentWindow::configureMenus() {
    // Does nothing for a document that is not open, so late signals and activation events leave
    // the menus as they are.
    if (!document_->isOpen()) return;
    productionMenu_->configure();
    // Permissions are read from the document for the current user on every call, so a change of
    // account shows at the next configure.
    const DocumentPermissions permissions = document_->configureForCurrentUser();
    command(QStringLiteral("addEpisode"))->setEnabled(permissions.showEpisodeControls);
    command(QStringLiteral("deleteEpisode"))->setEnabled(permissions.showDeleteEpisode);
    refreshAccountCommand();
}

void DocumentWindow::refreshWindowTitle() {
    setWindowTitle(document_->windowTitle());
}

void DocumentWindow::refreshAccountCommand() {
    command(QStringLiteral("login"))->setText(app_.loginMenuTitle());
}

void DocumentWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Runs each time this window becomes active; activation changes that make it inactive are
    // ignored.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) configureMenus();
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
    // A shot window refuses to close while a take rolls (and says so); the
    // production stays open with it.
    for (ShotWindow* shots : findChildren<ShotWindow*>()) {
        if (shots->controller().takeRolling() && !shots->controller().windowShouldClose()) {
            event->ignore();
            return;
        }
    }
    // The document is asked second; a document that is no longer open skips both this question and
    // windowWillClose.
    if (document_->isOpen() && !document_->windowShouldClose()) {
        event->ignore();
        return;
    }
    // windowWillClose is called only after every check has passed, so a refused close leaves the
    // document as it was.
    if (document_->isOpen()) document_->windowWillClose();
    event->accept();
}

}  // namespace kestrix
