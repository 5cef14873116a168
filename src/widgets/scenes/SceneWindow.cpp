/*
 * Shows and edits one scene in its own top-level window. It has a button row with navigation,
 * omit/include, credit, reports and a stopwatch, a header of scene fields, a length row with
 * pages, eighths and ERT/ART minutes and seconds, and tabs for script parts, characters,
 * breakdown, notes, shots, wild tracks and attachments. Field edits go to SceneWindowController,
 * which accepts or refuses them and reports back through sceneLoaded and fieldChanged. Tab
 * contents are read each time from helper objects built on the current production. The showing_
 * flag keeps redraws from counting as user edits, and commitEditing saves pending text before
 * navigation, reports, comparison and closing.
 */
#include "scenes/SceneWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/AppController.h"
#include "app/Document.h"
#include "attachments/AttachmentsViewController.h"
#include "media/AttachmentsView.h"
#include "reports/ReportPreviewOpener.h"
#include "reports/SubjectReports.h"
#include "model/Production.h"
#include "scenes/AddElementDialog.h"
#include "scenes/EditElementDialog.h"
#include "script/DialogueNumberEntryDialog.h"
#include "script/ScriptComparisonWindow.h"
#include "script/scene/EditElementViewController.h"
#include "script/scene/SceneBreakdown.h"
#include "script/scene/SceneTakes.h"
#include "script/scene/SceneField.h"
#include "script/scene/SceneNotes.h"
#include "script/scene/SceneScriptParts.h"
#include "script/scene/SceneWindowController.h"
#include "shootdays/SceneCreditController.h"
#include "shootdays/SceneCreditDialog.h"
#include "shootdays/SelectShootDayDialog.h"
#include "style/KestrixColors.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

// Part type names indexed by the record's partType from 0 to 8. Indices with an empty entry
// produce an empty kind.
const char* const kPartTypes[] = {"", "Heading", "Action", "Dialogue", "Transition", "Dual Dialogue", "", "", "General"};

// The list text for one script part. A type 3 part with dialogue number "12" and a character gives
// "[Dialogue 12] character: text"; without a character the colon form is dropped.
QString partText(const Record& part) {
    const int type = int(part.integer(QStringLiteral("partType")));
    const QString character = part.text(QStringLiteral("character"));
    const QString text = part.text(QStringLiteral("scriptText"));
    // A type outside 0..8 gives an empty kind instead of reading past the table.
    QString kind = type >= 0 && type <= 8 ? QString::fromLatin1(kPartTypes[type]) : QString();
    const QString number = part.text(QStringLiteral("dialogueNumber"));
    if (!number.isEmpty()) kind += QLatin1Char(' ') + number;
    return character.isEmpty() ? QStringLiteral("[%1] %2").arg(kind, text)
                               : QStringLiteral("[%1] %2: %3").arg(kind, character, text);
}

}  // namespace

SceneWindow::SceneWindow(Document& document, AppController& app, const QString& sceneUUID, bool wishList,
                         QWidget* parent)
    : QWidget(parent, Qt::Window), document_(document), app_(app) {
    Production& production = *document.currentProduction();
    // The controller calls this picker to ask for a shoot day. A cancelled dialog gives nullopt;
    // otherwise it returns the chosen strip board day UUID. It holds production by reference, so
    // the production must outlive this window.
    ShootDayPicker picker = [this, &production]() -> std::optional<QString> {
        SelectShootDayDialog dialog(production, this);
        // exec() returns 1 when the dialog is accepted.
        if (dialog.exec() != 1) return std::nullopt;
        return dialog.selectedStripBoardDayUUID();
    };
    controller_ = new SceneWindowController({production, app.ui(), app.notifications(), picker},
                                            document.lastSelectedEpisodeUUID(), wishList, this);
    // While the stopwatch runs, the label is redrawn from tick() every 10 ms; showStopwatch starts
    // and stops this timer.
    stopwatchTimer_ = new QTimer(this);
    stopwatchTimer_->setInterval(10);
    connect(stopwatchTimer_, &QTimer::timeout, this, [this] { stopwatch_->setText(controller_->stopwatch().tick()); });

    tabs_ = new QTabWidget(this);
    tabs_->addTab(createScriptTab(), QStringLiteral("Script"));
    tabs_->addTab(createCharactersTab(), QStringLiteral("Characters"));
    tabs_->addTab(createBreakdownTab(), QStringLiteral("Breakdown"));
    tabs_->addTab(createNotesTab(), QStringLiteral("Notes"));
    // The shots and wild-track lists are kept as members, so showTakes can refill them.
    shots_ = createTakesTab(QStringLiteral("shots"));
    tabs_->addTab(shots_, QStringLiteral("Shots"));
    wildTracks_ = createTakesTab(QStringLiteral("wildTracks"));
    tabs_->addTab(wildTracks_, QStringLiteral("Wild Tracks"));
    // The attachments tab starts with only a margin-free layout; showAttachments puts the view
    // into it.
    attachmentsTab_ = new QWidget(this);
    attachmentsTab_->setLayout(new QVBoxLayout);
    attachmentsTab_->layout()->setContentsMargins(0, 0, 0, 0);
    tabs_->addTab(attachmentsTab_, QStringLiteral("Attachments"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createButtonRow());
    layout->addWidget(createHeader());
    layout->addWidget(createLengthRow());
    layout->addWidget(tabs_, 1);
    setObjectName(QStringLiteral("sceneWindow"));
    resize(820, 640);

    // The signals are connected before setScene, so any sceneLoaded that setScene emits already
    // reaches showScene.
    connect(controller_, &SceneWindowController::sceneLoaded, this, &SceneWindow::showScene);
    connect(controller_, &SceneWindowController::fieldChanged, this, &SceneWindow::showField);
    connect(controller_, &SceneWindowController::stopwatchChanged, this, &SceneWindow::showStopwatch);
    connect(controller_, &SceneWindowController::creditWindowRequested, this, &SceneWindow::openCredit);
    controller_->setScene(sceneUUID);
}

SceneWindow::~SceneWindow() = default;

QString SceneWindow::sceneUUID() const { return controller_->sceneUUID(); }

QPushButton* SceneWindow::button(const QString& name) const { return buttons_.value(name); }

// Buttons are stored by object name, so button() can find them later to retitle or enable them.
QPushButton* SceneWindow::addButton(QWidget* parent, const QString& name, const QString& title) {
    auto* button = new QPushButton(title, parent);
    button->setObjectName(name);
    buttons_.insert(name, button);
    return button;
}

// A header or length field is stored in fields_ by int(field). That key is how showField writes
// the field and how endEditing and commitEditing read it back.
QLineEdit* SceneWindow::addField(SceneField field, const QString& objectName) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(objectName);
    fields_.insert(int(field), edit);
    // editingFinished fires on Return and on focus loss; endEditing ignores both unless the text
    // was changed.
    connect(edit, &QLineEdit::editingFinished, this, [this, field] { endEditing(field); });
    return edit;
}

