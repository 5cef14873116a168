/*
 * Builds and drives the shot window: a setup row, a rolling banner and roll buttons, scene and
 * camera panels, a takes grid, the script column and tabs of other setups, all reading from and
 * writing to one ShotWindowController. Widgets pass edits and button presses to that controller.
 * Its setupChanged, rollingChanged and stopwatchChanged signals bring the window back through
 * redraw, redrawRolling and redrawStopwatch. The redrawing_ and editingSlate_ flags keep the
 * window's own field updates from being taken as user edits. Each button made by button() first
 * stores the take notes, and each roll key first stores every field still being typed, so text is
 * stored before a roll or setup change.
 */
#include "shots/ShotWindow.h"

#include "ui/SilentTeardown.h"
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QCheckBox>
#include <QScrollArea>
#include <QSplitter>
#include <QUndoStack>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/AppController.h"
#include "app/Document.h"
#include "mail/MailHandoff.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "grid/ClipGridView.h"
#include "grid/ClipWindows.h"
#include "measures/TimecodeReference.h"
#include "shots/AfterTakeNotes.h"
#include "shots/AfterTakeNotesDialog.h"
#include "shots/InterruptedTakeBar.h"
#include "script/lining/ShotScriptViewController.h"
#include "shots/CameraLineSelectorDialog.h"
#include "shots/RollingBanner.h"
#include "script/notes/NoteColours.h"
#include "shots/ShotScriptView.h"
#include "shots/ShotWindowController.h"
#include "shots/CameraReloadWindow.h"
#include "shots/CameraSettingsWindow.h"
#include "shots/rolls/CameraReloadWindowController.h"
#include "shots/rolls/CameraSettingsWindowController.h"
#include "shots/TakeNotesWindow.h"

