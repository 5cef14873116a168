/*
 * Turns a drag inside the character tree into a request instead of a move: the drop is ignored,
 * and the UUIDs of the dragged row and the row under the cursor go out through characterDropped
 * for a listener to apply.
 */
#include "lists/CharacterTree.h"

#include <QDropEvent>

namespace kestrix {

CharacterTree::CharacterTree(QWidget* parent) : QTreeWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setAlternatingRowColors(true);
}

void CharacterTree::dropEvent(QDropEvent* event) {
    // The tree never moves rows itself: the list is renumbered and rebuilt.
    event->ignore();
    QTreeWidgetItem* dragged = currentItem();
    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    // Nothing is emitted when there is no current row or no row under the drop point, or when
    // either row has no UUID under Qt::UserRole in column 0.
    if (!dragged || !target) return;
    const QString draggedUUID = dragged->data(0, Qt::UserRole).toString();
    const QString targetUUID = target->data(0, Qt::UserRole).toString();
    if (draggedUUID.isEmpty() || targetUUID.isEmpty()) return;
    // after is true only for a drop below the target; a drop above it or onto it is sent as false.
    emit characterDropped(draggedUUID, targetUUID, dropIndicatorPosition() == QAbstractItemView::BelowItem);
}

}  // namespace kestrix