// For an editable combo, its line edit goes into fields_ in place of a plain field, so showField
// and endEditing handle both kinds the same way.
QLineEdit* SceneWindow::addCombo(SceneField field, const QString& objectName, QComboBox*& combo) {
    combo = new QComboBox(this);
    combo->setEditable(true);
    // NoInsert keeps typed text out of the combo's list of titles, which showScene refills from
    // the controller.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setObjectName(objectName);
    QLineEdit* edit = combo->lineEdit();
    fields_.insert(int(field), edit);
    connect(edit, &QLineEdit::editingFinished, this, [this, field] { endEditing(field); });
    // Choosing an item from the list is also sent to endEditing for this field.
    connect(combo, &QComboBox::activated, this, [this, field] { endEditing(field); });
    return edit;
}

// The row holds scene navigation, scene commands, reports and the stopwatch controls.
QWidget* SceneWindow::createButtonRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton* previous = addButton(row, QStringLiteral("scenePrevious"), QStringLiteral("◀ Previous"));
    QPushButton* next = addButton(row, QStringLiteral("sceneNext"), QStringLiteral("Next ▶"));
    // The omit/include title comes from the controller in showScene.
    QPushButton* omit = addButton(row, QStringLiteral("omitIncludeScene"), QString());
    QPushButton* credit = addButton(row, QStringLiteral("creditScene"), QStringLiteral("Credit…"));
    QPushButton* reports = addButton(row, QStringLiteral("sceneReports"), QStringLiteral("Reports"));
    reports->setMenu(createReportsMenu(reports));
    stopwatch_ = new QLabel(QStringLiteral("0:00"), row);
    stopwatch_->setObjectName(QStringLiteral("stopwatch"));
    stopwatch_->setMinimumWidth(70);
    // The start/stop and reset titles come from the Stopwatch in showStopwatch.
    QPushButton* startStop = addButton(row, QStringLiteral("startStopStopwatch"), QString());
    QPushButton* reset = addButton(row, QStringLiteral("resetStopwatch"), QString());
    for (QWidget* widget : {static_cast<QWidget*>(previous), static_cast<QWidget*>(next)}) layout->addWidget(widget);
    layout->addStretch(1);
    layout->addWidget(omit);
    layout->addWidget(credit);
    layout->addWidget(reports);
    layout->addSpacing(20);
    layout->addWidget(stopwatch_);
    layout->addWidget(startStop);
    layout->addWidget(reset);
    // Pending edits are saved to the scene on screen before the controller moves to another scene.
    connect(previous, &QPushButton::clicked, this, [this] {
        commitEditing();
        controller_->scenePrevious();
    });
    connect(next, &QPushButton::clicked, this, [this] {
        commitEditing();
        controller_->sceneNext();
    });
    // Omit, credit and the stopwatch buttons go straight to controller slots. The window learns
    // the results through the controller's signals.
    connect(omit, &QPushButton::clicked, controller_, &SceneWindowController::omitIncludeScene);
    connect(credit, &QPushButton::clicked, controller_, &SceneWindowController::creditScene);
    connect(startStop, &QPushButton::clicked, controller_, &SceneWindowController::startStopStopwatch);
    connect(reset, &QPushButton::clicked, controller_, &SceneWindowController::resetStopwatch);
    return row;
}

