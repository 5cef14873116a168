/*
 * Shows shoot-day rows in a single-selection list and stores each row's strip-board day UUID under
 * kDayRole. Text drags are accepted over rows that carry a day UUID. A drop there re-emits the
 * dragged text with that UUID.
 */
#include "shootdays/ShootDayListWidget.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QSignalBlocker>

namespace kestrix {

ShootDayListWidget::ShootDayListWidget(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("shootDays"));
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ShootDayListWidget::setRows(const QList<ShootDayListRow>& rows, int selectedRow) {
    // Keeps clear() and setCurrentRow from emitting currentRowChanged to whatever listens for row
    // changes.
    const QSignalBlocker blocker(this);
    clear();
    for (const ShootDayListRow& row : rows) {
        auto* item = new QListWidgetItem(row.text, this);
        item->setData(kDayRole, row.stripBoardDayUUID);
        if (!row.isDay()) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            // Non-day rows are only enabled, so they can't be selected and serve as bold group
            // headings.
            item->setFlags(Qt::ItemIsEnabled);
        }
    }
    setCurrentRow(selectedRow);
}

QString ShootDayListWidget::dayAt(const QPoint& position) const {
    const QListWidgetItem* target = itemAt(position);
    // Empty when no item is under the point, and also when the item stored an empty UUID.
    return target ? target->data(kDayRole).toString() : QString();
}

void ShootDayListWidget::dragEnterEvent(QDragEnterEvent* event) {
    // Any text drag is let in here; dragMoveEvent then narrows the drop target to rows with a day.
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ShootDayListWidget::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasText() && !dayAt(event->position().toPoint()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ShootDayListWidget::dropEvent(QDropEvent* event) {
    const QString day = dayAt(event->position().toPoint());
    if (day.isEmpty() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit textDroppedOnDay(event->mimeData()->text(), day);
}

}  // namespace kestrix
