#pragma once

#include <QWidget>
#include <memory>

#include "shots/grid/ClipGridController.h"

namespace kestrix {

class ClipGridModel;
class ClipGridTable;

// A clip grid drawn as two tables that scroll together: setup, take and
// camera fixed on the left, every other column on the right. Ctrl+Z and
// Ctrl+Shift+Z undo and redo the grid's edits.
class ClipGridView : public QWidget {
    Q_OBJECT
public:
    ClipGridView(std::unique_ptr<ClipGridController> controller, QWidget* parent = nullptr);
    ~ClipGridView() override;

    ClipGridController& controller() { return *controller_; }
    ClipGridModel& model() { return *model_; }
    ClipGridTable* fixedTable() const { return fixed_; }
    ClipGridTable* scrollingTable() const { return scrolling_; }
    void reloadColumns();
    // The table showing the column, and the cell of a clip's row in it.
    ClipGridTable* tableOf(int column) const;
    QModelIndex cellOf(const QString& clipUUID, const QString& column) const;
    // The clip of the current row, "" on the search row or none.
    QString currentClipUUID() const;
    // Stores what an open cell editor holds and closes it.
    void commitEditor();
    // Selects the rows of these clips (the shot window's current take).
    void selectClips(const QStringList& clipUUIDs);

signals:
    // A row's setup should open (double click or Enter on a read-only cell,
    // or its Open button). In the grid of the shown setup's takes that asks
    // for the take's notes instead.
    void setupRequested(const QString& shotUUID, const QString& takeUUID);
    // "Take Notes…" was chosen on a row (context menu or Ctrl+Shift+N).
    void notesRequested(const QString& clipUUID);
    // "Edit Clip…" was chosen on a row (context menu or Ctrl+Shift+E).
    void clipFormRequested(const QString& clipUUID);
    // A button cell was pressed ("showPhotos", "shotSettings").
    void buttonPressed(const QString& column, int row);
    // A row was clicked.
    void rowClicked(const QString& clipUUID);

private:
    void hideColumns();
    void startSearch(int column);
    void cellActivated(const QModelIndex& index);
    void pressButton(const QModelIndex& index);
    void addRowAction(const QString& title, const QString& keys, void (ClipGridView::*signal)(const QString&));
    void rememberCurrentCell();
    void restoreCurrentCell();

    std::unique_ptr<ClipGridController> controller_;
    ClipGridModel* model_ = nullptr;
    ClipGridTable* fixed_ = nullptr;
    ClipGridTable* scrolling_ = nullptr;
    // The current cell across a reload: its clip and column.
    QString currentClip_;
    QString currentColumn_;
};

}  // namespace kestrix