QWidget* SceneWindow::createHeader() {
    auto* header = new QWidget(this);
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    // Each logical column takes two grid columns, a label and then its widget, so put(1, 2, …)
    // puts the label at cell (1, 4) and the widget at (1, 5).
    const auto put = [&](int row, int column, const QString& label, QWidget* widget) {
        grid->addWidget(new QLabel(label, header), row, column * 2);
        grid->addWidget(widget, row, column * 2 + 1);
    };
    put(0, 0, QStringLiteral("Scene"), addField(SceneField::SceneNumber, QStringLiteral("sceneNumber")));
    addCombo(SceneField::IntExt, QStringLiteral("intExt"), intExt_);
    put(0, 1, QStringLiteral("Int/Ext"), intExt_);
    addCombo(SceneField::Location, QStringLiteral("location"), location_);
    put(0, 2, QStringLiteral("Location"), location_);
    addCombo(SceneField::TimeOfDay, QStringLiteral("timeOfDay"), timeOfDay_);
    put(0, 3, QStringLiteral("Time of Day"), timeOfDay_);
    put(1, 0, QStringLiteral("Act"), addField(SceneField::Act, QStringLiteral("act")));
    put(1, 1, QStringLiteral("Script Day"), addField(SceneField::ScriptDay, QStringLiteral("scriptDay")));
    put(1, 2, QStringLiteral("Weekday"), addField(SceneField::ScriptDayOfWeek, QStringLiteral("scriptDayOfWeek")));
    put(1, 3, QStringLiteral("Date"), addField(SceneField::ScriptDate, QStringLiteral("scriptDate")));
    put(2, 0, QStringLiteral("Time"), addField(SceneField::ScriptTime, QStringLiteral("scriptTime")));
    put(2, 1, QStringLiteral("Page"), addField(SceneField::ScriptPageNumber, QStringLiteral("scriptPageNumber")));
    QLineEdit* slug = addField(SceneField::Slug, QStringLiteral("slug"));
    grid->addWidget(new QLabel(QStringLiteral("Slug"), header), 2, 4);
    // The slug takes row 2 from column 5 across three columns, filling the space of logical
    // columns 2 and 3.
    grid->addWidget(slug, 2, 5, 1, 3);
    // The lookup works because addField has just put ScriptDate into fields_.
    fields_.value(int(SceneField::ScriptDate))->setPlaceholderText(QStringLiteral("MM/dd/yyyy"));
    return header;
}

// Pages and eighths are ordinary fields. The ERT and ART minute/second pairs are kept outside
// fields_ and go through endRunningTimeEditing.
QWidget* SceneWindow::createLengthRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto label = [&](const QString& text) { layout->addWidget(new QLabel(text, row)); };
    // These small edits are not keyed in fields_, so endEditing never sees them.
    const auto small = [&](const QString& name) {
        auto* edit = new QLineEdit(row);
        edit->setObjectName(name);
        edit->setMaximumWidth(56);
        layout->addWidget(edit);
        return edit;
    };
    label(QStringLiteral("Pages"));
    layout->addWidget(addField(SceneField::Pages, QStringLiteral("pages")));
    // Fields are looked up after addField, which has already registered them.
    fields_.value(int(SceneField::Pages))->setMaximumWidth(80);
    label(QStringLiteral("Eighths"));
    layout->addWidget(addField(SceneField::Eighths, QStringLiteral("eighths")));
    fields_.value(int(SceneField::Eighths))->setMaximumWidth(60);
    layout->addSpacing(16);
    label(QStringLiteral("ERT"));
    ertMinutes_ = small(QStringLiteral("ertMinutes"));
    label(QStringLiteral(":"));
    ertSeconds_ = small(QStringLiteral("ertSeconds"));
    label(QStringLiteral("ART"));
    artMinutes_ = small(QStringLiteral("artMinutes"));
    label(QStringLiteral(":"));
    artSeconds_ = small(QStringLiteral("artSeconds"));
    label(QStringLiteral("Variance"));
    variance_ = new QLabel(row);
    variance_->setObjectName(QStringLiteral("variance"));
    layout->addWidget(variance_);
    layout->addStretch(1);
    // Finishing either half of a pair sends both the minutes and the seconds, with estimated true
    // for ERT and false for ART.
    for (QLineEdit* edit : {ertMinutes_, ertSeconds_})
        connect(edit, &QLineEdit::editingFinished, this, [this] { endRunningTimeEditing(true); });
    for (QLineEdit* edit : {artMinutes_, artSeconds_})
        connect(edit, &QLineEdit::editingFinished, this, [this] { endRunningTimeEditing(false); });
    return row;
}

