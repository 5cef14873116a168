/*
 * Fills a read-only table with one row per logged clip and keeps the list in clips_, so a
 * double-clicked row maps back to its clip's shot UUID, which setupRequested emits. Interrupted
 * clips get the interrupted mark before their take number, the interrupted status text instead of
 * their own status, and an explanatory tooltip on every cell.
 */
#include "shots/LoggedClipsTable.h"

#include <QHeaderView>

#include "measures/MeasureText.h"
#include "shots/InterruptedTakes.h"

namespace kestrix {

LoggedClipsTable::LoggedClipsTable(QWidget* parent) : QTableWidget(parent) {
    const QStringList headers{QStringLiteral("Slate"), QStringLiteral("Take"), QStringLiteral("Camera"),
                              QStringLiteral("Clip"),  QStringLiteral("Start"), QStringLiteral("Time"),
                              QStringLiteral("Status")};
    setColumnCount(int(headers.size()));
    setHorizontalHeaderLabels(headers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // Rows match clips_ by index because showClips writes them in list order; double-clicks
        // outside the list are ignored.
        if (row >= 0 && row < clips_.size()) emit setupRequested(clips_[row].shotUUID);
    });
}

void LoggedClipsTable::showClips(const QList<LoggedClip>& clips) {
    clips_ = clips;
    // setRowCount trims or extends the rows and every cell of each row is replaced, so no cells
    // from an earlier list remain.
    setRowCount(int(clips.size()));
    for (int r = 0; r < clips.size(); ++r) {
        const LoggedClip& clip = clips[r];
        const QString take = clip.interrupted ? InterruptedTakes::mark() + QLatin1Char(' ') + clip.displayTakeNumber
                                              : clip.displayTakeNumber;
        const QStringList cells{clip.slate,      take, clip.camera,
                                clip.clipNumber, clip.start.mid(11),
                                MeasureText::stringWithMinSecHundredths(clip.recordedTime),
                                clip.interrupted ? InterruptedTakes::statusText() : clip.status};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (clip.interrupted) item->setToolTip(InterruptedTakes::explanation());
            setItem(r, column, item);
        }
    }
}

}  // namespace kestrix
