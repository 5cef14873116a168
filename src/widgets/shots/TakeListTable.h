#pragma once

#include <QList>
#include <QTableWidget>

#include "shots/CompleteClip.h"

namespace kestrix {

// The setup's take list: one row per camera per take (per run), the rows of
// the current take selected. An interrupted take shows its mark, orange, and
// "Interrupted" as its status; a clip stamped without timecode "No timecode".
// A double-click, Enter or the context menu asks for the notes of a row's take.
class TakeListTable : public QTableWidget {
    Q_OBJECT
public:
    explicit TakeListTable(QWidget* parent = nullptr);

    void showTakes(const QList<CompleteClip>& rows, const QList<int>& currentRows, bool hideClipNumbers);
    static QStringList headers();

signals:
    void notesRequested(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    static QStringList cellsOf(const CompleteClip& row, bool showRun);
    static void markInterrupted(QTableWidgetItem* item, int column);
};

}  // namespace kestrix