// Row i of scriptParts_ is part i of SceneScriptParts::parts(), because showTabs fills the list in
// that order. Every button relies on that to map the current row to a part.
QWidget* SceneWindow::createScriptTab() {
    auto* tab = new QWidget(this);
    scriptParts_ = new QListWidget(tab);
    scriptParts_->setObjectName(QStringLiteral("scriptParts"));
    scriptParts_->setWordWrap(true);
    // A fixed-pitch font keeps script text looking like a screenplay page.
    scriptParts_->setFont(QFont(QStringLiteral("Courier"), 11));
    auto* buttons = new QHBoxLayout;
    // The slot is generic, so each button can take its own lambda.
    const auto add = [&](const QString& name, const QString& title, auto slot) {
        QPushButton* button = addButton(tab, name, title);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, slot);
    };
    add(QStringLiteral("addScriptPart"), QStringLiteral("Add Part…"), [this] { addScriptPart(); });
    add(QStringLiteral("editScript"), QStringLiteral("Edit…"), [this] { editScriptPart(); });
    add(QStringLiteral("deleteScriptPart"), QStringLiteral("Delete"), [this] { deleteScriptPart(); });
    add(QStringLiteral("scriptPartUp"), QStringLiteral("Up"), [this] { moveScriptPart(-1); });
    add(QStringLiteral("scriptPartDown"), QStringLiteral("Down"), [this] { moveScriptPart(1); });
    add(QStringLiteral("dialogueNumber"), QStringLiteral("Dialogue No…"), [this] { enterDialogueNumber(); });
    add(QStringLiteral("breakDownScriptPart"), QStringLiteral("Break Down…"), [this] { breakDownScriptPart(); });
    buttons->addStretch(1);
    add(QStringLiteral("showScriptChanges"), QStringLiteral("Changes…"), [this] { showScriptChanges(); });
    // Double-clicking a part opens the same text editor as the Edit button.
    connect(scriptParts_, &QListWidget::itemDoubleClicked, this, [this] { editScriptPart(); });
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(scriptParts_, 1);
    layout->addLayout(buttons);
    return tab;
}

QWidget* SceneWindow::createNotesTab() {
    auto* tab = new QWidget(this);
    notes_ = new QListWidget(tab);
    notes_->setObjectName(QStringLiteral("notes"));
    noteKind_ = new QComboBox(tab);
    noteKind_->setObjectName(QStringLiteral("noteKind"));
    // The combo offers the kind names that addNote turns back into a SceneNoteType with kindNamed.
    for (const QString& kind : SceneNotes::kindNames()) noteKind_->addItem(kind);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(noteKind_);
    QPushButton* add = addButton(tab, QStringLiteral("addNote"), QStringLiteral("Add Note…"));
    QPushButton* remove = addButton(tab, QStringLiteral("deleteNote"), QStringLiteral("Delete Note"));
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    connect(add, &QPushButton::clicked, this, &SceneWindow::addNote);
    connect(remove, &QPushButton::clicked, this, &SceneWindow::deleteNote);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(notes_, 1);
    layout->addLayout(buttons);
    return tab;
}

// Characters are shown by name; Remove passes that name to SceneBreakdown.
QWidget* SceneWindow::createCharactersTab() {
    auto* tab = new QWidget(this);
    characters_ = new QListWidget(tab);
    characters_->setObjectName(QStringLiteral("characters"));
    auto* buttons = new QHBoxLayout;
    QPushButton* add = addButton(tab, QStringLiteral("addCharacter"), QStringLiteral("Add Character…"));
    QPushButton* remove = addButton(tab, QStringLiteral("removeCharacter"), QStringLiteral("Remove"));
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    connect(add, &QPushButton::clicked, this, &SceneWindow::addCharacter);
    connect(remove, &QPushButton::clicked, this, &SceneWindow::removeCharacter);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(characters_, 1);
    layout->addLayout(buttons);
    return tab;
}

// Top-level items are departments and their children are elements; showTabs stores the UUIDs and
// links that the buttons below read.
QWidget* SceneWindow::createBreakdownTab() {
    auto* tab = new QWidget(this);
    breakdown_ = new QTreeWidget(tab);
    breakdown_->setObjectName(QStringLiteral("breakdown"));
    breakdown_->setHeaderHidden(true);
    auto* buttons = new QHBoxLayout;
    QPushButton* add = addButton(tab, QStringLiteral("addElement"), QStringLiteral("Add Element…"));
    QPushButton* edit = addButton(tab, QStringLiteral("editElement"), QStringLiteral("Edit…"));
    QPushButton* remove = addButton(tab, QStringLiteral("deleteBreakdownItem"), QStringLiteral("Delete"));
    buttons->addWidget(add);
    buttons->addWidget(edit);
    connect(edit, &QPushButton::clicked, this, &SceneWindow::editElement);
    // A double-click goes to editElement as well, which ignores department rows.
    connect(breakdown_, &QTreeWidget::itemDoubleClicked, this, &SceneWindow::editElement);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    connect(add, &QPushButton::clicked, this, &SceneWindow::addElement);
    connect(remove, &QPushButton::clicked, this, &SceneWindow::deleteBreakdownItem);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(breakdown_, 1);
    layout->addLayout(buttons);
    return tab;
}

void SceneWindow::addElement() {
    const QTreeWidgetItem* item = breakdown_->currentItem();
    // With an element selected the department is its parent, with a department selected it is that
    // item, and with nothing selected it is null.
    const QTreeWidgetItem* department = item && item->parent() ? item->parent() : item;
    AddElementDialog dialog(*document_.currentProduction(), app_.ui(), controller_->sceneUUID(), {},
                            department ? department->data(0, Qt::UserRole).toString() : QString(), this);
    if (dialog.exec() == QDialog::Accepted) showTabs();
}

