/*
 * Shows the scene lists of a SceneListsController as three tabs above a search row, a scene table,
 * a button row and a statistics panel. User input goes to the controller as commands. The
 * controller's signals come back, and the view then reads the state it needs from the controller.
 * skipSelection_ keeps selections made by the view itself, or by a model reset, from being sent
 * back as the user's choice. The constructor creates the widgets and connects the signals first,
 * then pulls the controller's state once, because the signals only report later changes.
 */
#include "scenes/SceneListsView.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Document.h"
#include "app/scenes/SceneListsController.h"
#include "scenes/SceneStatisticsPanel.h"
#include "scenes/SceneTableModel.h"
#include "ui/WindowMemory.h"

namespace kestrix {

SceneListsView::SceneListsView(Document& document, SceneListsController& controller, QWidget* parent)
    : QWidget(parent), document_(document), controller_(controller) {
    setObjectName(QStringLiteral("sceneLists"));
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("sceneListTabs"));
    // The tab order must follow the SceneList values: tab index = list value − 1, as tabChanged
    // and showSelection assume. For example, Wish List at index 2 is SceneList(3).
    for (const QString& title :
         {QStringLiteral("Current Versions"), QStringLiteral("Previous Versions"), QStringLiteral("Wish List")})
        tabs_->addTab(title);
    layout->addWidget(tabs_);
    layout->addWidget(createSearchFields());
    layout->addWidget(createTable(), 1);
    layout->addWidget(createButtons());
    statistics_ = new SceneStatisticsPanel(this);
    layout->addWidget(statistics_);
    connectController();
    // The controller's list picks the first tab. If this emits currentChanged, tabChanged sees the
    // same list and does not redisplay it.
    tabs_->setCurrentIndex(int(controller_.currentScenesList()) - 1);
    showSearchTexts();
    showStatistics();
    configureButtons();
    showSortColumn();
    searchResult_->setText(controller_.searchResultText());
}

QWidget* SceneListsView::createSearchFields() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    sceneSearch_ = new QLineEdit(row);
    sceneSearch_->setObjectName(QStringLiteral("sceneSearch"));
    sceneSearch_->setPlaceholderText(QStringLiteral("Scenes: 12, 14-16, KITCHEN"));
    sceneSearch_->setClearButtonEnabled(true);
    scriptSearch_ = new QLineEdit(row);
    scriptSearch_->setObjectName(QStringLiteral("scriptSearch"));
    scriptSearch_->setPlaceholderText(QStringLiteral("Script text"));
    scriptSearch_->setClearButtonEnabled(true);
    searchResult_ = new QLabel(row);
    searchResult_->setObjectName(QStringLiteral("searchResult"));
    layout->addWidget(sceneSearch_);
    layout->addWidget(scriptSearch_);
    layout->addWidget(searchResult_);
    // editingFinished sends the final text on Enter or loss of focus. textEdited sends each
    // keystroke the user types but not setText, so showSearchTexts does not echo back.
    connect(sceneSearch_, &QLineEdit::editingFinished, this,
            [this] { controller_.endSceneSearchEdit(sceneSearch_->text()); });
    connect(scriptSearch_, &QLineEdit::editingFinished, this,
            [this] { controller_.endScriptSearchEdit(scriptSearch_->text()); });
    connect(sceneSearch_, &QLineEdit::textEdited, &controller_, &SceneListsController::sceneSearchEdited);
    connect(scriptSearch_, &QLineEdit::textEdited, &controller_, &SceneListsController::scriptSearchEdited);
    return row;
}

QTableView* SceneListsView::createTable() {
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("sceneTable"));
    model_ = new SceneTableModel(controller_, this);
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionsClickable(true);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setSortIndicatorShown(true);
    // Sorting belongs to the controller. The header only reports clicks and shows the indicator
    // that showSortColumn sets.
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, &SceneListsView::headerClicked);
    // A refill is no choice of the user's: the controller says what is selected.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { skipSelection_ = true; });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { skipSelection_ = false; });
    connect(table_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { controller_.sceneEdit(index.row()); });
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // A cleared current index is sent as row -1.
                if (!skipSelection_) controller_.selectRow(current.isValid() ? current.row() : -1);
            });
    return table_;
}

