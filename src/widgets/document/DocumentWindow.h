#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <memory>

class QAction;

namespace kestrix {

class LiveVideo;

class AppController;
class DataSharingController;
class Document;
class EpisodeSelector;
class ProductionMenu;
class SceneListsController;
class SceneListsView;
class SceneWindow;
class ScriptRevisionsWindow;
class ReportGroupsWindow;
class ReportStylesWindow;
class ShootDaysWindow;
class TimecodeBadge;
class TitleEditor;

// The main window of one open production: its title, episode, timecode label,
// scene lists and statistics, and the menus of the production. It shows the
// document and forwards the user's commands to it; the window owns the
// document and deletes itself and the document when it closes.
class DocumentWindow : public QMainWindow {
    Q_OBJECT
public:
    DocumentWindow(std::unique_ptr<Document> document, AppController& app, QWidget* parent = nullptr);
    ~DocumentWindow() override;

    Document& document() const { return *document_; }
    TitleEditor* titleEditor() const { return titleEditor_; }
    EpisodeSelector* episodeSelector() const { return episodeSelector_; }
    TimecodeBadge* timecodeBadge() const { return timecodeBadge_; }
    SceneListsView* sceneLists() const { return sceneLists_; }
    SceneListsController& sceneListsController() const { return *sceneListsController_; }
    ProductionMenu* productionMenu() const { return productionMenu_; }
    // A menu command by its object name ("setTimecode", "addEpisode", ...).
    QAction* command(const QString& name) const;

    // Sets every check mark and enabled state of the menus from the production.
    void configureMenus();
    void openSetTimecodeDialog();
    // The application's live video feed, for the Timecode menu's video commands.
    void setLiveVideo(LiveVideo* liveVideo);
    // The production's other windows: one of each kind, brought to the front
    // when already open, closed with the production.
    void showScriptRevisions();
    void showShootDays();
    // A shot window on the day for a new setup of the shot type.
    // On a new setup of the day, or on an existing take when one is given.
    void openShotWindow(const QString& stripBoardDayUUID, const QString& shotType, const QString& takeUUID = {});
    // The report layout editor on the production's layouts, or on the
    // account's master layouts; the report groups.
    void showReportLayouts(bool masterLayouts);
    void showReportGroups();
    // The scene window of a scene: one per scene, none while an import writes.
    void openSceneWindow(const QString& sceneUUID, bool wishList);
    void closeSceneWindow(const QString& sceneUUID);
    void closeSceneWindows();
    SceneWindow* sceneWindow(const QString& sceneUUID) const;

signals:
    void newProductionRequested(int productionType);
    void openProductionRequested();
    void openFileRequested(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* createHeader();
    void createMenus();
    void createFileMenu();
    void createEpisodesMenu();
    void createScriptMenu();
    void createShootMenu();
    void createTimecodeMenu();
    void refreshLiveVideoCommands();
    void addReportLayoutCommands(QMenu* menu);
    void createAccountMenu();
    // After the window shows: the service's word on this copy, the
    // indicators, the timer and the download on opening.
    void startSharing();
    void reloadAfterChangesApplied(const QVariant& document);
    void showProjects();
    QAction* addCommand(QMenu* menu, const QString& name, const QString& title);
    void refreshWindowTitle();
    void refreshAccountCommand();

    std::unique_ptr<Document> document_;
    AppController& app_;
    TitleEditor* titleEditor_ = nullptr;
    EpisodeSelector* episodeSelector_ = nullptr;
    TimecodeBadge* timecodeBadge_ = nullptr;
    QPointer<LiveVideo> liveVideo_;
    SceneListsController* sceneListsController_ = nullptr;
    DataSharingController* dataSharing_ = nullptr;
    SceneListsView* sceneLists_ = nullptr;
    QPointer<ScriptRevisionsWindow> scriptRevisions_;
    QPointer<ShootDaysWindow> shootDays_;
    QPointer<ReportStylesWindow> reportLayouts_;
    QPointer<ReportStylesWindow> masterReportLayouts_;
    QPointer<ReportGroupsWindow> reportGroups_;
    ProductionMenu* productionMenu_ = nullptr;
    QHash<QString, QPointer<SceneWindow>> sceneWindows_;
};

}  // namespace kestrix