// Elements read from the words selected in the current script part.
void SceneWindow::breakDownScriptPart() {
    // Nothing happens when no script part is selected.
    const QString part = currentScriptPartUUID();
    if (part.isEmpty()) return;
    // The part UUID goes in the script-part slot, and the department is left empty.
    AddElementDialog dialog(*document_.currentProduction(), app_.ui(), controller_->sceneUUID(), part, {}, this);
    if (dialog.exec() == QDialog::Accepted) showTabs();
}

void SceneWindow::editElement() {
    const QTreeWidgetItem* item = breakdown_->currentItem();
    // Only element rows, the items with a parent, can be edited.
    if (!item || !item->parent()) return;
    // UserRole + 1 holds the element's link, taken from department.links in showTabs.
    EditElementViewController editing(*document_.currentProduction(), app_.ui(),
                                      item->data(0, Qt::UserRole + 1).toString());
    // When the link finds no element, the dialog is not opened.
    if (!editing.isValid()) return;
    EditElementDialog dialog(editing, this);
    if (dialog.exec() == QDialog::Accepted) showTabs();
}

// The current row is matched against a fresh parts() list, so this only holds while the list and
// parts() share one order.
QString SceneWindow::currentScriptPartUUID() const {
    const int row = scriptParts_->currentRow();
    const QList<Record> parts = SceneScriptParts(*document_.currentProduction(), app_.ui(), controller_->sceneUUID()).parts();
    // No selection (row -1) or a stale row gives an empty UUID, which the callers treat as "no
    // part".
    return row >= 0 && row < parts.size() ? parts[row].uuid() : QString();
}

void SceneWindow::enterDialogueNumber() {
    const QString part = currentScriptPartUUID();
    if (part.isEmpty()) return;
    // The row is saved before showTabs clears the list, so the same part can be selected again
    // afterwards.
    const int row = scriptParts_->currentRow();
    DialogueNumberEntryDialog dialog(*document_.currentProduction(), part, this);
    if (dialog.exec() == 1) {
        showTabs();
        scriptParts_->setCurrentRow(row);
    }
}

void SceneWindow::showScriptChanges() {
    commitEditing();
    // Only one comparison window is open at a time, so an earlier one is closed first.
    if (scriptChanges_) scriptChanges_->close();
    auto* window = new ScriptComparisonWindow(*document_.currentProduction(), controller_->sceneUUID(), this);
    // The window deletes itself when closed, so the window keeps no ownership of it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    scriptChanges_ = window;
    window->show();
}

QWidget* SceneWindow::scriptChangesWindow() const { return scriptChanges_.data(); }

QListWidget* SceneWindow::createTakesTab(const QString& name) {
    auto* list = new QListWidget(this);
    list->setObjectName(name);
    // Activating a take asks for a shot window through openTake.
    connect(list, &QListWidget::itemActivated, this, &SceneWindow::openTake);
    return list;
}

// Item data is the three-string list set in showTakes: strip board day UUID, window shot type and
// take UUID. Any other shape is ignored.
void SceneWindow::openTake(const QListWidgetItem* item) {
    if (!item) return;
    const QStringList target = item->data(Qt::UserRole).toStringList();
    if (target.size() == 3) emit shotWindowRequested(target[0], target[1], target[2]);
}

void SceneWindow::showTakes() {
    const SceneTakes takes(*document_.currentProduction(), controller_->sceneUUID());
    // Both lists are cleared and rebuilt from one SceneTakes snapshot.
    for (auto [list, rows] : {std::pair{shots_, takes.slates()}, std::pair{wildTracks_, takes.wildTracks()}}) {
        list->clear();
        for (const SceneTakes::Row& row : rows) {
            auto* item = new QListWidgetItem(row.text(), list);
            item->setData(Qt::UserRole, QStringList{row.stripBoardDayUUID, row.windowShotType, row.takeUUID});
        }
    }
}

// For an element row, its department is the parent's UserRole UUID. The element key is the row's
// own UserRole, which is the element text before " (". For a department row, the whole department
// is deleted.
void SceneWindow::deleteBreakdownItem() {
    const QTreeWidgetItem* item = breakdown_->currentItem();
    if (!item) return;
    SceneBreakdown breakdown(*document_.currentProduction(), app_.ui(), controller_->sceneUUID());
    if (item->parent())
        breakdown.deleteElement(item->parent()->data(0, Qt::UserRole).toString(), item->data(0, Qt::UserRole).toString());
    else
        breakdown.deleteDepartment(item->data(0, Qt::UserRole).toString());
    showTabs();
}

void SceneWindow::addCharacter() {
    bool ok = false;
    const QString name = QInputDialog::getText(this, QStringLiteral("Add Character"), QStringLiteral("Character:"),
                                               QLineEdit::Normal, {}, &ok);
    // A cancelled dialog or a blank name adds nothing.
    if (!ok || name.trimmed().isEmpty()) return;
    SceneBreakdown(*document_.currentProduction(), app_.ui(), controller_->sceneUUID()).addCharacter(name);
    showTabs();
}