QWidget* SceneListsView::createButtons() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    addButton(row, QStringLiteral("script"), QStringLiteral("Script"), &SceneListsController::showScript);
    addButton(row, QStringLiteral("sceneAdd"), QStringLiteral("Add"), &SceneListsController::sceneAdd);
    addButton(row, QStringLiteral("addPlaceholderScene"), QStringLiteral("Placeholder"),
              &SceneListsController::addPlaceholderScene);
    addButton(row, QStringLiteral("sceneDelete"), QStringLiteral("Delete"), &SceneListsController::sceneDelete);
    addButton(row, QStringLiteral("sceneRevise"), QStringLiteral("Revise"), &SceneListsController::sceneRevise);
    addButton(row, QStringLiteral("sceneUp"), QStringLiteral("Up"), &SceneListsController::sceneUp);
    addButton(row, QStringLiteral("sceneDown"), QStringLiteral("Down"), &SceneListsController::sceneDown);
    addButton(row, QStringLiteral("makeSceneCurrent"), QStringLiteral("Make Current"),
              &SceneListsController::makeSceneCurrent);
    addButton(row, QStringLiteral("wishSceneAdd"), QStringLiteral("Add"), &SceneListsController::wishSceneAdd);
    addButton(row, QStringLiteral("wishSceneDelete"), QStringLiteral("Delete"), &SceneListsController::wishSceneDelete);
    layout->addStretch(1);
    return row;
}

QPushButton* SceneListsView::addButton(QWidget* row, const QString& name, const QString& title,
                                       void (SceneListsController::*command)()) {
    auto* button = new QPushButton(title, row);
    button->setObjectName(name);
    row->layout()->addWidget(button);
    connect(button, &QPushButton::clicked, &controller_, command);
    buttons_.insert(name, button);
    return button;
}

void SceneListsView::connectController() {
    connect(tabs_, &QTabBar::currentChanged, this, &SceneListsView::tabChanged);
    // After the rows are refilled, the controller's selection and sort column are shown again and
    // the columns get their one fitting.
    connect(&controller_, &SceneListsController::rowsReset, this, [this] {
        showSelection(controller_.selectedRow());
        showSortColumn();
        fitColumnsToContent();
    });
    connect(&controller_, &SceneListsController::searchResultChanged, this,
            [this] { searchResult_->setText(controller_.searchResultText()); });
    connect(&controller_, &SceneListsController::selectionChanged, this, &SceneListsView::showSelection);
    connect(&controller_, &SceneListsController::buttonsChanged, this, &SceneListsView::configureButtons);
    connect(&controller_, &SceneListsController::searchTextsChanged, this, &SceneListsView::showSearchTexts);
    connect(&controller_, &SceneListsController::statisticsChanged, this, &SceneListsView::showStatistics);
    connect(statistics_, &SceneStatisticsPanel::totalsSegmentChanged, &controller_,
            &SceneListsController::totalsSegmentChanged);
    // Permissions change with the episode (its script manager) and the user.
    connect(&document_, &Document::episodesChanged, this, &SceneListsView::configureButtons);
}

void SceneListsView::tabChanged(int index) {
    // The guard avoids redisplaying the list the controller already shows.
    const auto list = SceneList(index + 1);
    if (list != controller_.currentScenesList()) controller_.displaySceneList(list);
}

void SceneListsView::headerClicked(int section) {
    // The column's identifier is sent, not its index, so the controller does not depend on the
    // column order.
    controller_.sortByColumn(model_->headerData(section, Qt::Horizontal, SceneTableModel::IdentifierRole).toString());
}

