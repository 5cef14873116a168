/*
 * Builds the shoot-day main window. On the left is the day list with its buttons; on the right, in
 * a scrolling panel, are the selected day's header, clock times, weather and note tabs, scene
 * grid, slate and wild-track grids and setups table. A ShootDaysViewController owned by the window
 * holds the state. The widgets send edits to it, and its change signals drive showDayList,
 * showDay, showScenes and showClips, which copy its data back into the widgets. All panels must
 * exist before connectController wires them, and the first refreshShootDays and showDay come after
 * that.
 */
#include "shootdays/ShootDaysWindow.h"

#include "ui/SilentTeardown.h"
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "reports/ReportsMenu.h"
#include "app/AppController.h"
#include "app/Document.h"
#include "mail/MailHandoff.h"
#include "model/Production.h"
#include "reports/ReportsMenu.h"
#include "shootdays/AddShootDayController.h"
#include "shootdays/AddShootDayDialog.h"
#include "shootdays/ClockTimesPanel.h"
#include "shootdays/CommittingTextEdit.h"
#include "grid/ClipGridTable.h"
#include "grid/ClipWindows.h"
#include "grid/ClipGridView.h"
#include "shootdays/DaySceneTableModel.h"
#include "shootdays/DaySetupsTable.h"
#include "shootdays/SceneCreditController.h"
#include "shootdays/SceneCreditDialog.h"
#include "shootdays/ShootDayListWidget.h"
#include "shootdays/ShootDaysViewController.h"
#include "shootdays/UnitsController.h"
#include "shootdays/UnitsEditorDialog.h"

namespace kestrix {

namespace {

// Object name, tab title and the note type passed to the controller. The order of kNoteTabs sets
// both the tab order and the noteEditors_ index that showDay matches by position.
struct NoteTab {
    const char* name;
    const char* title;
    int type;
};

const NoteTab kNoteTabs[] = {
    {"productionTab", "Production", ShootDaysViewController::ProductionNotes},
    {"editorNotesTab", "Editor", ShootDaysViewController::EditorNotes},
    {"onSetNotesTab", "On Set", ShootDaysViewController::OnSetNotes},
};

// Appends each new label to labels, so the list order is creation order. showScenes and showClips
// fill these labels by that order.
QLabel* totalsLabel(QWidget* parent, QList<QLabel*>& labels) {
    auto* label = new QLabel(parent);
    labels << label;
    return label;
}

}  // namespace

// controller_ is built from *mail_, so mail_ must be declared before controller_, because members
// are initialised in declaration order. The clock is passed as a function so the controller reads
// the time when it needs it.
ShootDaysWindow::ShootDaysWindow(Document& document, AppController& app, QWidget* parent)
    : QMainWindow(parent),
      document_(document),
      app_(app),
      mail_(std::make_unique<MailHandoff>(MailHandoff::fromUserDefaults(app.defaults()))),
      controller_(std::make_unique<ShootDaysViewController>(*document.currentProduction(), app.ui(),
                                                            app.notifications(), *mail_,
                                                            [] { return QDateTime::currentDateTime(); })) {
    // Closing deletes the window. The Document::closed connection therefore also destroys it.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("shootDaysWindow"));
    setWindowTitle(controller_->windowTitle());
    auto* splitter = new QSplitter(this);
    splitter->addWidget(createDayListColumn());
    auto* scroll = new QScrollArea(splitter);
    scroll->setWidgetResizable(true);
    scroll->setWidget(createDayPanel());
    splitter->addWidget(scroll);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);
    connectController();
    // The menu gets a function rather than a UUID, so it reads the current day each time it needs
    // it.
    menuBar()->addMenu(new ReportsMenu(document_, app_.ui(), [this] { return controller_->currentDayUUID(); }, this));
    connect(&document_, &Document::closed, this, &QWidget::close);
    // Loads the day list first; showDay then fills the panels for whatever day that leaves
    // current.
    controller_->refreshShootDays();
    showDay();
    resize(1200, 800);
}

ShootDaysWindow::~ShootDaysWindow() {
    silenceChildren(*this);
    // The views refer to the controller: they go first.
    delete takeCentralWidget();
}

QPushButton* ShootDaysWindow::addButton(const QString& name, const QString& text, QWidget* parent) {
    auto* pushButton = new QPushButton(text, parent);
    pushButton->setObjectName(name);
    return pushButton;
}

