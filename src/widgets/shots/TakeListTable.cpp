#include "shots/TakeListTable.h"

#include <QHeaderView>

#include "measures/MeasureText.h"
#include "style/KestrixColors.h"

namespace kestrix {

namespace {

enum Column { TakeColumn, CameraColumn, ClipColumn, StartColumn, EndColumn, InColumn, OutColumn, TimeColumn, StatusColumn };

QString timeOfDay(const QString& clipDateTime) { return clipDateTime.mid(11); }

}  // namespace

TakeListTable::TakeListTable(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("takeList"));
    setColumnCount(int(headers().size()));
    setHorizontalHeaderLabels(headers());
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
}

QStringList TakeListTable::headers() {
    return {QStringLiteral("Take"),    QStringLiteral("Camera"),  QStringLiteral("Clip"),
            QStringLiteral("Start"),   QStringLiteral("End"),     QStringLiteral("TC In"),
            QStringLiteral("TC Out"),  QStringLiteral("Time"),    QStringLiteral("Status")};
}

QStringList TakeListTable::cellsOf(const CompleteClip& row, bool showRun) {
    const Record& clip = row.clip;
    const double recorded = row.recordedTime();
    return {row.displayTakeNumber(showRun),
            row.cameraTitle,
            clip.text(QStringLiteral("clipNumber")),
            timeOfDay(clip.text(QStringLiteral("startDateTime"))),
            timeOfDay(clip.text(QStringLiteral("endDateTime"))),
            clip.text(QStringLiteral("timecodeIn")),
            clip.text(QStringLiteral("timecodeOut")),
            recorded == 0.0 ? QStringLiteral("N/A") : MeasureText::stringWithMinSecHundredths(recorded),
            clip.text(QStringLiteral("clipStatus"))};
}

void TakeListTable::showTakes(const QList<CompleteClip>& rows, const QList<int>& currentRows, bool hideClipNumbers) {
    setRowCount(int(rows.size()));
    QHash<QString, int> runsPerTakeCamera;
    for (const CompleteClip& row : rows) ++runsPerTakeCamera[row.takeUUID() + row.cameraUUID];
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = cellsOf(rows[r], runsPerTakeCamera.value(rows[r].takeUUID() + rows[r].cameraUUID) > 1);
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column == TimeColumn && rows[r].recordedTime() == 0.0) item->setBackground(kestriXYellow());
            setItem(r, column, item);
        }
    }
    setColumnHidden(ClipColumn, hideClipNumbers);
    clearSelection();
    for (int row : currentRows) selectRow(row);
    if (!currentRows.isEmpty()) scrollToItem(item(currentRows.last(), 0));
}

}  // namespace kestrix
