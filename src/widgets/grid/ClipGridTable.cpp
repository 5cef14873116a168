/*
 * A table view for clip grids that changes how the keyboard moves and edits. Tab and Shift+Tab
 * visit only cells that are visible and either editable or checkable. Ctrl+F emits a search
 * request for the current column, Space flips a check box, and Enter opens an editor. Closing an
 * editor with the submit hint moves the cursor one row down. The model's flags decide what counts
 * as editable, so the table keeps no state of its own.
 */
#include "grid/ClipGridTable.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace kestrix {

// With tab key navigation on, Tab and Shift+Tab reach moveCursor as MoveNext and MovePrevious
// instead of moving focus out of the table. Any typed key starts an editor.
ClipGridTable::ClipGridTable(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(22);
}

bool ClipGridTable::cellEditable(const QModelIndex& index) const {
    // Hidden columns are shown by the other table of the pair, so Tab never stops on a cell this
    // table does not show.
    if (!index.isValid() || isColumnHidden(index.column())) return false;
    const Qt::ItemFlags flags = model()->flags(index);
    return flags.testFlag(Qt::ItemIsEditable) || flags.testFlag(Qt::ItemIsUserCheckable);
}

// The next editable cell across the rows, in reading order.
QModelIndex ClipGridTable::nextEditable(const QModelIndex& from, int step) const {
    // Cells are numbered row by row. With 10 columns, row 2 column 3 is position 23; step 1 tries
    // 24, and from 29 it goes to 30, which is row 3 column 0. Running past the first or last cell
    // returns from, so Tab stops at the ends instead of wrapping. A missing model or an invalid
    // start also returns from.
    if (!model() || !from.isValid()) return from;
    const int columns = model()->columnCount();
    const int total = model()->rowCount() * columns;
    int position = from.row() * columns + from.column();
    for (int moved = 0; moved < total; ++moved) {
        position += step;
        if (position < 0 || position >= total) return from;
        const QModelIndex candidate = model()->index(position / columns, position % columns);
        if (cellEditable(candidate)) return candidate;
    }
    return from;
}

QModelIndex ClipGridTable::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    // Only Tab and Shift+Tab are redirected; arrows, Home, End and the page keys keep Qt's
    // movement over every cell.
    if (cursorAction == MoveNext) return nextEditable(currentIndex(), 1);
    if (cursorAction == MovePrevious) return nextEditable(currentIndex(), -1);
    return QTableView::moveCursor(cursorAction, modifiers);
}

void ClipGridTable::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    if (event->matches(QKeySequence::Find)) {
        // With no current cell the search starts in column 0.
        emit searchRequested(current.isValid() ? current.column() : 0);
        return;
    }
    // These keys act only outside an editor, so Space and Enter typed into an open editor keep
    // their meaning. Catching Space here also stops AnyKeyPressed from opening an editor on a
    // check box.
    if (state() != EditingState && current.isValid()) {
        if (event->key() == Qt::Key_Space && model()->flags(current).testFlag(Qt::ItemIsUserCheckable)) {
            // Anything but Checked, a partial state included, becomes Checked.
            const bool checked = current.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            model()->setData(current, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
            return;
        }
        // On a read-only cell Enter falls through to QTableView, which reports it as activated.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            model()->flags(current).testFlag(Qt::ItemIsEditable)) {
            edit(current);
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

// Enter in an editor stores the cell and moves down to the next row.
void ClipGridTable::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // The row is read before the editor closes. SubmitModelCache is the hint Qt's standard
    // delegates send for Enter, so Tab and Escape leave the cursor where it is. On the last row
    // there is no valid cell below, and the cursor stays put.
    const QModelIndex current = currentIndex();
    QTableView::closeEditor(editor, hint);
    if (hint != QAbstractItemDelegate::SubmitModelCache || !model()) return;
    const QModelIndex below = model()->index(current.row() + 1, current.column());
    if (below.isValid()) setCurrentIndex(below);
}

}  // namespace kestrix
