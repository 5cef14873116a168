#include "grid/ClipGridView.h"

#include <QAction>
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
    model_ = new ClipGridModel(*controller_, this);
    fixed_ = new ClipGridTable(this);
    fixed_->setObjectName(QStringLiteral("fixedColumns"));
    scrolling_ = new ClipGridTable(this);
    scrolling_->setObjectName(QStringLiteral("scrollingColumns"));
    for (ClipGridTable* table : {fixed_, scrolling_}) {
        table->setModel(model_);
        table->setItemDelegate(new ClipGridDelegate(table));
        table->setDragEnabled(true);
        table->setDragDropMode(QAbstractItemView::DragOnly);
        connect(table, &ClipGridTable::searchRequested, this, &ClipGridView::startSearch);
        connect(table, &QTableView::doubleClicked, this, &ClipGridView::cellActivated);
        connect(table, &QTableView::clicked, this, [this](const QModelIndex& index) {
            const ClipGridColumn column = model_->columns().value(index.column());
            if (column.cell == ClipGridColumn::Cell::Button) cellActivated(index);
        });
    }
    scrolling_->setSelectionModel(fixed_->selectionModel());
    auto* notes = new QAction(QStringLiteral("Take Notes…"), this);
    notes->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+N")));
    notes->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(notes, &QAction::triggered, this, [this] {
        const int row = model_->clipRow(fixed_->currentIndex().row());
        if (row >= 0 && row < controller_->rows().size()) emit notesRequested(controller_->rows()[row].clipUUID);
    });
    addAction(notes);
    for (ClipGridTable* table : {fixed_, scrolling_}) {
        table->setContextMenuPolicy(Qt::ActionsContextMenu);
        table->addAction(notes);
    }
    fixed_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixed_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(scrolling_->verticalScrollBar(), &QScrollBar::valueChanged, fixed_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(fixed_->verticalScrollBar(), &QScrollBar::valueChanged, scrolling_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(fixed_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { model_->setSelectedRow(current.row()); });
    connect(model_, &QAbstractItemModel::modelReset, this, &ClipGridView::hideColumns);

    auto* undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, this, [this] { controller_->undo(); });
    auto* redo = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Z")), this);
    connect(redo, &QShortcut::activated, this, [this] { controller_->redo(); });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(fixed_);
    layout->addWidget(scrolling_, 1);
    hideColumns();
}

ClipGridView::~ClipGridView() = default;

void ClipGridView::reloadColumns() { model_->reloadColumns(); }

void ClipGridView::hideColumns() {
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
    if (!controller_->hasSearchRow()) return;
    controller_->setSearchActive(true);
    ClipGridTable* table = model_->columns().value(column).fixed ? fixed_ : scrolling_;
    const QModelIndex cell = model_->index(0, column);
    table->setFocus();
    table->setCurrentIndex(cell);
    table->edit(cell);
}

void ClipGridView::cellActivated(const QModelIndex& index) {
    const int row = model_->clipRow(index.row());
    if (row < 0 || row >= controller_->rows().size()) return;
    const ClipGridColumn column = model_->columns().value(index.column());
    if (column.cell == ClipGridColumn::Cell::Button) {
        if (column.identifier == QLatin1String("openShot"))
            emit setupRequested(controller_->rows()[row].shotUUID, controller_->rows()[row].takeUUID);
        else emit buttonPressed(column.identifier, row);
        return;
    }
    if (!model_->flags(index).testFlag(Qt::ItemIsEditable) && !model_->flags(index).testFlag(Qt::ItemIsUserCheckable))
        emit setupRequested(controller_->rows()[row].shotUUID, controller_->rows()[row].takeUUID);
}

}  // namespace kestrix
