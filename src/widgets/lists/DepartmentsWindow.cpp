/*
 * Edits departments and the titles under each one, in two reorderable trees side by side, each
 * with Add, Edit and Delete buttons below it, plus an optional save-to-master checkbox. All data
 * is read from and written to the DepartmentsViewController passed in. The titles tree shows the
 * titles of the current department and is refilled whenever the current department changes.
 * Dragging a row in either tree reports a move, which is applied through the controller and then
 * redrawn from it.
 */
#include "lists/DepartmentsWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>

#include "lists/ReorderableTree.h"
#include "lists/participants/DepartmentsViewController.h"

namespace kestrix {

namespace {

// Empty when there is no tree or no current item.
QString uuidOf(const ReorderableTree* tree) {
    QTreeWidgetItem* item = tree ? tree->currentItem() : nullptr;
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

void fill(ReorderableTree* tree, const QList<Record>& rows, const QString& selected) {
    tree->clear();
    for (const Record& row : rows) {
        auto* item = new QTreeWidgetItem(tree, {row.text(QStringLiteral("title"))});
        item->setData(0, Qt::UserRole, row.uuid());
        // Items cannot take drops themselves, so a dragged row can only land between rows, never
        // under another row.
        item->setFlags(item->flags() & ~Qt::ItemIsDropEnabled);
        // On the departments tree, making an item current here also triggers reloadTitles through
        // currentItemChanged.
        if (row.uuid() == selected) tree->setCurrentItem(item);
    }
}

// Gives the row the moved item came from, which the move calls need, or -1 when the UUID is not in
// the list.
int rowOf(const QList<Record>& rows, const QString& uuid) {
    for (int row = 0; row < rows.size(); ++row)
        if (rows[row].uuid() == uuid) return row;
    return -1;
}

}  // namespace

DepartmentsWindow::DepartmentsWindow(std::unique_ptr<DepartmentsViewController> controller, bool managingMaster,
                                     QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("departmentsWindow"));
    setWindowTitle(controller_->windowTitle());
    auto* layout = new QGridLayout(this);
    departments_ = new ReorderableTree(this);
    departments_->setHeaderLabels({QStringLiteral("Departments")});
    titles_ = new ReorderableTree(this);
    titles_->setHeaderLabels({QStringLiteral("Titles")});
    layout->addWidget(departments_, 0, 0);
    layout->addWidget(titles_, 0, 1);
    // Builds an "Add Department…" or "Add Title…" button plus Edit and Delete, each wired to the
    // matching callable.
    const auto buttonRow = [this](const QString& what, auto add, auto edit, auto remove) {
        auto* row = new QHBoxLayout;
        for (const auto& [title, slot] :
             {std::pair<QString, std::function<void()>>{QStringLiteral("Add %1…").arg(what), add},
              {QStringLiteral("Edit…"), edit},
              {QStringLiteral("Delete"), remove}}) {
            auto* button = new QPushButton(title, this);
            connect(button, &QPushButton::clicked, this, slot);
            row->addWidget(button);
        }
        row->addStretch(1);
        return row;
    };
    layout->addLayout(
        buttonRow(
            QStringLiteral("Department"), [this] { editDepartment(true); }, [this] { editDepartment(false); },
            [this] {
                if (controller_->deleteDepartment(selectedDepartmentUUID())) refreshView();
            }),
        1, 0);
    layout->addLayout(buttonRow(
                          QStringLiteral("Title"), [this] { editTitle(true); }, [this] { editTitle(false); },
                          [this] {
                              if (controller_->deleteTitle(selectedTitleUUID())) reloadTitles();
                          }),
                      1, 1);
    saveToMaster_ = new QCheckBox(QStringLiteral("Save to master"), this);
    // Hidden when the window is editing the master data itself.
    saveToMaster_->setVisible(!managingMaster);
    saveToMaster_->setChecked(controller_->saveToMaster());
    layout->addWidget(saveToMaster_, 2, 0);
    connect(saveToMaster_, &QCheckBox::toggled, this, [this](bool on) { controller_->saveToMasterChanged(on); });
    connect(departments_, &QTreeWidget::currentItemChanged, this, &DepartmentsWindow::reloadTitles);
    connect(departments_, &ReorderableTree::rowMoved, this, [this](const QString& uuid, int toRow) {
        // The source row is looked up in the controller's current list, not in the tree, because
        // the tree still shows the old order.
        controller_->moveDepartment(rowOf(controller_->departments(), uuid), toRow);
        refreshView();
    });
    connect(titles_, &ReorderableTree::rowMoved, this, [this](const QString& uuid, int toRow) {
        const QString department = selectedDepartmentUUID();
        controller_->moveTitle(department, rowOf(controller_->titles(department), uuid), toRow);
        reloadTitles();
    });
    refreshView();
}

DepartmentsWindow::~DepartmentsWindow() = default;

QString DepartmentsWindow::selectedDepartmentUUID() const {
    return uuidOf(departments_);
}
QString DepartmentsWindow::selectedTitleUUID() const {
    return uuidOf(titles_);
}

void DepartmentsWindow::refreshView() {
    QString selected = selectedDepartmentUUID();
    const QList<Record> rows = controller_->departments();
    // When no department is current, the first one is chosen, so titles appear as soon as the
    // window opens.
    if (selected.isEmpty() && !rows.isEmpty()) selected = rows.first().uuid();
    fill(departments_, rows, selected);
    reloadTitles();
}

void DepartmentsWindow::reloadTitles() {
    // Both arguments are evaluated before fill clears the tree, so the current title stays
    // selected if it is still listed.
    fill(titles_, controller_->titles(selectedDepartmentUUID()), selectedTitleUUID());
}

void DepartmentsWindow::editDepartment(bool adding) {
    const QString uuid = adding ? QString() : selectedDepartmentUUID();
    if (!adding && uuid.isEmpty()) return;
    // A non-empty uuid means there is a current item, so currentItem() is not null here.
    QString title = adding ? QString() : departments_->currentItem()->text(0);
    bool ok = true;
    // Asks again, with the last entry filled in, until the controller saves it or the user
    // cancels. The view is refreshed in both cases.
    do {
        title = QInputDialog::getText(this, controller_->departmentFormTitle(adding), QStringLiteral("Title"),
                                      QLineEdit::Normal, title, &ok);
    } while (ok && !controller_->saveDepartment(uuid, title));
    refreshView();
}

void DepartmentsWindow::editTitle(bool adding) {
    const QString department = selectedDepartmentUUID();
    const QString uuid = adding ? QString() : selectedTitleUUID();
    // Any change to a title needs a current department; editing or deleting a title also needs a
    // current title.
    if (department.isEmpty() || (!adding && uuid.isEmpty())) return;
    QString title = adding ? QString() : titles_->currentItem()->text(0);
    bool ok = true;
    do {
        title = QInputDialog::getText(this, controller_->titleFormTitle(adding), QStringLiteral("Title"),
                                      QLineEdit::Normal, title, &ok);
    } while (ok && !controller_->saveTitle(uuid, department, title));
    reloadTitles();
}

}  // namespace kestrix
