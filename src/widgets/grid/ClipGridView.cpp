/*
 * Builds a clip grid from two ClipGridTables over one model and one shared selection model.
 * Columns marked fixed show only in the left table and the rest only in the right, while the two
 * vertical scroll bars drive each other. Clicks, activation, context-menu actions and shortcuts
 * become signals carrying clip, shot and take identifiers read from the controller's rows. Undo
 * and redo go straight to the controller. Across a model reset the current clip and column are
 * saved and looked up again, and column visibility is reapplied.
 */
#include "grid/ClipGridView.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QShortcut>

#include "grid/ClipGridDelegate.h"
#include "grid/ClipGridModel.h"
#include "grid/ClipGridTable.h"

namespace kestrix {

ClipGridView::ClipGridView(std::unique_ptr<ClipGridController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    // The model keeps a reference to the controller held in controller_.
    model_ = new ClipGridModel(*controller_, this);
    fixed_ = new ClipGridTable(this);
    fixed_->setObjectName(QStringLiteral("fixedColumns"));
    scrolling_ = new ClipGridTable(this);
    scrolling_->setObjectName(QStringLiteral("scrollingColumns"));
    // Both tables get the same model, delegate type, drag-only mode and action-based context menu,
    // so the two halves behave alike.
    for (ClipGridTable* table : {fixed_, scrolling_}) {
        table->setModel(model_);
        table->setItemDelegate(new ClipGridDelegate(table));
        table->setDragEnabled(true);
        table->setDragDropMode(QAbstractItemView::DragOnly);
        table->setContextMenuPolicy(Qt::ActionsContextMenu);
        connect(table, &ClipGridTable::searchRequested, this, &ClipGridView::startSearch);
        connect(table, &QTableView::activated, this, &ClipGridView::cellActivated);
        // A click on a button cell presses it here. rowClicked goes out only for clip rows, never
        // for the search row.
        connect(table, &QTableView::clicked, this, [this](const QModelIndex& index) {
            pressButton(index);
            const int row = model_->clipRow(index.row());
            if (row >= 0 && row < controller_->rows().size()) emit rowClicked(controller_->rows()[row].clipUUID);
        });
    }
    // Sharing the fixed table's selection model gives both tables one current cell and one
    // selection, which is why the rest of this file reads the current index from fixed_ alone.
    scrolling_->setSelectionModel(fixed_->selectionModel());
    addRowAction(QStringLiteral("Take Notes…"), QStringLiteral("Ctrl+Shift+N"), &ClipGridView::notesRequested);
    addRowAction(QStringLiteral("Edit Clip…"), QStringLiteral("Ctrl+Shift+E"), &ClipGridView::clipFormRequested);
    // Setup, take and camera are short; the scrolling part gets the room.
    fixed_->horizontalHeader()->setDefaultSectionSize(64);
    // The fixed table's bars are hidden but still follow the scrolling table through the two
    // connections below. setValue with an unchanged value emits nothing, so the pair does not
    // loop.
    fixed_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixed_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(scrolling_->verticalScrollBar(), &QScrollBar::valueChanged, fixed_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(fixed_->verticalScrollBar(), &QScrollBar::valueChanged, scrolling_->verticalScrollBar(),
            &QScrollBar::setValue);
    // The model is given a model row, so in grids with a search row that row counts as 0.
    connect(fixed_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { model_->setSelectedRow(current.row()); });
    // Identifiers are saved before the reset and used after it, because row numbers can change
    // across a reload.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, &ClipGridView::rememberCurrentCell);
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        hideColumns();
        restoreCurrentCell();
    });

    auto* undo = new QShortcut(QKeySequence::Undo, this);
    // WidgetWithChildrenShortcut makes undo and redo fire only while focus is inside this grid.
    undo->setContext(Qt::WidgetWithChildrenShortcut);
    connect(undo, &QShortcut::activated, this, [this] { controller_->undo(); });
    auto* redo = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Z")), this);
    redo->setContext(Qt::WidgetWithChildrenShortcut);
    connect(redo, &QShortcut::activated, this, [this] { controller_->redo(); });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(fixed_);
    // The fixed table's width is pinned by hideColumns; stretch 1 gives the scrolling table all
    // the remaining room.
    layout->addWidget(scrolling_, 1);
    // Applied once here too, since columns may already exist before any reset.
    hideColumns();
}

ClipGridView::~ClipGridView() = default;

void ClipGridView::addRowAction(const QString& title, const QString& keys,
                                void (ClipGridView::*signal)(const QString&)) {
    // One QAction is added to the view and to both tables, so it shows in each table's context
    // menu and its shortcut works from either. The signal is a member pointer, so the same code
    // serves notesRequested and clipFormRequested. Nothing is emitted on the search row or with no
    // current row.
    auto* action = new QAction(title, this);
    action->setShortcut(QKeySequence(keys));
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, [this, signal] {
        const QString clip = currentClipUUID();
        if (!clip.isEmpty()) emit(this->*signal)(clip);
    });
    addAction(action);
    for (ClipGridTable* table : {fixed_, scrolling_}) table->addAction(action);
}

void ClipGridView::reloadColumns() { model_->reloadColumns(); }

ClipGridTable* ClipGridView::tableOf(int column) const {
    // Each column is shown by exactly one table, chosen by its fixed flag.
    return model_->columns().value(column).fixed ? fixed_ : scrolling_;
}