// findChild returns the first descendant with this name, so the names given through addButton must
// stay unique.
QPushButton* ShootDaysWindow::button(const QString& name) const {
    return findChild<QPushButton*>(name);
}

QWidget* ShootDaysWindow::createDayListColumn() {
    auto* column = new QWidget(this);
    dayList_ = new ShootDayListWidget(column);
    auto* buttons = new QGridLayout;
    // Laid out two per row with row index/2 and column index%2. For example "shootDayUp", at index
    // 3, goes to row 1, column 1.
    const std::pair<const char*, const char*> names[] = {{"addShootDay", "Add Day"},   {"editShootDate", "Edit Day"},
                                                         {"deleteShootDay", "Delete"}, {"shootDayUp", "Up"},
                                                         {"shootDayDown", "Down"},     {"units", "Units\u2026"}};
    int index = 0;
    for (const auto& [name, text] : names) {
        buttons->addWidget(addButton(QString::fromLatin1(name), QString::fromUtf8(text), column), index / 2,
                           index % 2);
        ++index;
    }
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(dayList_, 1);
    layout->addLayout(buttons);
    column->setMinimumWidth(220);
    return column;
}

QWidget* ShootDaysWindow::createDayPanel() {
    dayPanel_ = new QWidget(this);
    dayPanel_->setObjectName(QStringLiteral("dayPanel"));
    auto* layout = new QVBoxLayout(dayPanel_);
    layout->addWidget(createHeader());
    // The day's slates are what the day is about: they get most of the
    // height; the times, notes and scenes above them scroll, and the parts
    // can be dragged larger or smaller.
    auto* parts = new QSplitter(Qt::Vertical, dayPanel_);
    parts->setObjectName(QStringLiteral("dayParts"));
    auto* times = new QScrollArea(parts);
    times->setWidgetResizable(true);
    times->setFrameShape(QFrame::NoFrame);
    times->setWidget(createTimesAndNotes());
    parts->addWidget(times);
    parts->addWidget(createScenes());
    parts->addWidget(createClipTabs());
    // None of the three parts can be dragged down to nothing.
    for (int part = 0; part < 3; ++part) parts->setCollapsible(part, false);
    parts->setStretchFactor(0, 1);
    parts->setStretchFactor(1, 1);
    parts->setStretchFactor(2, 4);
    // Starting heights. Any extra height is shared 1:1:4, so 300 spare pixels give 50, 50 and 200.
    parts->setSizes({180, 120, 600});
    layout->addWidget(parts, 1);
    return dayPanel_;
}

QWidget* ShootDaysWindow::createHeader() {
    auto* header = new QWidget(dayPanel_);
    title_ = new QLineEdit(header);
    title_->setObjectName(QStringLiteral("dayTitle"));
    date_ = new QLabel(header);
    unit_ = new QLabel(header);
    // Kept separately so configureControls can hide the "Block:" label together with its value.
    blockLabel_ = new QLabel(QStringLiteral("Block:"), header);
    block_ = new QLabel(header);
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title_, 1);
    layout->addWidget(date_);
    layout->addWidget(unit_);
    layout->addWidget(blockLabel_);
    layout->addWidget(block_);
    layout->addWidget(addButton(QStringLiteral("startShooting"), QStringLiteral("Start Shooting"), header));
    layout->addWidget(addButton(QStringLiteral("addSlate"), QStringLiteral("Add Slate"), header));
    layout->addWidget(addButton(QStringLiteral("addWildTrack"), QStringLiteral("Add Wild Track"), header));
    return header;
}

QWidget* ShootDaysWindow::createTimesAndNotes() {
    auto* row = new QWidget(dayPanel_);
    // Takes the controller, which works because controller_ is set in the initialiser list before
    // createDayPanel runs.
    clockTimes_ = new ClockTimesPanel(*controller_, row);
    weather_ = new QLineEdit(row);
    weather_->setObjectName(QStringLiteral("weatherNotes"));
    notes_ = new QTabWidget(row);
    for (const NoteTab& tab : kNoteTabs) {
        auto* editor = new CommittingTextEdit(notes_);
        editor->setObjectName(QString::fromLatin1(tab.name));
        // Each editor captures its own note type, so a commit from any tab reaches changeNoteText
        // with the right type.
        connect(editor, &CommittingTextEdit::committed, this,
                [this, type = tab.type](const QString& text) { controller_->changeNoteText(type, text); });
        notes_->addTab(editor, QString::fromLatin1(tab.title));
        noteEditors_ << editor;
    }
    auto* right = new QVBoxLayout;
    auto* weatherRow = new QFormLayout;
    weatherRow->addRow(QStringLiteral("Weather:"), weather_);
    right->addLayout(weatherRow);
    right->addWidget(notes_, 1);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(clockTimes_);
    layout->addLayout(right, 1);
    return row;
}