void SceneWindow::removeCharacter() {
    const QListWidgetItem* item = characters_->currentItem();
    if (!item) return;
    // The character is removed by the name shown in the list.
    SceneBreakdown(*document_.currentProduction(), app_.ui(), controller_->sceneUUID()).removeCharacter(item->text());
    showTabs();
}

// ---------------------------------------------------------------- editing

void SceneWindow::endEditing(SceneField field) {
    // Skipped while the window itself is writing fields, so redraws are not sent back as edits.
    if (showing_) return;
    QLineEdit* edit = fields_.value(int(field));
    // setText clears isModified, so only text the user typed gets this far.
    if (!edit || !edit->isModified()) return;
    // The flag is cleared before the controller call, so Return followed by focus loss submits
    // only once.
    edit->setModified(false);
    // If the controller refuses the text, the field is redrawn with the controller's value.
    if (!controller_->controlTextDidEndEditing(field, edit->text())) showField(field);
}

// ERT and ART are each saved as a pair: if either half changed, both texts go to the controller
// together.
void SceneWindow::endRunningTimeEditing(bool estimated) {
    if (showing_) return;
    QLineEdit* minutes = estimated ? ertMinutes_ : artMinutes_;
    QLineEdit* seconds = estimated ? ertSeconds_ : artSeconds_;
    if (!minutes->isModified() && !seconds->isModified()) return;
    minutes->setModified(false);
    seconds->setModified(false);
    const SceneField field = estimated ? SceneField::Ert : SceneField::Art;
    // A refused running time puts back the controller's minutes and seconds.
    if (!controller_->setRunningTime(field, minutes->text(), seconds->text())) showField(field);
}

void SceneWindow::commitEditing() {
    // fields_.key finds the SceneField an edit belongs to, and only modified edits are sent.
    for (QLineEdit* edit : fields_)
        if (edit->isModified()) endEditing(SceneField(fields_.key(edit)));
    // Both running-time pairs are checked; each returns at once unless one of its halves changed.
    endRunningTimeEditing(true);
    endRunningTimeEditing(false);
}

// On close, pending edits are saved first, then the tick timer is stopped and the controller is
// told before the window goes.
void SceneWindow::closeEvent(QCloseEvent* event) {
    commitEditing();
    stopwatchTimer_->stop();
    controller_->windowWillClose();
    event->accept();
}

// ---------------------------------------------------------------- showing

void SceneWindow::showField(SceneField field) {
    // Blocks only this window's own signals; the showing_ flag is what keeps the child edits'
    // editingFinished from counting as user edits.
    const QSignalBlocker blocker(this);
    showing_ = true;
    if (field == SceneField::Ert || field == SceneField::Art) {
        // The controller gives ERT/ART as minutes:seconds, so "2:30" fills minutes "2" and seconds
        // "30"; a missing part leaves that edit empty.
        const QStringList minSec = controller_->fieldText(field).split(QLatin1Char(':'));
        (field == SceneField::Ert ? ertMinutes_ : artMinutes_)->setText(minSec.value(0));
        (field == SceneField::Ert ? ertSeconds_ : artSeconds_)->setText(minSec.value(1));
    } else if (QLineEdit* edit = fields_.value(int(field))) {
        edit->setText(controller_->fieldText(field));
        edit->setModified(false);
        // Each ordinary field's enabled state follows the controller's rule for that field.
        edit->setEnabled(controller_->fieldEditable(field));
    }
    // A change to either pages or eighths redraws both fields.
    if (field == SceneField::Pages || field == SceneField::Eighths) {
        fields_.value(int(SceneField::Pages))->setText(controller_->fieldText(SceneField::Pages));
        fields_.value(int(SceneField::Eighths))->setText(controller_->fieldText(SceneField::Eighths));
    }
    // Variance and window title are redrawn after every field, since they depend on the scene's
    // values.
    variance_->setText(controller_->varianceText());
    setWindowTitle(controller_->windowTitle());
    showing_ = false;
}

// The scene's lined script, editor's log and coverage, printed without asking.
QMenu* SceneWindow::createReportsMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    // Each entry pairs a menu title with the SubjectReports function that builds the request from
    // a scene UUID.
    const QList<std::pair<const char*, ReportRequest (*)(const QString&)>> reports = {
        {"Lined Script…", &SubjectReports::linedScriptOfScene},
        {"Editor's Log…", &SubjectReports::editorsLogOfScene},
        {"Coverage…", &SubjectReports::coverageOfScene},
    };
    for (const auto& [title, request] : reports) {
        // The request function is captured by value, and the scene UUID is read when the action
        // fires, so the report follows the scene shown at that moment.
        connect(menu->addAction(QString::fromUtf8(title)), &QAction::triggered, this, [this, request] {
            commitEditing();
            ReportPreviewOpener::open(document_, app_.ui(), request(controller_->sceneUUID()), this);
        });
    }
    return menu;
}

