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

signals:
    // A row's setup should open (double click on a read-only cell, or its Open button).
    void setupRequested(const QString& shotUUID, const QString& takeUUID);
    // "Take Notes…" was chosen on a row (context menu or Ctrl+Shift+N).
    void notesRequested(const QString& clipUUID);
    // A button cell was pressed ("showPhotos", "shotSettings").
    void buttonPressed(const QString& column, int row);

private:
    void hideColumns();
    void startSearch(int column);
    void cellActivated(const QModelIndex& index);

    std::unique_ptr<ClipGridController> controller_;
    ClipGridModel* model_ = nullptr;
    ClipGridTable* fixed_ = nullptr;
    ClipGridTable* scrolling_ = nullptr;
};

}  // namespace kestrix