namespace kestrix {

namespace {

// Refresh interval of the running readout: 10 ms is one hundredth of a second, the smallest unit
// the readout shows, as in "0:09.25".
constexpr int kStopwatchMilliseconds = 10;
// Column indexes of the cameras_ table, in the order of the header labels set in
// createCamerasPanel (0 title, 1 roll, 2 next clip).
enum CameraColumn { CameraTitleColumn, CameraRollColumn, NextClipColumn };

// The clock handed to the controller's services and to the rolling banner, so both read time
// through the same function.
QDateTime currentTime() { return QDateTime::currentDateTime(); }

// Key names printed under each roll button; they must match the keys bound in installShortcuts,
// where Ctrl+P is type 2, Ctrl+R type 3 and F5 or Ctrl+Return type 1.
QString rollKeyNames(RollType type) {
    switch (type) {
    case RollType::PickUp: return QKeySequence(Qt::CTRL | Qt::Key_P).toString(QKeySequence::NativeText);
    case RollType::Continuous: return QKeySequence(Qt::CTRL | Qt::Key_R).toString(QKeySequence::NativeText);
    case RollType::Take: break;
    }
    // A take has two keys, so both are listed, e.g. "F5 / Ctrl+Return"; the keypad Ctrl+Enter,
    // also bound, is left off the label.
    return QStringLiteral("%1 / %2").arg(QKeySequence(Qt::Key_F5).toString(QKeySequence::NativeText),
                                         QKeySequence(Qt::CTRL | Qt::Key_Return).toString(QKeySequence::NativeText));
}

}  // namespace

// Opens the day's shot with no particular take: delegates with an empty take UUID, which reaches
// controller_->open().
ShotWindow::ShotWindow(Document& document, AppController& app, const QString& stripBoardDayUUID,
                       const QString& shotType, QWidget* parent)
    : ShotWindow(document, app, stripBoardDayUUID, shotType, QString(), parent) {}

ShotWindow::ShotWindow(Document& document, AppController& app, const QString& stripBoardDayUUID,
                       const QString& shotType, const QString& takeUUID, QWidget* parent)
    : QMainWindow(parent),
      mail_(std::make_unique<MailHandoff>(MailHandoff::fromUserDefaults(app.defaults()))),
      app_(app),
      production_(*document.currentProduction()) {
    setObjectName(QStringLiteral("shotWindow"));
    // Closing does not delete the window; closeEvent only hides it, and the object lives until
    // whoever owns it deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The controller's services: the current production, the UI and notification services, the
    // mail handoff built above, the clock and the app's timecode source.
    ShotWindowServices services{*document.currentProduction(), app.ui(), app.notifications(), *mail_, currentTime,
                                TimecodeSource::from(app.timecode())};
    // The controller is made before any panel, because the panel builders dereference it at once
    // (createGrid reads its strip board day, InterruptedTakeBar and the script view bind to it).
    controller_ = std::make_unique<ShotWindowController>(services, document.lastSelectedEpisodeUUID(), stripBoardDayUUID,
                                                         shotType);
    // When the controller has after-take notes to show, the window opens them as a dialog with the
    // roll keys (showAfterTakeNotes).
    controller_->setAfterTakeNotesHandler([this](std::shared_ptr<AfterTakeNotes> notes) { showAfterTakeNotes(notes); });
    // The script controller must exist before createScriptPanel, which binds the script view and
    // the undo buttons to it.
    script_ = std::make_unique<ShotScriptViewController>(*document.currentProduction(), app.ui());
    // When the script needs a camera line chosen, it runs the selector as a dialog over this
    // window and returns what was chosen.
    script_->setSelectorHandler(
        [this](CameraLineSelectorWindowController& selector) { return CameraLineSelectorDialog::choose(selector, this); });

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    banner_ = new RollingBanner(currentTime, central);
    layout->addWidget(createSetupRow());
    layout->addWidget(banner_);
    layout->addWidget(createRollRow());
    auto* splitter = new QSplitter(Qt::Horizontal, central);
    auto* left = new QWidget(splitter);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->addWidget(createScenesPanel());
    leftLayout->addWidget(createCamerasPanel());
    splitter->addWidget(left);
    splitter->addWidget(createTakesPanel());
    splitter->addWidget(createScriptPanel());
    // Index 1 is the takes panel and 2 the script panel; the left column keeps the default factor
    // of 0, so extra width goes 3 : 4 to takes and script.
    splitter->setStretchFactor(1, 3);
    splitter->setStretchFactor(2, 4);
    // The splitter gets three parts of the height for each one of the other-setups tabs below it.
    layout->addWidget(splitter, 3);
    layout->addWidget(createOtherSetups(), 1);
    setCentralWidget(central);

    // The take notes window is a child of this window; buttons made earlier call notes_->commit()
    // only when clicked, so building it after the panels is fine.
    notes_ = new TakeNotesWindow(*controller_, this);
    // The roll and stopwatch keys are bound on both windows; with Qt::WindowShortcut they fire in
    // whichever of the two is active.
    installShortcuts(this);
    installShortcuts(notes_);
    stopwatchTimer_.setInterval(kStopwatchMilliseconds);
    connect(&stopwatchTimer_, &QTimer::timeout, this,
            [this] { stopwatchReadout_->setText(stopwatchText(controller_->tickStopwatch())); });
    connect(controller_.get(), &ShotWindowController::setupChanged, this, &ShotWindow::redraw);
    connect(controller_.get(), &ShotWindowController::rollingChanged, this, &ShotWindow::redrawRolling);
    connect(controller_.get(), &ShotWindowController::stopwatchChanged, this, &ShotWindow::redrawStopwatch);
    // The setup is opened only after the signal connections are made; redraw() then fills every
    // field, whatever open emitted.
    controller_->open(takeUUID);
    script_->follow(*controller_);
    redraw();
    resize(1500, 860);
}

// silenceChildren runs on the whole window before the QMainWindow destructor deletes the child
// widgets.
ShotWindow::~ShotWindow() { silenceChildren(*this); }

// Appends an outside button to the take buttons row after "Take Notes…"; takeButtons_ is set in
// createTakesPanel, so this only works once the window is built.
void ShotWindow::addTakeButton(QPushButton* button) {
    button->setParent(this);
    takeButtons_->addWidget(button);
}

// "9.25" and "0:00" read "0:09.25" and "0:00.00": one shape at every time.
QString ShotWindow::stopwatchText(const QString& readout) {
    if (readout == QStringLiteral("0:00")) return QStringLiteral("0:00.00");
    if (readout.contains(QLatin1Char(':'))) return readout;
    // No colon means seconds only: "9.25" is padded to "09.25" and gets "0:" in front, giving
    // "0:09.25"; rightJustified never cuts a longer text such as "123.45".
    return QStringLiteral("0:") + readout.rightJustified(5, QLatin1Char('0'));
}

void ShotWindow::openCameraSettings(const QString& cameraUUID) {
    // No selected camera gives an empty UUID, and then nothing opens.
    if (cameraUUID.isEmpty()) return;
    auto* window = new CameraSettingsWindow(std::make_unique<CameraSettingsWindowController>(
                                                production_, app_.ui(), app_.notifications(), *controller_, cameraUUID),
                                            this);
    // The settings window is a child of this one, deleted with it, but shows as its own top-level
    // window; WA_DeleteOnClose frees it when closed.
    window->setWindowFlag(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void ShotWindow::openCameraRolls() {
    // Same as camera settings: a separate top-level child window that deletes itself on close.
    auto* window = new CameraReloadWindow(
        std::make_unique<CameraReloadWindowController>(production_, app_.ui(), app_.notifications()), this);
    window->setWindowFlag(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

// Every button built here commits the take notes before its action runs, so notes typed in the
// notes window are stored before the take or setup changes.
QPushButton* ShotWindow::button(const QString& name, const QString& title, const std::function<void()>& action) {
    auto* created = new QPushButton(title, this);
    created->setObjectName(name);
    connect(created, &QPushButton::clicked, this, [this, action] {
        notes_->commit();
        action();
    });
    return created;
}

void ShotWindow::installShortcuts(QWidget* target, const std::function<void()>& beforeRoll) {
    // Roll type 1 has three keys (Ctrl+Return, keypad Ctrl+Enter, F5); 2 is Ctrl+P and 3 is
    // Ctrl+R, as the roll buttons number them.
    const std::pair<QKeySequence, int> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Return), 1}, {QKeySequence(Qt::CTRL | Qt::Key_Enter), 1},
        {QKeySequence(Qt::Key_F5), 1},                {QKeySequence(Qt::CTRL | Qt::Key_P), 2},
        {QKeySequence(Qt::CTRL | Qt::Key_R), 3},
    };
    for (const auto& [sequence, rollType] : keys) {
        // Each shortcut is parented to the target, so it goes away with that window or dialog.
        auto* shortcut = new QShortcut(sequence, target);
        shortcut->setContext(Qt::WindowShortcut);
        // The init-capture copies the structured binding, which a plain capture does not allow
        // before C++20; beforeRoll runs first, e.g. ending the after-take notes dialog.
        connect(shortcut, &QShortcut::activated, this, [this, beforeRoll, rollType = rollType] {
            if (beforeRoll) beforeRoll();
            rollOrCut(rollType);
        });
    }
    // F8 starts or stops the stopwatch directly, without storing any typed fields.
    auto* stopwatch = new QShortcut(QKeySequence(Qt::Key_F8), target);
    connect(stopwatch, &QShortcut::activated, controller_.get(), &ShotWindowController::startStopStopwatch);
}

// ---------------------------------------------------------------- layout

QWidget* ShotWindow::createScriptPanel() {
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    auto* row = new QHBoxLayout;
    showCoverage_ = new QCheckBox(QStringLiteral("Show Coverage"), panel);
    showCoverage_->setObjectName(QStringLiteral("showCoverage"));
    // Ticking the box is passed straight to the script controller; setShowCoverage below also
    // ticks it from code.
    connect(showCoverage_, &QCheckBox::toggled, this, [this](bool show) { script_->setShowCoverage(show); });
    auto* undo = new QPushButton(QStringLiteral("Undo Line Changes"), panel);
    undo->setObjectName(QStringLiteral("undoLineChanges"));
    connect(undo, &QPushButton::clicked, this, [this] { script_->undo(); });
    auto* redoButton = new QPushButton(QStringLiteral("Redo Line Changes"), panel);
    redoButton->setObjectName(QStringLiteral("redoLineChanges"));
    connect(redoButton, &QPushButton::clicked, this, [this] { script_->redo(); });
    // The undo and redo buttons follow the undo stack from now on; they start disabled because
    // these signals only fire on a change.
    connect(&script_->undoStack(), &QUndoStack::canUndoChanged, undo, &QWidget::setEnabled);
    connect(&script_->undoStack(), &QUndoStack::canRedoChanged, redoButton, &QWidget::setEnabled);
    undo->setEnabled(false);
    redoButton->setEnabled(false);
    row->addWidget(showCoverage_);
    row->addStretch(1);
    row->addWidget(undo);
    row->addWidget(redoButton);
    layout->addLayout(row);
    auto* scroll = new QScrollArea(panel);
    scroll->setObjectName(QStringLiteral("scriptScroll"));
    scriptView_ = new ShotScriptView(*script_, scroll);
    // The note colours object is parented to the view, so it is freed with it.
    scriptView_->setNoteColours(new NoteColours(app_.defaults(), app_.notifications(), scriptView_));
    scroll->setWidget(scriptView_);
    // The view keeps its own size from sizeHint and the scroll area scrolls over it, rather than
    // squeezing it to the visible width.
    scroll->setWidgetResizable(false);
    layout->addWidget(scroll, 1);
    // With WidgetWithChildrenShortcut the undo and redo keys act only while focus is inside the
    // script scroll area, so line edits elsewhere keep their own undo.
    auto* undoKey = new QShortcut(QKeySequence::Undo, scroll);
    undoKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(undoKey, &QShortcut::activated, this, [this] { script_->undo(); });
    auto* redoKey = new QShortcut(QKeySequence::Redo, scroll);
    redoKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(redoKey, &QShortcut::activated, this, [this] { script_->redo(); });
    return panel;
}

void ShotWindow::setShowCoverage(bool show) {
    // setChecked only emits toggled when the state changes, so the direct call below makes the
    // script follow even when the box already had this state.
    showCoverage_->setChecked(show);
    script_->setShowCoverage(show);
}

QWidget* ShotWindow::createSetupRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    slate_ = new QLineEdit(row);
    slate_->setObjectName(QStringLiteral("slate"));
    // Any end of editing of the slate field, including focus loss, goes through the slateEdited
    // guards.
    connect(slate_, &QLineEdit::editingFinished, this, &ShotWindow::slateEdited);
    take_ = new QLabel(row);
    take_->setObjectName(QStringLiteral("take"));
    description_ = new QLineEdit(row);
    description_->setObjectName(QStringLiteral("description"));
    description_->setPlaceholderText(QStringLiteral("Description"));
    connect(description_, &QLineEdit::editingFinished, this, [this] { controller_->setDescription(description_->text()); });
    QPushButton* newShot = button(QStringLiteral("newShot"), QStringLiteral("New Shot"), [this] { controller_->setupNewShot(); });
    // Controls in setupControls_ are all enabled or disabled together by enableSetupControls.
    setupControls_ << newShot;
    layout->addWidget(new QLabel(QStringLiteral("Slate"), row));
    layout->addWidget(slate_);
    layout->addWidget(new QLabel(QStringLiteral("Take"), row));
    layout->addWidget(take_);
    layout->addWidget(description_, 1);
    layout->addWidget(newShot);
    return row;
}

QWidget* ShotWindow::createRollRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    const char* names[] = {"rollTake", "rollPickUp", "rollContinuous"};
    // rollType runs 1 to 3 and picks names[rollType - 1]; the buttons get no title here, since
    // redrawRolling writes title and key names.
    for (int rollType = 1; rollType <= 3; ++rollType) {
        QPushButton* roll = button(QString::fromLatin1(names[rollType - 1]), QString(), [this, rollType] { rollOrCut(rollType); });
        roll->setMinimumHeight(48);
        rollButtons_ << roll;
        layout->addWidget(roll);
    }
    layout->addStretch();
    // Starts at "0:00.00", the zero readout in its full shape.
    stopwatchReadout_ = new QLabel(stopwatchText(QStringLiteral("0:00")), row);
    stopwatchReadout_->setObjectName(QStringLiteral("stopwatchReadout"));
    // Readable at arm's length; digits of one width keep it from jittering.
    QFont readout = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Three times the window's point size, never under 28: a 10 pt font gives 30 pt, and a font
    // set in pixels (pointSize() of -1) gives 28.
    readout.setPointSize(std::max(28, font().pointSize() * 3));
    readout.setBold(true);
    stopwatchReadout_->setFont(readout);
    // Sized for "00:00.00", eight fixed-width characters plus a small margin, so the label does
    // not grow as minutes appear.
    stopwatchReadout_->setMinimumWidth(QFontMetrics(readout).horizontalAdvance(QStringLiteral("00:00.00")) + 8);
    stopwatchReadout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    startStop_ = button(QStringLiteral("startStopStopwatch"), QStringLiteral("Start"), [this] { controller_->startStopStopwatch(); });
    resetRestart_ = button(QStringLiteral("resetStopwatch"), QStringLiteral("Reset"), [this] { controller_->resetStopwatch(); });
    layout->addWidget(stopwatchReadout_);
    layout->addWidget(startStop_);
    layout->addWidget(resetRestart_);
    return row;
}