// The attachments view follows the scene shown.
void SceneWindow::showAttachments() {
    // An attachments view that already shows this scene is kept; any other view is deleted and
    // replaced.
    if (attachments_ && attachments_->controller().entityUUID() == controller_->sceneUUID()) return;
    delete attachments_;
    attachments_ = nullptr;
    Production* production = document_.currentProduction();
    // With no production or an empty scene UUID, the tab stays empty.
    if (!production || controller_->sceneUUID().isEmpty()) return;
    attachments_ = new AttachmentsView(*production, app_, controller_->sceneUUID(), attachmentsTab_);
    attachmentsTab_->layout()->addWidget(attachments_);
}

void SceneWindow::showScene() {
    showAttachments();
    // showing_ covers the combo refills so they are not taken as edits.
    showing_ = true;
    for (auto [combo, titles] : {std::pair{intExt_, controller_->intExtTitles()},
                                 std::pair{location_, controller_->locationTitles()},
                                 std::pair{timeOfDay_, controller_->timeOfDayTitles()}}) {
        // The blocker stops the combo emitting signals while its items are replaced.
        const QSignalBlocker blocker(combo);
        combo->clear();
        combo->addItems(titles);
    }
    // The flag is cleared before the field loop, because showField sets and clears it again for
    // each field.
    showing_ = false;
    // Every field is redrawn from the controller, which also sets the ordinary fields' enabled
    // state.
    for (SceneField field : SceneFields::all()) showField(field);
    for (QLineEdit* edit : {ertMinutes_, ertSeconds_})
        edit->setEnabled(controller_->fieldEditable(SceneField::Ert));
    for (QLineEdit* edit : {artMinutes_, artSeconds_})
        edit->setEnabled(controller_->fieldEditable(SceneField::Art));
    button(QStringLiteral("omitIncludeScene"))->setText(controller_->omitIncludeTitle());
    // Wish-list scenes cannot be credited.
    button(QStringLiteral("creditScene"))->setEnabled(!controller_->isWishList());
    button(QStringLiteral("scenePrevious"))->setEnabled(controller_->hasPreviousScene());
    button(QStringLiteral("sceneNext"))->setEnabled(controller_->hasNextScene());
    // The omitted scene's header in the omitted colour.
    setStyleSheet(controller_->isOmitted()
                      ? QStringLiteral("QLineEdit#sceneNumber { background: %1; }").arg(kestriXOrange().name())
                      : QString());
    // Tabs and the stopwatch are redrawn only after the fields, so each reads the scene that has
    // just been loaded.
    showTabs();
    showStopwatch();
    // Listeners are told about the new scene only once it is fully on screen.
    emit sceneChanged(controller_->sceneUUID());
}

// Every tab list is cleared and rebuilt from objects built for the current scene; selections are
// lost, so callers that need one set it again afterwards.
void SceneWindow::showTabs() {
    Production& production = *document_.currentProduction();
    const QString uuid = controller_->sceneUUID();
    scriptParts_->clear();
    for (const Record& part : SceneScriptParts(production, app_.ui(), uuid).parts())
        scriptParts_->addItem(partText(part));
    characters_->clear();
    for (const Record& character : SceneBreakdown(production, app_.ui(), uuid).charactersOfScene())
        characters_->addItem(character.text(QStringLiteral("characterName")));
    breakdown_->clear();
    for (const SceneBreakdown::Department& department :
         SceneBreakdown(production, app_.ui(), uuid).departments()) {
        auto* top = new QTreeWidgetItem(breakdown_, {department.title});
        top->setData(0, Qt::UserRole, department.departmentUUID);
        for (qsizetype i = 0; i < department.elements.size(); ++i) {
            auto* child = new QTreeWidgetItem(top, {department.elements[i]});
            // The element key is the text before " (", so "Chair (x)" is stored as "Chair";
            // deleteBreakdownItem sends this key.
            child->setData(0, Qt::UserRole, department.elements[i].section(QStringLiteral(" ("), 0, 0));
            // links.value(i) gives an empty link when there are fewer links than elements, and
            // editElement then finds nothing.
            child->setData(0, Qt::UserRole + 1, department.links.value(i));
        }
        top->setExpanded(true);
    }
    notes_->clear();
    for (const Record& note : SceneNotes(production, app_.ui(), uuid).allNotes()) {
        auto* item = new QListWidgetItem(QStringLiteral("%1: %2").arg(
            SceneNotes::kindName(SceneNoteType(note.integer(QStringLiteral("sceneNoteType")))),
            note.text(QStringLiteral("noteText"))));
        // The note's UUID on the item is what deleteNote sends.
        item->setData(Qt::UserRole, note.uuid());
        notes_->addItem(item);
    }
    showTakes();
}

void SceneWindow::showStopwatch() {
    Stopwatch& watch = controller_->stopwatch();
    // An empty readout is shown as "0:00", the same as the label's starting text.
    stopwatch_->setText(watch.readoutText().isEmpty() ? QStringLiteral("0:00") : watch.readoutText());
    button(QStringLiteral("startStopStopwatch"))->setText(watch.startStopTitle());
    button(QStringLiteral("resetStopwatch"))->setText(watch.resetRestartTitle());
    // The 10 ms tick timer runs only while the stopwatch runs.
    if (watch.isRunning()) stopwatchTimer_->start();
    else stopwatchTimer_->stop();
}

