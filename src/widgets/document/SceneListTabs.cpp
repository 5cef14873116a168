/*
 * Creates a tab widget holding three read-only tables with single-row selection, each backed by
 * its own empty QStandardItemModel titled with the five scene columns. The tabs are added in the
 * order of the List enum, which lets table() turn a List value into a tab index.
 */
#include "document/SceneListTabs.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

namespace kestrix {

namespace {

// The column positions follow the order of columnTitles(); createTable uses them to size the
// sections.
enum Column { Scene, Heading, Page, Eighths, Ert };

}  // namespace

SceneListTabs::SceneListTabs(QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("sceneLists"));
    setDocumentMode(true);
    addTab(createTable(QStringLiteral("CurrentVersions")), QStringLiteral("Current Versions"));
    addTab(createTable(QStringLiteral("PreviousVersions")), QStringLiteral("Previous Versions"));
    addTab(createTable(QStringLiteral("WishList")), QStringLiteral("Wish List"));
}

QStringList SceneListTabs::columnTitles() {
    return {QStringLiteral("Scene"), QStringLiteral("Heading"), QStringLiteral("Page"), QStringLiteral("Eighths"),
            QStringLiteral("ERT")};
}

QTableView* SceneListTabs::table(List list) const {
    // List values start at 1 and tab indexes at 0, so WishList (3) is tab 2; qobject_cast yields
    // null if that tab holds no table.
    return qobject_cast<QTableView*>(widget(int(list) - 1));
}

QTableView* SceneListTabs::createTable(const QString& name) {
    auto* table = new QTableView(this);
    table->setObjectName(name);
    // The model is parented to the table, so it is deleted along with it.
    auto* model = new QStandardItemModel(0, int(columnTitles().size()), table);
    model->setHorizontalHeaderLabels(columnTitles());
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->hide();
    QHeaderView* header = table->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Heading takes all spare width, while the other four columns start at 80 pixels.
    header->setSectionResizeMode(Heading, QHeaderView::Stretch);
    for (int column : {Scene, Page, Eighths, Ert}) table->setColumnWidth(column, 80);
    return table;
}

}  // namespace kestrix