QWidget* ShotWindow::createScenesPanel() {
    auto* panel = new QWidget(this);
    auto* layout = new QGridLayout(panel);
    sceneNumber_ = new QLineEdit(panel);
    sceneNumber_->setObjectName(QStringLiteral("sceneNumber"));
    sceneNumber_->setPlaceholderText(QStringLiteral("Scene number"));
    connect(sceneNumber_, &QLineEdit::returnPressed, this, [this] {
        // The field is cleared only when the scene was added, so a refused number stays for
        // correcting.
        if (controller_->addSceneToShot(sceneNumber_->text())) sceneNumber_->clear();
    });
    scenes_ = new QListWidget(panel);
    scenes_->setObjectName(QStringLiteral("scenes"));
    // Reads the selected row at click time; with no selection it is -1, passed to the controller
    // as is.
    const auto index = [this] { return scenes_->currentRow(); };
    QPushButton* up = button(QStringLiteral("sceneUp"), QStringLiteral("Up"), [this, index] { controller_->sceneUp(index()); });
    QPushButton* down = button(QStringLiteral("sceneDown"), QStringLiteral("Down"), [this, index] { controller_->sceneDown(index()); });
    QPushButton* remove = button(QStringLiteral("sceneRemove"), QStringLiteral("Remove"), [this, index] { controller_->sceneRemove(index()); });
    setupControls_ << sceneNumber_ << up << down << remove;
    layout->addWidget(new QLabel(QStringLiteral("Scenes"), panel), 0, 0);
    layout->addWidget(sceneNumber_, 0, 1, 1, 2);
    layout->addWidget(scenes_, 1, 0, 1, 3);
    layout->addWidget(up, 2, 0);
    layout->addWidget(down, 2, 1);
    layout->addWidget(remove, 2, 2);
    return panel;
}