// ---------------------------------------------------------------- tabs

void SceneWindow::addScriptPart() {
    // The chosen kind is mapped to a part type, a character is asked for only for dialogue, and
    // the text is inserted after the current part.
    bool ok = false;
    const QStringList kinds{QStringLiteral("Action"), QStringLiteral("Dialogue"), QStringLiteral("Transition"),
                            QStringLiteral("General")};
    // Entries match kinds by position, so "Transition" (index 2) becomes type 4, the same index as
    // "Transition" in kPartTypes.
    const int types[] = {2, 3, 4, 8};
    const QString kind = QInputDialog::getItem(this, QStringLiteral("Add Script Part"), QStringLiteral("Kind:"), kinds,
                                               0, false, &ok);
    if (!ok) return;
    // The item dialog is not editable, so the chosen kind is always in kinds and indexOf is never
    // -1.
    const int type = types[kinds.indexOf(kind)];
    QString character;
    if (type == 3) {
        character = QInputDialog::getText(this, QStringLiteral("Add Script Part"), QStringLiteral("Character:"),
                                          QLineEdit::Normal, {}, &ok);
        if (!ok) return;
    }
    const QString text = QInputDialog::getMultiLineText(this, QStringLiteral("Add Script Part"), QStringLiteral("Text:"),
                                                        {}, &ok);
    // Text that is empty or only whitespace adds no part.
    if (!ok || text.trimmed().isEmpty()) return;
    SceneScriptParts parts(*document_.currentProduction(), app_.ui(), controller_->sceneUUID());
    // With no selection the part goes after the last row, count() - 1; for an empty list that is
    // -1. The row returned is selected after the redraw.
    const int row = parts.addScriptPart(scriptParts_->currentRow() < 0 ? scriptParts_->count() - 1
                                                                       : scriptParts_->currentRow(),
                                        type, text, character);
    showTabs();
    scriptParts_->setCurrentRow(row);
}

void SceneWindow::editScriptPart() {
    const int row = scriptParts_->currentRow();
    SceneScriptParts parts(*document_.currentProduction(), app_.ui(), controller_->sceneUUID());
    const QList<Record> all = parts.parts();
    // With no selection or a stale row, nothing is edited.
    if (row < 0 || row >= all.size()) return;
    bool ok = false;
    const QString text = QInputDialog::getMultiLineText(this, QStringLiteral("Edit Script Part"), QStringLiteral("Text:"),
                                                        all[row].text(QStringLiteral("scriptText")), &ok);
    if (!ok) return;
    // Only the text changes; the part keeps the character it already had.
    parts.editScriptPart(row, text, all[row].text(QStringLiteral("character")));
    showTabs();
    scriptParts_->setCurrentRow(row);
}

void SceneWindow::deleteScriptPart() {
    const int row = scriptParts_->currentRow();
    // With no part selected, nothing is deleted.
    if (row < 0) return;
    SceneScriptParts(*document_.currentProduction(), app_.ui(), controller_->sceneUUID()).deleteScriptPart(row);
    showTabs();
}

void SceneWindow::moveScriptPart(int offset) {
    const int row = scriptParts_->currentRow();
    SceneScriptParts parts(*document_.currentProduction(), app_.ui(), controller_->sceneUUID());
    // The result says whether the part moved, for example false for Up on row 0.
    const bool moved = offset < 0 ? parts.scriptPartUp(row) : parts.scriptPartDown(row);
    showTabs();
    // The selection follows the moved part, or stays on its row when nothing moved.
    scriptParts_->setCurrentRow(moved ? row + offset : row);
}

void SceneWindow::addNote() {
    const std::optional<SceneNoteType> kind = SceneNotes::kindNamed(noteKind_->currentText());
    // A kind name the notes helper does not know adds no note.
    if (!kind) return;
    bool ok = false;
    const QString text =
        QInputDialog::getMultiLineText(this, QStringLiteral("Add Note"), noteKind_->currentText(), {}, &ok);
    if (!ok) return;
    SceneNotes(*document_.currentProduction(), app_.ui(), controller_->sceneUUID()).addNote(*kind, text);
    showTabs();
}

void SceneWindow::deleteNote() {
    const QListWidgetItem* item = notes_->currentItem();
    if (!item) return;
    // The note is found by the UUID that showTabs stored on the item.
    SceneNotes(*document_.currentProduction(), app_.ui(), controller_->sceneUUID())
        .deleteNote(item->data(Qt::UserRole).toString());
    showTabs();
}

// Crediting runs in a modal dialog with its own SceneCreditController for this scene.
void SceneWindow::openCredit() {
    SceneCreditController crediting(*document_.currentProduction(), app_.ui(), app_.notifications(),
                                    controller_->sceneUUID(), QString());
    SceneCreditDialog dialog(crediting, this);
    dialog.exec();
    // Setting the same scene again reloads it from the controller, so changes made in the dialog
    // show in this window.
    controller_->setScene(controller_->sceneUUID());
}

}  // namespace kestrix
