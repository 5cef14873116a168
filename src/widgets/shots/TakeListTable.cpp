/*
 * Shows a setup's clips as a read-only, single-selection table and turns a double-click, a bare
 * Enter or the context-menu action into notesRequested with the row index. showTakes rebuilds
 * every cell from CompleteClip rows: cellsOf turns one clip into nine texts in the order of
 * headers() and the Column enum, and showTakes then colours a missing recorded time, greys "No
 * timecode" and marks interrupted takes before reselecting the current take's rows.
 */
#include "shots/TakeListTable.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

#include "measures/MeasureText.h"
#include "shots/InterruptedTakes.h"
#include "style/KestrixColors.h"

namespace kestrix {

namespace {

// The column indices; their order must match headers() and the list cellsOf returns, since
// showTakes indexes the cells by these values.
enum Column { TakeColumn, CameraColumn, ClipColumn, StartColumn, EndColumn, InColumn, OutColumn, TimeColumn, StatusColumn };

// Keeps everything from the twelfth character on, dropping the first 11; a string of 11 characters
// or fewer gives an empty cell.
QString timeOfDay(const QString& clipDateTime) { return clipDateTime.mid(11); }

const QString kNoTimecode = QStringLiteral("No timecode");

// A clip stamped while no timecode was set shows so where its timecode would be.
QString timecodeCell(const Record& clip, const QString& timecodeColumn, const QString& stampColumn) {
    const QString timecode = clip.text(timecodeColumn);
    // An empty timecode with an empty stamp stays an empty cell; only a stamped clip without
    // timecode reads "No timecode".
    if (timecode.isEmpty() && !clip.text(stampColumn).isEmpty()) return kNoTimecode;
    return timecode;
}

}  // namespace

TakeListTable::TakeListTable(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("takeList"));
    setColumnCount(int(headers().size()));
    setHorizontalHeaderLabels(headers());
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // With no edit triggers a double-click opens no editor, so it reaches cellDoubleClicked and
    // asks for notes.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { emit notesRequested(row); });
}

void TakeListTable::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Only a bare Enter or Return on a current row is taken; a modified one, such as the
    // Ctrl+Return roll key, and any key with no current row go to the base handler.
    if (enter && event->modifiers() == Qt::NoModifier && currentRow() >= 0) {
        emit notesRequested(currentRow());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TakeListTable::contextMenuEvent(QContextMenuEvent* event) {
    const int row = rowAt(event->pos().y());
    if (row < 0) return;
    QMenu menu(this);
    QAction* notes = menu.addAction(QStringLiteral("After-Take Notes\u2026"));
    notes->setObjectName(QStringLiteral("afterTakeNotesAction"));
    connect(notes, &QAction::triggered, this, [this, row] { emit notesRequested(row); });
    menu.exec(event->globalPos());
}

QStringList TakeListTable::headers() {
    return {QStringLiteral("Take"),    QStringLiteral("Camera"),  QStringLiteral("Clip"),
            QStringLiteral("Start"),   QStringLiteral("End"),     QStringLiteral("TC In"),
            QStringLiteral("TC Out"),  QStringLiteral("Time"),    QStringLiteral("Status")};
}

QStringList TakeListTable::cellsOf(const CompleteClip& row, bool showRun) {
    const Record& clip = row.clip;
    const double recorded = row.recordedTime();
    const QString take = row.displayTakeNumber(showRun);
    // An interrupted take's number gets the interrupted mark and a space in front; a zero recorded
    // time reads "N/A".
    return {row.interrupted ? InterruptedTakes::mark() + QLatin1Char(' ') + take : take,
            row.cameraTitle,
            clip.text(QStringLiteral("clipNumber")),
            timeOfDay(clip.text(QStringLiteral("startDateTime"))),
            timeOfDay(clip.text(QStringLiteral("endDateTime"))),
            timecodeCell(clip, QStringLiteral("timecodeIn"), QStringLiteral("startDateTime")),
            timecodeCell(clip, QStringLiteral("timecodeOut"), QStringLiteral("endDateTime")),
            recorded == 0.0 ? QStringLiteral("N/A") : MeasureText::stringWithMinSecHundredths(recorded),
            row.interrupted ? InterruptedTakes::statusText() : clip.text(QStringLiteral("clipStatus"))};
}

void TakeListTable::markInterrupted(QTableWidgetItem* item, int column) {
    item->setToolTip(InterruptedTakes::explanation());
    if (column == TakeColumn || column == EndColumn || column == StatusColumn) item->setBackground(kestriXOrange());
}

void TakeListTable::showTakes(const QList<CompleteClip>& rows, const QList<int>& currentRows, bool hideClipNumbers) {
    setRowCount(int(rows.size()));
    QHash<QString, int> runsPerTakeCamera;
    // Counts rows per take and camera so the run is shown only where one camera has several in a
    // take: two runs of a take on one camera give a count of 2 and both rows show their run, a
    // single run shows none.
    for (const CompleteClip& row : rows) ++runsPerTakeCamera[row.takeUUID() + row.cameraUUID];
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = cellsOf(rows[r], runsPerTakeCamera.value(rows[r].takeUUID() + rows[r].cameraUUID) > 1);
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column == TimeColumn && rows[r].recordedTime() == 0.0) item->setBackground(kestriXYellow());
            if ((column == InColumn || column == OutColumn) && cells[column] == kNoTimecode)
                item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
            if (rows[r].interrupted) markInterrupted(item, column);
            setItem(r, column, item);
        }
    }
    setColumnHidden(ClipColumn, hideClipNumbers);
    clearSelection();
    // Each listed row is selected anew after the rebuild, and the view scrolls to the first cell
    // of the last one.
    for (int row : currentRows) selectRow(row);
    if (!currentRows.isEmpty()) scrollToItem(item(currentRows.last(), 0));
}

}  // namespace kestrix