QWidget* ShotWindow::createCamerasPanel() {
    auto* panel = new QWidget(this);
    auto* layout = new QGridLayout(panel);
    // Three columns, one for each CameraColumn value.
    cameras_ = new QTableWidget(0, 3, panel);
    cameras_->setObjectName(QStringLiteral("cameras"));
    cameras_->setHorizontalHeaderLabels({QStringLiteral("Camera"), QStringLiteral("Roll"), QStringLiteral("Next Clip")});
    cameras_->verticalHeader()->hide();
    cameras_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Edits of a cell reach cameraCellEdited; redrawCameras also sets items, which emits
    // cellChanged, and the redrawing_ flag makes those ignored.
    connect(cameras_, &QTableWidget::cellChanged, this, &ShotWindow::cameraCellEdited);
    addCamera_ = button(QStringLiteral("addCamera"), QStringLiteral("Add Camera"), [this] {
        // The coverage makes room for the new camera's strip when shown again.
        setShowCoverage(false);
        controller_->cameraAdd();
    });
    QPushButton* remove = button(QStringLiteral("deleteCamera"), QStringLiteral("Delete Camera"),
                                 [this] { controller_->deleteCameraFromShot(selectedCameraUUID()); });
    QPushButton* reload = button(QStringLiteral("reloadCameraRoll"), QStringLiteral("Reload Roll"),
                                 [this] { controller_->reloadCameraRoll(selectedCameraUUID()); });
    setupControls_ << addCamera_ << remove;
    soundRoll_ = new QLineEdit(panel);
    soundRoll_->setObjectName(QStringLiteral("soundRoll"));
    connect(soundRoll_, &QLineEdit::editingFinished, this, [this] {
        // The text is compared trimmed and upper-cased with the stored roll, so only a real change
        // is set; storeTypedFields does the same check.
        if (soundRoll_->text().trimmed().toUpper() != controller_->soundRoll()) controller_->setSoundRoll(soundRoll_->text());
    });
    QPushButton* reloadSound = button(QStringLiteral("reloadSoundRoll"), QStringLiteral("Reload Sound"),
                                      [this] { controller_->reloadSoundRoll(); });
    layout->addWidget(cameras_, 0, 0, 1, 3);
    layout->addWidget(addCamera_, 1, 0);
    layout->addWidget(remove, 1, 1);
    layout->addWidget(reload, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Sound roll"), panel), 2, 0);
    layout->addWidget(soundRoll_, 2, 1);
    layout->addWidget(reloadSound, 2, 2);
    layout->addWidget(button(QStringLiteral("cameraSettings"), QStringLiteral("Settings…"),
                             [this] { openCameraSettings(selectedCameraUUID()); }),
                      3, 0);
    layout->addWidget(button(QStringLiteral("cameraRolls"), QStringLiteral("Rolls…"), [this] { openCameraRolls(); }), 3,
                      1);
    return panel;
}

QWidget* ShotWindow::createTakesPanel() {
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    // The bar binding to the controller is why the controller must exist before this panel.
    interruptedTake_ = new InterruptedTakeBar(*controller_, panel);
    layout->addWidget(interruptedTake_);
    takes_ = createGrid(int(ClipGridController::Grid::ShotTakes), "takeList", panel);
    ClipWindows(production_, app_, this).connectGrid(takes_, false);
    connect(takes_, &ClipGridView::rowClicked, this, [this](const QString& clipUUID) {
        // Looks for the clicked clip's row in the take list; the current take may be null, and
        // clicking the take already current does nothing.
        for (const CompleteClip& row : controller_->takeList())
            if (row.clip.uuid() == clipUUID &&
                (!controller_->currentTake() || row.takeUUID() != controller_->currentTake()->uuid())) {
                // Notes of the take being left are stored before the controller switches takes.
                notes_->commit();
                controller_->selectTake(row.takeUUID());
                return;
            }
    });
    connect(takes_, &ClipGridView::notesRequested, this, &ShotWindow::takeNotesRequested);
    layout->addWidget(takes_);
    auto* buttons = new QHBoxLayout;
    QPushButton* previous = button(QStringLiteral("takePrevious"), QStringLiteral("Previous"), [this] { controller_->takePrevious(); });
    QPushButton* next = button(QStringLiteral("takeNext"), QStringLiteral("Next"), [this] { controller_->takeNext(); });
    QPushButton* newTake = button(QStringLiteral("takeNew"), QStringLiteral("New Take"), [this] { controller_->takeNew(); });
    QPushButton* remove = button(QStringLiteral("takeDelete"), QStringLiteral("Delete Take"),
                                 [this] { controller_->takeDelete(currentTakeRow()); });
    QPushButton* notes = button(QStringLiteral("showTakeNotes"), QStringLiteral("Take Notes…"), [this] {
        notes_->show();
        notes_->raise();
        notes_->activateWindow();
    });
    // The Take Notes button stays out of setupControls_, so it stays enabled when the setup
    // controls are turned off.
    setupControls_ << previous << next << newTake << remove;
    for (QPushButton* each : {previous, next, newTake, remove, notes}) buttons->addWidget(each);
    // Kept so addTakeButton can append to this row later.
    takeButtons_ = buttons;
    layout->addLayout(buttons);
    return panel;
}

QWidget* ShotWindow::createOtherSetups() {
    auto* tabs = new QTabWidget(this);
    otherSlates_ = createGrid(int(ClipGridController::Grid::OtherSlates), "otherSlates", tabs);
    otherWildTracks_ = createGrid(int(ClipGridController::Grid::OtherWildTracks), "otherWildTracks", tabs);
    tabs->addTab(otherSlates_, QStringLiteral("Other Slates"));
    tabs->addTab(otherWildTracks_, QStringLiteral("Wild Tracks"));
    for (ClipGridView* grid : {otherSlates_, otherWildTracks_}) {
        ClipWindows(production_, app_, this).connectGrid(grid);
        connect(grid, &ClipGridView::setupRequested, this, [this](const QString& shotUUID, const QString& takeUUID) {
            notes_->commit();
            // A take UUID opens that take's shot; with no take, or when opening it fails, the
            // setup is opened by its shot UUID.
            if (!takeUUID.isEmpty() && controller_->openShot(takeUUID)) return;
            controller_->openOtherSetup(shotUUID);
        });
    }
    return tabs;
}

ClipGridView* ShotWindow::createGrid(int grid, const char* name, QWidget* parent) {
    // Each grid gets its own controller for the window's strip board day, so controller_ must
    // exist first.
    const ClipGridServices services{production_, app_.ui(), app_.notifications(), app_.timecode().timecodeType()};
    auto* view = new ClipGridView(std::make_unique<ClipGridController>(services, ClipGridController::Grid(grid),
                                                                       controller_->stripBoardDayUUID()),
                                  parent);
    view->setObjectName(QString::fromLatin1(name));
    return view;
}

// The take's notes open over the window as after a cut, with the roll keys.
void ShotWindow::takeNotesRequested(const QString& clipUUID) {
    // Finds the row of the clip in the take list; an unknown clip does nothing.
    for (int row = 0; row < controller_->takeList().size(); ++row)
        if (controller_->takeList()[row].clip.uuid() == clipUUID) {
            notes_->commit();
            controller_->reopenAfterTakeNotes(row);
            return;
        }
}

int ShotWindow::currentTakeRow() const {
    // The grid's current clip wins; otherwise the first of the controller's current take rows,
    // e.g. rows {4, 5} give 4, and none gives -1.
    const QString clip = takes_->currentClipUUID();
    for (int row = 0; row < controller_->takeList().size(); ++row)
        if (controller_->takeList()[row].clip.uuid() == clip) return row;
    const QList<int> rows = controller_->currentTakeRows();
    return rows.isEmpty() ? -1 : rows.first();
}

// ---------------------------------------------------------------- actions

void ShotWindow::rollOrCut(int rollType) {
    // Fields typed but not yet ended are stored first, so the roll acts on what is on screen.
    storeTypedFields();
    controller_->rollCamera(rollType);
}

// A roll key leaves the focus where it is, so no field has ended its editing:
// each field's text is stored before the roll redraws the fields.
void ShotWindow::storeTypedFields() {
    // Order: take notes, the open camera cell, grid cells, description, sound roll, pending scene
    // number, and the slate last.
    notes_->commit();
    commitCameraCellEditor();
    // A grid cell being typed is stored before the key acts.
    for (ClipGridView* grid : {takes_, otherSlates_, otherWildTracks_}) grid->commitEditor();
    // Each field is set only when it differs from the controller's value, so an untouched field
    // changes nothing.
    if (description_->text() != controller_->description()) controller_->setDescription(description_->text());
    if (soundRoll_->text().trimmed().toUpper() != controller_->soundRoll()) controller_->setSoundRoll(soundRoll_->text());
    // A blank scene field adds nothing; an added scene clears the field, a refused one stays.
    if (!sceneNumber_->text().trimmed().isEmpty() && controller_->addSceneToShot(sceneNumber_->text()))
        sceneNumber_->clear();
    slateEdited();
}

void ShotWindow::commitCameraCellEditor() {
    // The open editor of a cell, if any.
    QWidget* editor = cameras_->indexWidget(cameras_->currentIndex());
    if (!editor) return;
    // commitData makes the view write the editor's text into the item, which raises cellChanged
    // and so cameraCellEdited; closeEditor then closes the editor.
    emit cameras_->itemDelegate()->commitData(editor);
    emit cameras_->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void ShotWindow::showAfterTakeNotes(std::shared_ptr<AfterTakeNotes> notes) {
    auto* dialog = new AfterTakeNotesDialog(std::move(notes), app_.ui(), this);
    // The dialog frees itself when closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Every change in the sheet is stored as it is made: a roll key ends the sheet and rolls.
    installShortcuts(dialog, [dialog] { dialog->finish(); });
    dialog->open();
}

void ShotWindow::slateEdited() {
    // The alerts of a refused slate take the focus and end the editing again.
    if (redrawing_ || editingSlate_ || slate_->text().trimmed().toUpper() == controller_->slate()) return;
    // editingSlate_ blocks the re-entry that happens when an alert takes focus and ends editing
    // while changeSlate runs.
    editingSlate_ = true;
    const ShotWindowController::SlateEdit edit = controller_->changeSlate(slate_->text());
    // The field shows the text the controller decided on, which may differ from what was typed.
    slate_->setText(edit.fieldText);
    if (edit.keepFocus) {
        slate_->setFocus();
        slate_->selectAll();
    }
    editingSlate_ = false;
}

void ShotWindow::cameraCellEdited(int row, int column) {
    // Rows outside the controller's camera list, and edits made while redrawing, are ignored.
    if (redrawing_ || row < 0 || row >= controller_->cameras().size()) return;
    const QString cameraUUID = controller_->cameras()[row].uuid();
    const QString text = cameras_->item(row, column)->text();
    // Edits in the title column do nothing; redrawCameras makes those cells read-only.
    if (column == CameraRollColumn) controller_->setCameraRoll(cameraUUID, text);
    // An untouched proposal stays a proposal: the roll numbers on by itself.
    if (column == NextClipColumn && text != controller_->proposedNextClipNumber(cameraUUID))
        controller_->setNextClipNumber(cameraUUID, text);
}

QString ShotWindow::selectedCameraUUID() const {
    const int row = cameras_->currentRow();
    // An empty UUID when no row is selected or the row is past the camera list.
    return row >= 0 && row < controller_->cameras().size() ? controller_->cameras()[row].uuid() : QString();
}

void ShotWindow::closeEvent(QCloseEvent* event) {
    // Notes are stored before the controller decides whether the window may close; if it may not,
    // the event is ignored and the window stays open.
    notes_->commit();
    if (!controller_->windowShouldClose()) {
        event->ignore();
        return;
    }
    // The notes window is closed with the shot window.
    notes_->close();
    controller_->windowWillClose();
    QMainWindow::closeEvent(event);
}

// ---------------------------------------------------------------- drawing

void ShotWindow::redraw() {
    // While redrawing_ is set, cellChanged and slateEdited ignore the field changes made below.
    redrawing_ = true;
    setWindowTitle(controller_->windowTitle());
    slate_->setText(controller_->slate());
    take_->setText(controller_->takeNumberText());
    description_->setText(controller_->description());
    scenes_->clear();
    for (const Record& scene : controller_->scenesInShot())
        scenes_->addItem(QStringLiteral("%1  %2").arg(scene.text(QStringLiteral("sceneNumber")),
                                                       scene.text(QStringLiteral("sceneHeading"))));
    redrawCameras();
    soundRoll_->setText(controller_->soundRoll());
    redrawGrids();
    interruptedTake_->redraw();
    redrawing_ = false;
    // Called after the flag is cleared; redrawRolling sets button and label state only, not the
    // guarded fields.
    redrawRolling();
}

// The grids show the setup shown; the takes grid reloads (a roll, a cut or
// another take chosen) unless it is storing an edit of its own, which it
// shows itself. The other grids follow the day by themselves.
void ShotWindow::redrawGrids() {
    const QString shotUUID = controller_->currentShot() ? controller_->currentShot()->uuid() : QString();
    // The takes grid skips reloading while it stores its own edit, so the edit is not lost to a
    // reload.
    if (!takes_->controller().isStoring()) takes_->controller().setShot(shotUUID);
    for (ClipGridView* grid : {otherSlates_, otherWildTracks_})
        if (grid->controller().shotUUID() != shotUUID) grid->controller().setShot(shotUUID);
    QStringList currentTake;
    for (int row : controller_->currentTakeRows()) currentTake << controller_->takeList()[row].clip.uuid();
    // Selects the grid rows of the controller's current take rows, by clip UUID.
    takes_->selectClips(currentTake);
}

void ShotWindow::redrawCameras() {
    // setItem replaces each old item, which the table deletes.
    cameras_->setRowCount(int(controller_->cameras().size()));
    for (int row = 0; row < controller_->cameras().size(); ++row) {
        const ShotCamera& camera = controller_->cameras()[row];
        // A camera with no title is the sound row, shown as "Sound" and not editable.
        auto* title = new QTableWidgetItem(camera.title.isEmpty() ? QStringLiteral("Sound") : camera.title);
        title->setFlags(title->flags() & ~Qt::ItemIsEditable);
        cameras_->setItem(row, CameraTitleColumn, title);
        cameras_->setItem(row, CameraRollColumn, new QTableWidgetItem(camera.cameraRollNumber));
        cameras_->setItem(row, NextClipColumn, nextClipItem(camera));
    }
}

// A typed next clip number as typed; else the number the roll will give, in
// the colour of a placeholder.
QTableWidgetItem* ShotWindow::nextClipItem(const ShotCamera& camera) const {
    // A typed number shows as is; otherwise the proposal is shown in italics and placeholder
    // colour, and cameraCellEdited leaves it unset while it is untouched.
    if (!camera.nextClipNumber.isEmpty()) return new QTableWidgetItem(camera.nextClipNumber);
    auto* item = new QTableWidgetItem(controller_->proposedNextClipNumber(camera.uuid()));
    item->setForeground(palette().color(QPalette::PlaceholderText));
    QFont italic = item->font();
    italic.setItalic(true);
    item->setFont(italic);
    return item;
}

void ShotWindow::redrawRolling() {
    const bool rolling = controller_->takeRolling();
    for (int i = 0; i < rollButtons_.size(); ++i) {
        // Button i carries roll type i + 1, matching the numbering in createRollRow.
        const RollType type = RollType(i + 1);
        rollButtons_[i]->setText(controller_->rollButtonTitle(type) + QLatin1Char('\n') + rollKeyNames(type));
        rollButtons_[i]->setEnabled(controller_->rollButtonEnabled(type));
    }
    // The banner gets the rolling start time while a take rolls, and no time otherwise.
    banner_->showRolling(rolling ? controller_->rollingSince() : std::nullopt);
    enableSetupControls();
    setWindowTitle(controller_->windowTitle());
    take_->setText(controller_->takeNumberText());
}

void ShotWindow::enableSetupControls() {
    const bool enabled = controller_->setupControlsEnabled();
    for (QWidget* control : setupControls_) control->setEnabled(enabled);
    // The slate is not in setupControls_, so it is enabled on its own.
    slate_->setEnabled(enabled);
    // Visibility of Add Camera is decided apart from its enabled state.
    addCamera_->setVisible(controller_->addCameraVisible());
}

void ShotWindow::redrawStopwatch() {
    const Stopwatch& stopwatch = controller_->stopwatch();
    startStop_->setText(stopwatch.startStopTitle());
    resetRestart_->setText(stopwatch.resetRestartTitle());
    stopwatchReadout_->setText(stopwatchText(stopwatch.readoutText()));
    // The timer runs only while the stopwatch runs, so a stopped stopwatch is not polled.
    if (stopwatch.isRunning()) stopwatchTimer_.start();
    else stopwatchTimer_.stop();
}

}  // namespace kestrix
