/*
 * Lists the account's shared projects from a projects view controller in a read-only table with
 * single-row selection, and lets the user download or remove the selected project. Table row
 * numbers go straight to the controller as indexes into its projects list, with -1 when nothing is
 * selected, and the controller decides which buttons are enabled for that index. Refresh reloads
 * the list in the controller and rebuilds the table. A download that yields a path emits
 * openRequested with it.
 */
#include "account/ProjectsWindow.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kestrix {

ProjectsWindow::ProjectsWindow(AppController& app, QWidget* parent) : QDialog(parent), controller_(app) {
    setObjectName(QStringLiteral("projectsWindow"));
    setWindowTitle(QStringLiteral("Projects"));
    auto* layout = new QVBoxLayout(this);
    // The table starts with no rows and is filled only by fillTable, so it stays empty until
    // refresh is called.
    table_ = new QTableWidget(0, 3, this);
    table_->setObjectName(QStringLiteral("projects"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Title"), QStringLiteral("Owner"), QStringLiteral("Published")});
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(table_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* refreshButton = buttons->addButton(QStringLiteral("Refresh"), QDialogButtonBox::ActionRole);
    download_ = buttons->addButton(QStringLiteral("Download…"), QDialogButtonBox::ActionRole);
    download_->setObjectName(QStringLiteral("download"));
    remove_ = buttons->addButton(QStringLiteral("Remove"), QDialogButtonBox::ActionRole);
    remove_->setObjectName(QStringLiteral("remove"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(refreshButton, &QPushButton::clicked, this, &ProjectsWindow::refresh);
    connect(download_, &QPushButton::clicked, this, [this] {
        const QString path = controller_.downloadProject(selectedRow());
        // An empty path means no file came of the download, so nothing is offered to open.
        if (!path.isEmpty()) emit openRequested(path);
    });
    connect(remove_, &QPushButton::clicked, this, [this] {
        // Only the table is rebuilt here; the list is not fetched again, and the controller's
        // projects are shown as they stand after the removal.
        if (controller_.removeProject(selectedRow())) fillTable();
    });
    connect(table_, &QTableWidget::itemSelectionChanged, this, &ProjectsWindow::refreshButtons);
    resize(560, 360);
    refreshButtons();
}

void ProjectsWindow::refresh() {
    controller_.refreshProjectsList();
    fillTable();
}

void ProjectsWindow::fillTable() {
    const auto& projects = controller_.projects();
    // setRowCount drops surplus rows, and setItem replaces each cell's item, so a shorter list
    // leaves no stale rows behind.
    table_->setRowCount(int(projects.size()));
    for (int row = 0; row < projects.size(); ++row) {
        table_->setItem(row, 0, new QTableWidgetItem(projects[row].title));
        table_->setItem(row, 1, new QTableWidgetItem(projects[row].isOwner ? QStringLiteral("Yes") : QString()));
        table_->setItem(row, 2, new QTableWidgetItem(projects[row].publishedDate));
    }
    // Rebuilding can change the selection, so the button states are checked again.
    refreshButtons();
}

int ProjectsWindow::selectedRow() const {
    const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
    // SingleSelection allows at most one range, so its top row is the selected row, e.g. selecting
    // the third row gives 2.
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void ProjectsWindow::refreshButtons() {
    download_->setEnabled(controller_.downloadEnabled(selectedRow()));
    remove_->setEnabled(controller_.removeEnabled(selectedRow()));
}

}  // namespace kestrix