QWidget* ShootDaysWindow::createScenes() {
    auto* box = new QWidget(dayPanel_);
    // Parented to the window rather than the box; it emits oweInsertsToggled, which
    // connectController wires to the controller.
    sceneModel_ = new DaySceneTableModel(this);
    sceneGrid_ = new QTableView(box);
    sceneGrid_->setObjectName(QStringLiteral("scenes"));
    sceneGrid_->setModel(sceneModel_);
    sceneGrid_->verticalHeader()->hide();
    auto* totals = new QHBoxLayout;
    // Five labels, in the same order as the five texts in showScenes.
    for (int i = 0; i < 5; ++i) totals->addWidget(totalsLabel(box, sceneTotals_));
    totals->addStretch(1);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sceneGrid_, 1);
    layout->addLayout(totals);
    return box;
}

QTableView* ShootDaysWindow::createGrid(const QString& name) {
    auto* grid = new QTableView(this);
    grid->setObjectName(name);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setDragEnabled(true);
    grid->setDragDropMode(QAbstractItemView::DragOnly);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

QTableView* ShootDaysWindow::slateGrid() const { return slateView_->fixedTable(); }

QTableView* ShootDaysWindow::wildTrackGrid() const { return wildTrackView_->fixedTable(); }

QWidget* ShootDaysWindow::createClipTabs() {
    auto* tabs = new QTabWidget(dayPanel_);
    // One set of services shared by both grid controllers.
    const ClipGridServices services{*document_.currentProduction(), app_.ui(), app_.notifications(),
                                    app_.timecode().timecodeType()};
    // Pairs each grid kind with the member it fills. The loop writes through that pointer, so
    // slateView_ and wildTrackView_ are set before connectController and showClips use them.
    const std::pair<ClipGridController::Grid, ClipGridView**> grids[] = {
        {ClipGridController::Grid::DaySlates, &slateView_}, {ClipGridController::Grid::DayWildTracks, &wildTrackView_}};
    const char* titles[] = {"Slates", "Wild Tracks"};
    for (int i = 0; i < 2; ++i) {
        auto* page = new QWidget(tabs);
        auto* grid = new ClipGridView(
            std::make_unique<ClipGridController>(services, grids[i].first, controller_->currentDayUUID()), page);
        // "Slates" becomes "slates" and "Wild Tracks" becomes "wildtracks".
        grid->setObjectName(QString::fromLatin1(titles[i]).toLower().remove(QLatin1Char(' ')));
        *grids[i].second = grid;
        auto* totals = new QHBoxLayout;
        // Two labels per page, so clipTotals_ ends up ordered as slates, slate clips, wild tracks,
        // wild-track clips, matching the texts in showClips.
        totals->addWidget(totalsLabel(page, clipTotals_));
        totals->addWidget(totalsLabel(page, clipTotals_));
        totals->addStretch(1);
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(grid, 1);
        layout->addLayout(totals);
        tabs->addTab(page, QString::fromLatin1(titles[i]));
    }
    setups_ = new DaySetupsTable(*controller_, tabs);
    tabs->addTab(setups_, QStringLiteral("Setups"));
    return tabs;
}

void ShootDaysWindow::connectController() {
    ShootDaysViewController* c = controller_.get();
    connect(c, &ShootDaysViewController::shootDaysChanged, this, &ShootDaysWindow::showDayList);
    connect(c, &ShootDaysViewController::currentDayChanged, this, &ShootDaysWindow::showDay);
    connect(c, &ShootDaysViewController::scenesChanged, this, &ShootDaysWindow::showScenes);
    connect(c, &ShootDaysViewController::clipsChanged, this, &ShootDaysWindow::showClips);
    connect(c, &ShootDaysViewController::shotWindowRequested, this, &ShootDaysWindow::shotWindowRequested);
    connect(c, &ShootDaysViewController::setupOpenRequested, this, &ShootDaysWindow::setupOpenRequested);
    for (ClipGridView* grid : {slateView_, wildTrackView_}) {
        connect(grid, &ClipGridView::setupRequested, this,
                [this](const QString& shotUUID, const QString& takeUUID) { controller_->openSetup(shotUUID, takeUUID); });
        ClipWindows(*document_.currentProduction(), app_, this).connectGrid(grid);
    }
    connect(setups_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // The row is checked against the controller's current setups before indexing them.
        if (row >= 0 && row < controller_->setups().size()) controller_->openSetup(controller_->setups()[row].shotUUID);
    });
    // setRows and showDay block the list's signals, so only user changes of row reach selectRow.
    connect(dayList_, &QListWidget::currentRowChanged, c, &ShootDaysViewController::selectRow);
    connect(dayList_, &ShootDayListWidget::textDroppedOnDay, c, &ShootDaysViewController::dropOnShootDay);
    connect(title_, &QLineEdit::editingFinished, this, &ShootDaysWindow::titleEdited);
    connect(weather_, &QLineEdit::editingFinished, this, [this] {
        // Sends only typed changes, and clearing the flag keeps a later focus-out with no typing
        // from sending the same text again.
        if (weather_->isModified()) controller_->changeWeatherNotes(weather_->text());
        weather_->setModified(false);
    });
    connect(sceneModel_, &DaySceneTableModel::oweInsertsToggled, c, &ShootDaysViewController::oweInsertsChanged);
    // Fires for any cell; openSceneCredit acts only on the CreditScene column.
    connect(sceneGrid_, &QTableView::clicked, this, &ShootDaysWindow::openSceneCredit);
    connect(button(QStringLiteral("addShootDay")), &QPushButton::clicked, this, &ShootDaysWindow::addShootDay);
    connect(button(QStringLiteral("editShootDate")), &QPushButton::clicked, this, &ShootDaysWindow::editShootDay);
    connect(button(QStringLiteral("deleteShootDay")), &QPushButton::clicked, c,
            &ShootDaysViewController::deleteShootDay);
    connect(button(QStringLiteral("shootDayUp")), &QPushButton::clicked, c, &ShootDaysViewController::shootDayUp);
    connect(button(QStringLiteral("shootDayDown")), &QPushButton::clicked, c, &ShootDaysViewController::shootDayDown);
    connect(button(QStringLiteral("units")), &QPushButton::clicked, this, &ShootDaysWindow::openUnitsEditor);
    // Start Shooting and Add Slate do the same thing; configureControls shows each under its own
    // flag.
    connect(button(QStringLiteral("startShooting")), &QPushButton::clicked, c, &ShootDaysViewController::addSlate);
    connect(button(QStringLiteral("addSlate")), &QPushButton::clicked, c, &ShootDaysViewController::addSlate);
    connect(button(QStringLiteral("addWildTrack")), &QPushButton::clicked, c, &ShootDaysViewController::addWildTrack);
}

