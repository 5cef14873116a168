/*
 * Sets up a single-selection tree whose rows are reordered by internal drag and drop, and reports
 * each finished move by the moved row's UUID and its new index.
 */
#include "lists/ReorderableTree.h"

#include <QDropEvent>

namespace kestrix {

ReorderableTree::ReorderableTree(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setAlternatingRowColors(true);
}

void ReorderableTree::dropEvent(QDropEvent* event) {
    // The UUID is read before the base class performs the move, so the moved row can be found
    // again afterwards whatever position it ends up in.
    QTreeWidgetItem* dragged = currentItem();
    const QString uuid = dragged ? dragged->data(0, Qt::UserRole).toString() : QString();
    // Rows never nest: a drop onto a row lands above it.
    if (dropIndicatorPosition() == QAbstractItemView::OnItem) {
        event->ignore();
        return;
    }
    QTreeWidget::dropEvent(event);
    // Scans the rows after the move for the captured UUID; if the dragged row now sits at index 2,
    // rowMoved(uuid, 2) is emitted.
    for (int row = 0; row < topLevelItemCount(); ++row)
        if (topLevelItem(row)->data(0, Qt::UserRole).toString() == uuid) emit rowMoved(uuid, row);
}

}  // namespace kestrix