QModelIndex ClipGridView::cellOf(const QString& clipUUID, const QString& column) const {
    // An unknown column, or a clip not in the grid, gives an invalid index. Otherwise the index is
    // a model index, shifted down by one in grids with a search row.
    const int row = controller_->rowOfClip(clipUUID);
    for (int i = 0; i < model_->columns().size(); ++i)
        if (model_->columns()[i].identifier == column) return row < 0 ? QModelIndex() : model_->indexOfClipRow(row, i);
    return {};
}

QString ClipGridView::currentClipUUID() const {
    // clipRow maps the search row to -1. It maps "no current cell" (row -1) to -1, or to -2 when a
    // search row exists. The bounds check rejects all of these.
    const int row = model_->clipRow(fixed_->currentIndex().row());
    return row >= 0 && row < controller_->rows().size() ? controller_->rows()[row].clipUUID : QString();
}

void ClipGridView::commitEditor() {
    for (ClipGridTable* table : {fixed_, scrolling_}) {
        // Emitting the delegate's own commitData and closeEditor makes the table store the
        // editor's value and remove the editor. NoHint keeps ClipGridTable from moving the cursor
        // down.
        QWidget* editor = table->indexWidget(table->currentIndex());
        if (!editor) continue;
        emit table->itemDelegate()->commitData(editor);
        emit table->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void ClipGridView::selectClips(const QStringList& clipUUIDs) {
    QItemSelection selection;
    // Each found clip selects its whole row, from column 0 to the last. Clips not in the grid are
    // skipped, and ClearAndSelect drops the old selection even when none matched.
    for (const QString& clip : clipUUIDs) {
        const int row = controller_->rowOfClip(clip);
        if (row < 0) continue;
        const QModelIndex first = model_->indexOfClipRow(row, 0);
        selection.select(first, first.siblingAtColumn(model_->columnCount() - 1));
    }
    fixed_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // The fixed table scrolls both tables down, never sideways.
    if (!selection.isEmpty()) fixed_->scrollTo(selection.last().topLeft());
}

void ClipGridView::rememberCurrentCell() {
    // Called before the reset, while the old rows still answer. With no current cell both strings
    // end up empty.
    const QModelIndex current = fixed_->currentIndex();
    currentClip_ = currentClipUUID();
    currentColumn_ = current.isValid() ? model_->columns().value(current.column()).identifier : QString();
}

// A reload keeps the cursor on the same clip and column.
void ClipGridView::restoreCurrentCell() {
    // NoUpdate moves the cursor without changing the selection. If the clip or the column is gone,
    // the cursor stays wherever the reset left it.
    if (currentClip_.isEmpty()) return;
    const QModelIndex cell = cellOf(currentClip_, currentColumn_);
    if (cell.isValid()) fixed_->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
}

void ClipGridView::hideColumns() {
    // Every column exists in both tables and is hidden in one. The fixed table is pinned to the
    // sum of its shown column widths plus 2, so it never needs a horizontal bar.
    int fixedWidth = 0;
    for (int i = 0; i < model_->columns().size(); ++i) {
        const bool fixed = model_->columns()[i].fixed;
        fixed_->setColumnHidden(i, !fixed);
        scrolling_->setColumnHidden(i, fixed);
        if (fixed) fixedWidth += fixed_->columnWidth(i);
    }
    fixed_->setFixedWidth(fixedWidth + 2);
}

void ClipGridView::startSearch(int column) {
    // Without a search row nothing happens. Otherwise the controller's search is switched on
    // first. Then row 0 of the column, the search row, gets focus and an editor in whichever table
    // shows that column.
    if (!controller_->hasSearchRow()) return;
    controller_->setSearchActive(true);
    ClipGridTable* table = tableOf(column);
    const QModelIndex cell = model_->index(0, column);
    table->setFocus();
    table->setCurrentIndex(cell);
    table->edit(cell);
}

void ClipGridView::pressButton(const QModelIndex& index) {
    // The search row, rows past the controller's end and non-button columns do nothing. openShot
    // asks for the row's setup; any other button reports its identifier with the controller row.
    const int row = model_->clipRow(index.row());
    if (row < 0 || row >= controller_->rows().size()) return;
    const ClipGridColumn column = model_->columns().value(index.column());
    if (column.cell != ClipGridColumn::Cell::Button) return;
    if (column.identifier == QLatin1String("openShot"))
        emit setupRequested(controller_->rows()[row].shotUUID, controller_->rows()[row].takeUUID);
    else emit buttonPressed(column.identifier, row);
}

// Enter or a double click on a cell that is not edited.
void ClipGridView::cellActivated(const QModelIndex& index) {
    // The search row and rows outside the controller are ignored.
    const int row = model_->clipRow(index.row());
    if (row < 0 || row >= controller_->rows().size()) return;
    if (model_->columns().value(index.column()).cell == ClipGridColumn::Cell::Button) {
        // A click pressed it already; Enter presses it here.
        if (QApplication::mouseButtons() == Qt::NoButton) pressButton(index);
        return;
    }
    // Editable and checkable cells are left to editing. Read-only cells open the take's notes in
    // the ShotTakes grid and the row's setup in every other grid.
    if (model_->flags(index).testFlag(Qt::ItemIsEditable) || model_->flags(index).testFlag(Qt::ItemIsUserCheckable))
        return;
    const ClipGridRow& clip = controller_->rows()[row];
    if (controller_->grid() == ClipGridController::Grid::ShotTakes) emit notesRequested(clip.clipUUID);
    else emit setupRequested(clip.shotUUID, clip.takeUUID);
}

}  // namespace kestrix
