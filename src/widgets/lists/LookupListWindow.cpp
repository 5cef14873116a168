/*
 * Shows one lookup list in a reorderable tree and sends every change through its
 * LookupListController. refreshView asks the controller to reload and rebuilds all rows, keeping
 * the selection by UUID, and runs after each add, edit, delete or drag. Each row stores its item
 * UUID in column 0's UserRole data, which the buttons, the form and the move handler use to find
 * the item in the controller.
 */
#include "lists/LookupListWindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "lists/LookupItemDialog.h"
#include "lists/LookupListController.h"
#include "lists/ReorderableTree.h"

namespace kestrix {

namespace {

// Lists with an extra field get a middle column for it; a plain list has only the title and in-use
// columns.
QStringList columnTitles(LookupExtraField extra) {
    switch (extra) {
        case LookupExtraField::LineStyle:
            return {QStringLiteral("Title"), QStringLiteral("Line style"), QStringLiteral("In use")};
        case LookupExtraField::Zone:
            return {QStringLiteral("Title"), QStringLiteral("Zone"), QStringLiteral("In use")};
        case LookupExtraField::FirstNumberAndSuffix:
            return {QStringLiteral("Title"), QStringLiteral("Numbers from"), QStringLiteral("In use")};
        case LookupExtraField::None:
            break;
    }
    return {QStringLiteral("Title"), QStringLiteral("In use")};
}

// For a numbered list a starting number below 1 shows as 1: firstNumber 0 with suffix "A" reads
// "1A", and -5 with no suffix reads "1".
QString extraText(LookupExtraField extra, const LookupItemFields& fields) {
    switch (extra) {
        case LookupExtraField::LineStyle:
            return fields.lineStyle == 1 ? QStringLiteral("Same line every take") : QStringLiteral("New line per take");
        case LookupExtraField::Zone:
            return QString::number(fields.zone);
        case LookupExtraField::FirstNumberAndSuffix:
            return QStringLiteral("%1%2").arg(std::max(1, fields.firstNumber)).arg(fields.suffix);
        case LookupExtraField::None:
            break;
    }
    return {};
}

}  // namespace

LookupListWindow::LookupListWindow(std::unique_ptr<LookupListController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setWindowTitle(controller_->windowTitle());
    setObjectName(QStringLiteral("lookupList_") + controller_->descriptor().type);
    auto* layout = new QVBoxLayout(this);
    table_ = new ReorderableTree(this);
    table_->setHeaderLabels(columnTitles(controller_->descriptor().extra));
    // Only the title column stretches; the other columns are sized to their contents on each
    // refresh.
    table_->header()->setStretchLastSection(false);
    table_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(table_, 1);

    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(QStringLiteral("Add…"), this);
    edit_ = new QPushButton(QStringLiteral("Edit…"), this);
    delete_ = new QPushButton(QStringLiteral("Delete"), this);
    add->setObjectName(QStringLiteral("addItem"));
    edit_->setObjectName(QStringLiteral("editItem"));
    delete_->setObjectName(QStringLiteral("deleteItem"));
    buttons->addWidget(add);
    buttons->addWidget(edit_);
    buttons->addWidget(delete_);
    buttons->addStretch(1);
    saveToMaster_ = new QCheckBox(QStringLiteral("Also save new items to my master list"), this);
    // The checkbox is hidden when the window manages the master list itself.
    saveToMaster_->setVisible(!controller_->managingMaster());
    saveToMaster_->setChecked(controller_->saveToMaster());
    buttons->addWidget(saveToMaster_);
    layout->addLayout(buttons);

    connect(add, &QPushButton::clicked, this, &LookupListWindow::addItem);
    connect(edit_, &QPushButton::clicked, this, &LookupListWindow::editItem);
    connect(delete_, &QPushButton::clicked, this, &LookupListWindow::deleteItem);
    connect(table_, &QTreeWidget::itemDoubleClicked, this, &LookupListWindow::editItem);
    connect(table_, &QTreeWidget::currentItemChanged, this, &LookupListWindow::configureButtons);
    connect(saveToMaster_, &QCheckBox::toggled, this, [this](bool on) { controller_->saveToMasterChanged(on); });
    // The tree reports a dragged item by UUID and target row; the controller moves it from its
    // current row, and the rebuild then shows the stored order.
    connect(table_, &ReorderableTree::rowMoved, this, [this](const QString& uuid, int toRow) {
        controller_->moveItem(controller_->rowOfItem(uuid), toRow);
        refreshView();
    });
    refreshView();
}

LookupListWindow::~LookupListWindow() = default;

void LookupListWindow::refreshView() {
    // The selection is read before clear() drops the rows, then restored on the rebuilt row with
    // the same UUID.
    const QString selected = selectedUUID();
    controller_->refreshView();
    table_->clear();
    const LookupExtraField extra = controller_->descriptor().extra;
    for (const Record& item : controller_->items()) {
        QStringList texts{item.text(QStringLiteral("title"))};
        // The extra text is added only for lists that have the column, keeping the texts in step
        // with columnTitles.
        if (extra != LookupExtraField::None) texts << extraText(extra, controller_->fieldsOfItem(item));
        texts << (controller_->isItemInUse(item.uuid()) ? QStringLiteral("✓") : QString());
        auto* row = new QTreeWidgetItem(texts);
        row->setData(0, Qt::UserRole, item.uuid());
        // Without the drop flag an item cannot be dropped onto another row, only between rows.
        row->setFlags(row->flags() & ~Qt::ItemIsDropEnabled);
        table_->addTopLevelItem(row);
        if (item.uuid() == selected) table_->setCurrentItem(row);
    }
    for (int column = 1; column < table_->columnCount(); ++column) table_->resizeColumnToContents(column);
    configureButtons();
}

QString LookupListWindow::selectedUUID() const {
    QTreeWidgetItem* item = table_ ? table_->currentItem() : nullptr;
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

void LookupListWindow::configureButtons() {
    const QString uuid = selectedUUID();
    edit_->setEnabled(!uuid.isEmpty());
    // With no selection Delete stays visible but disabled; once an item is selected it shows only
    // if the controller allows deleting it.
    delete_->setVisible(uuid.isEmpty() || controller_->canDeleteItem(uuid));
    delete_->setEnabled(!uuid.isEmpty());
}

void LookupListWindow::openForm(const QString& uuid) {
    LookupItemFields fields;
    // An empty UUID means adding, so the form starts from default fields; editing loads the item's
    // current fields through its row.
    if (!uuid.isEmpty()) fields = controller_->fieldsOfItem(controller_->items().at(controller_->rowOfItem(uuid)));
    LookupItemDialog dialog(controller_->heading(uuid.isEmpty()), controller_->descriptor().extra, fields, this);
    // A refused form stays open with what was typed.
    while (dialog.exec() == QDialog::Accepted) {
        // saveItem yields the saved item's UUID on success, used to select that row after the
        // rebuild; Cancel ends the loop without saving.
        if (const std::optional<QString> saved = controller_->saveItem(uuid, dialog.fields())) {
            refreshView();
            for (int row = 0; row < table_->topLevelItemCount(); ++row)
                if (table_->topLevelItem(row)->data(0, Qt::UserRole).toString() == *saved)
                    table_->setCurrentItem(table_->topLevelItem(row));
            return;
        }
    }
}

void LookupListWindow::addItem() {
    openForm({});
}

void LookupListWindow::editItem() {
    if (!selectedUUID().isEmpty()) openForm(selectedUUID());
}

void LookupListWindow::deleteItem() {
    // Rows are rebuilt only when the controller reports the item deleted.
    if (!selectedUUID().isEmpty() && controller_->deleteItem(selectedUUID())) refreshView();
}

}  // namespace kestrix