// ---------------------------------------------------------------- showing the controller

void ShootDaysWindow::showDayList() {
    // The row to select is looked up from the current day UUID.
    dayList_->setRows(controller_->shootDaysForList(), controller_->rowOfDay(controller_->currentDayUUID()));
}

void ShootDaysWindow::showDay() {
    const ShootDayHeader header = controller_->header();
    {
        // Blocks title_'s signals while its text is replaced, and setModified(false) makes the
        // next editingFinished a no-op in titleEdited unless the user types.
        const QSignalBlocker blocker(title_);
        title_->setText(header.title);
        title_->setModified(false);
    }
    date_->setText(header.date);
    unit_->setText(header.unitTitle);
    block_->setText(header.blockTitle);
    clockTimes_->refreshAll();
    weather_->setText(controller_->weatherNotes());
    weather_->setModified(false);
    // Index i pairs each editor with kNoteTabs[i], because both were built in the same loop.
    for (int i = 0; i < noteEditors_.size(); ++i) noteEditors_[i]->showText(controller_->noteText(kNoteTabs[i].type));
    showScenes();
    showClips();
    setups_->reload();
    // Stops currentRowChanged from echoing back into selectRow.
    const QSignalBlocker blocker(dayList_);
    dayList_->setCurrentRow(controller_->rowOfDay(controller_->currentDayUUID()));
}

void ShootDaysWindow::showScenes() {
    sceneModel_->setRows(controller_->scenes());
    const DayTotals& totals = controller_->totals();
    const QStringList texts = {totals.scenesCreditedText(), totals.pagesCreditedText(),
                               totals.estimatedRunningTimeText(), totals.actualRunningTimeText(),
                               totals.varianceText()};
    // QStringList::value gives an empty string for any label past the end of texts.
    for (int i = 0; i < sceneTotals_.size(); ++i) sceneTotals_[i]->setText(texts.value(i));
}

