#pragma once

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QHBoxLayout;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace kestrix {

class Production;

class AfterTakeNotes;
class AppController;
class ClipGridView;
class Document;
class InterruptedTakeBar;
class MailHandoff;
class RollingBanner;
struct ShotCamera;
class ShotScriptView;
class ShotScriptViewController;
class ShotWindowController;
class TakeNotesWindow;

// The shot window of a shoot day: logs setups for slates ("SHOT") or wild
// tracks ("Wild Track"). A thin view of ShotWindowController.
//
// Keyboard, anywhere in the window, its take notes and its after-take notes:
//   Ctrl+Return or F5  roll a take / cut
//   Ctrl+P             roll a pick-up / cut
//   Ctrl+R             roll a continuous run / cut
//   F8                 start or stop the stopwatch
class ShotWindow : public QMainWindow {
    Q_OBJECT
public:
    // Starts a new setup on the day.
    ShotWindow(Document& document, AppController& app, const QString& stripBoardDayUUID, const QString& shotType,
               QWidget* parent = nullptr);
    // Opens the setup of an existing take.
    ShotWindow(Document& document, AppController& app, const QString& stripBoardDayUUID, const QString& shotType,
               const QString& takeUUID, QWidget* parent = nullptr);
    ~ShotWindow() override;

    ShotWindowController& controller() const { return *controller_; }
    ShotScriptViewController& scriptController() const { return *script_; }
    ShotScriptView* scriptView() const { return scriptView_; }
    TakeNotesWindow* takeNotesWindow() const { return notes_; }
    RollingBanner* rollingBanner() const { return banner_; }
    InterruptedTakeBar* interruptedTakeBar() const { return interruptedTake_; }
    // The setup's takes, and the day's other slates and wild tracks.
    ClipGridView* takeGrid() const { return takes_; }
    ClipGridView* otherSlatesGrid() const { return otherSlates_; }
    ClipGridView* otherWildTracksGrid() const { return otherWildTracks_; }

    // The roll buttons and their shortcuts: any of them cuts a rolling take.
    // What the fields hold is stored first.
    void rollOrCut(int rollType);
    // The read-out "m:ss.hh" of a stopwatch read-out.
    static QString stopwatchText(const QString& readout);
    // Puts a button of another part (the live video's Capture Photo) beside the take buttons.
    void addTakeButton(QPushButton* button);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QHBoxLayout* takeButtons_ = nullptr;
    QWidget* createSetupRow();
    QWidget* createRollRow();
    QWidget* createScenesPanel();
    QWidget* createCamerasPanel();
    QWidget* createTakesPanel();
    QWidget* createOtherSetups();
    QWidget* createScriptPanel();
    void setShowCoverage(bool show);
    QPushButton* button(const QString& name, const QString& title, const std::function<void()>& action);
    void openCameraSettings(const QString& cameraUUID);
    void openCameraRolls();
    // `beforeRoll` runs before a roll key rolls (the after-take notes close).
    void installShortcuts(QWidget* target, const std::function<void()>& beforeRoll = {});
    void storeTypedFields();
    void commitCameraCellEditor();
    void showAfterTakeNotes(std::shared_ptr<AfterTakeNotes> notes);
    ClipGridView* createGrid(int grid, const char* name, QWidget* parent);
    void takeNotesRequested(const QString& clipUUID);
    void redrawGrids();
    // The take-list row of the take chosen in the takes grid.
    int currentTakeRow() const;
    void slateEdited();
    void cameraCellEdited(int row, int column);
    void redraw();
    void redrawCameras();
    QTableWidgetItem* nextClipItem(const ShotCamera& camera) const;
    void redrawRolling();
    void redrawStopwatch();
    void enableSetupControls();
    QString selectedCameraUUID() const;

    std::unique_ptr<MailHandoff> mail_;
    std::unique_ptr<ShotWindowController> controller_;
    std::unique_ptr<ShotScriptViewController> script_;
    ShotScriptView* scriptView_ = nullptr;
    QCheckBox* showCoverage_ = nullptr;
    AppController& app_;
    Production& production_;
    TakeNotesWindow* notes_ = nullptr;
    RollingBanner* banner_ = nullptr;
    QLineEdit* slate_ = nullptr;
    QLabel* take_ = nullptr;
    QLineEdit* description_ = nullptr;
    QList<QPushButton*> rollButtons_;
    QLabel* stopwatchReadout_ = nullptr;
    QPushButton* startStop_ = nullptr;
    QPushButton* resetRestart_ = nullptr;
    QTimer stopwatchTimer_;
    QLineEdit* sceneNumber_ = nullptr;
    QListWidget* scenes_ = nullptr;
    QTableWidget* cameras_ = nullptr;
    QLineEdit* soundRoll_ = nullptr;
    ClipGridView* takes_ = nullptr;
    InterruptedTakeBar* interruptedTake_ = nullptr;
    ClipGridView* otherSlates_ = nullptr;
    ClipGridView* otherWildTracks_ = nullptr;
    QList<QWidget*> setupControls_;
    QPushButton* addCamera_ = nullptr;
    bool redrawing_ = false;
    bool editingSlate_ = false;
};

}  // namespace kestrix