void SceneListsView::showSortColumn() {
    QHeaderView* header = table_->horizontalHeader();
    // The first column whose identifier matches gets the indicator. When none matches, section -1
    // hides it. The indicator always shows ascending order.
    for (int section = 0; section < model_->columnCount(); ++section) {
        if (model_->headerData(section, Qt::Horizontal, SceneTableModel::IdentifierRole).toString() ==
            controller_.sortIdentifier()) {
            header->setSortIndicator(section, Qt::AscendingOrder);
            return;
        }
    }
    header->setSortIndicator(-1, Qt::AscendingOrder);
}

void SceneListsView::rememberColumnWidths(UserDefaults& defaults) {
    // A true result from keepColumnWidths marks the columns as already fitted, so
    // fitColumnsToContent leaves those widths alone.
    columnsFitted_ = WindowMemory::keepColumnWidths(*table_->horizontalHeader(), defaults, QStringLiteral("sceneTable"));
    fitColumnsToContent();
}

// Headings and sets get the room they need and numbers stay narrow: once,
// on the first rows, until the user sets widths of their own.
void SceneListsView::fitColumnsToContent() {
    // An empty table has no contents to size by, so fitting waits for the first rows. After that
    // the flag keeps it from running again.
    if (columnsFitted_ || model_->rowCount() == 0) return;
    columnsFitted_ = true;
    table_->resizeColumnsToContents();
}

void SceneListsView::showSelection(int row) {
    // Blocking the tab bar keeps this sync from reaching tabChanged.
    const QSignalBlocker blocker(tabs_);
    tabs_->setCurrentIndex(int(controller_.currentScenesList()) - 1);
    // Selecting rows here emits currentRowChanged. The flag keeps the row from going back to the
    // controller as a user choice.
    skipSelection_ = true;
    if (row < 0) {
        table_->clearSelection();
        table_->setCurrentIndex({});
    } else {
        table_->selectRow(row);
        table_->scrollTo(model_->index(row, 0));
    }
    skipSelection_ = false;
}

void SceneListsView::configureButtons() {
    const SceneListButtons state = controller_.buttons();
    // Each button name maps to a pair: shown first, enabled second.
    const std::pair<const char*, std::pair<bool, bool>> shownEnabled[] = {
        {"script", {state.showScriptButtons, true}},
        {"sceneAdd", {state.showScriptButtons, true}},
        {"addPlaceholderScene", {state.showScriptButtons, true}},
        {"sceneDelete", {state.showScriptButtons, state.enableDelete}},
        {"sceneRevise", {state.showScriptButtons, state.enableRevise}},
        {"sceneUp", {state.showScriptButtons, state.enableUp}},
        {"sceneDown", {state.showScriptButtons, state.enableDown}},
        {"makeSceneCurrent", {state.showMakeCurrent, state.enableMakeCurrent}},
        {"wishSceneAdd", {state.showWishButtons, true}},
        {"wishSceneDelete", {state.showWishButtons, state.enableWishDelete}},
    };
    for (const auto& [name, flags] : shownEnabled) {
        QPushButton* button = buttons_.value(QString::fromLatin1(name));
        button->setVisible(flags.first);
        button->setEnabled(flags.second);
    }
    // The search fields can be edited only in the Current Versions list.
    sceneSearch_->setEnabled(controller_.currentScenesList() == SceneList::CurrentVersions);
    scriptSearch_->setEnabled(controller_.currentScenesList() == SceneList::CurrentVersions);
    statistics_->showTotalsControl(state.showTotalsControl, controller_.totalsSegment());
}

void SceneListsView::showSearchTexts() {
    // setText runs only on a real difference, because it moves the cursor to the end and would
    // disturb text being typed.
    if (sceneSearch_->text() != controller_.sceneSearchText()) sceneSearch_->setText(controller_.sceneSearchText());
    if (scriptSearch_->text() != controller_.scriptSearchText()) scriptSearch_->setText(controller_.scriptSearchText());
}

void SceneListsView::showStatistics() {
    statistics_->showStatistics(controller_.statistics());
}

}  // namespace kestrix