void ShootDaysWindow::showClips() {
    // The slate grid keeps its place when it is refilled.
    const int scrolled = slateGrid()->verticalScrollBar()->value();
    for (ClipGridView* grid : {slateView_, wildTrackView_}) grid->controller().setDay(controller_->currentDayUUID());
    slateGrid()->verticalScrollBar()->setValue(scrolled);
    const QStringList texts = {controller_->totalSlatesText(), controller_->totalSlateClipsText(),
                               controller_->totalWildTracksText(), controller_->totalWildTrackClipsText()};
    for (int i = 0; i < clipTotals_.size(); ++i) clipTotals_[i]->setText(texts.value(i));
    // Runs on every clip refresh, and so also on every showDay.
    configureControls();
}

void ShootDaysWindow::configureControls() {
    const ShootDayControls shown = controller_->controls();
    dayPanel_->setVisible(shown.dayPanelVisible);
    button(QStringLiteral("deleteShootDay"))->setVisible(shown.deleteVisible);
    // Edit Day is shown only while the day panel is.
    button(QStringLiteral("editShootDate"))->setVisible(shown.dayPanelVisible);
    button(QStringLiteral("shootDayUp"))->setVisible(shown.upDownVisible);
    button(QStringLiteral("shootDayDown"))->setVisible(shown.upDownVisible);
    button(QStringLiteral("shootDayUp"))->setEnabled(shown.upEnabled);
    button(QStringLiteral("shootDayDown"))->setEnabled(shown.downEnabled);
    button(QStringLiteral("addSlate"))->setVisible(shown.addSlateVisible);
    button(QStringLiteral("addWildTrack"))->setVisible(shown.addWildTrackVisible);
    button(QStringLiteral("startShooting"))->setVisible(shown.startShootingVisible);
    weather_->setReadOnly(!shown.weatherEditable);
    blockLabel_->setVisible(shown.blockVisible);
    block_->setVisible(shown.blockVisible);
}

// ---------------------------------------------------------------- user actions

void ShootDaysWindow::titleEdited() {
    // editingFinished fires on Return and again on focus loss; the modified flag lets only the
    // first of those through.
    if (!title_->isModified()) return;
    title_->setModified(false);
    // If the controller refuses the title, the field goes back to the stored one.
    if (!controller_->changeDayTitle(title_->text())) title_->setText(controller_->header().title);
}

void ShootDaysWindow::openSceneCredit(const QModelIndex& index) {
    // Invalid indexes and every column but CreditScene are ignored.
    if (!index.isValid() || index.column() != DaySceneTableModel::CreditScene) return;
    std::unique_ptr<SceneCreditController> crediting =
        controller_->creditScene(sceneModel_->rowAt(index.row()).sceneUUID);
    // The controller can return no credit controller, and then no dialog opens.
    if (!crediting) return;
    // The dialog is modal and uses crediting by reference, so crediting must outlive exec().
    SceneCreditDialog dialog(*crediting, this);
    dialog.exec();
}

void ShootDaysWindow::addShootDay() {
    // An empty UUID opens the dialog to add a new day.
    openAddShootDayDialog({});
}

void ShootDaysWindow::editShootDay() {
    // Editing goes through the same dialog with the current day's UUID.
    if (controller_->currentlyEditingShootDay()) openAddShootDayDialog(controller_->currentDayUUID());
}

void ShootDaysWindow::openAddShootDayDialog(const QString& editStripBoardDayUUID) {
    AddShootDayController adding(*document_.currentProduction(), app_.ui(), app_.notifications(),
                                 editStripBoardDayUUID);
    AddShootDayDialog dialog(adding, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // Only an accepted dialog records the added or edited day and reloads the list.
    controller_->setCurrentlyEditingShootDay(dialog.result().stripBoardDayUUID);
    controller_->refreshShootDays();
}

void ShootDaysWindow::openUnitsEditor() {
    UnitsController units(*document_.currentProduction(), app_.ui(), app_.notifications());
    UnitsEditorDialog dialog(units, this);
    dialog.exec();
    // The list is reloaded whatever the dialog returned.
    controller_->refreshShootDays();
}

}  // namespace kestrix
