#pragma once

#include <QAbstractTableModel>
#include <QList>

#include "shots/grid/ClipGridColumns.h"

namespace kestrix {

class ClipGridController;

// The rows and columns of a clip grid for Qt's table views; with a search row
// first in the day grids. Edits go to the controller, which stores them.
class ClipGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ClipGridModel(ClipGridController& controller, QObject* parent = nullptr);

    ClipGridController& controller() const { return controller_; }
    const QList<ClipGridColumn>& columns() const { return columns_; }
    bool isSearchRow(int row) const { return searchRow() && row == 0; }
    // The controller's row of a model row; -1 for the search row.
    int clipRow(int row) const { return searchRow() ? row - 1 : row; }
    QModelIndex indexOfClipRow(int clipRow, int column) const { return index(searchRow() ? clipRow + 1 : clipRow, column); }
    void setSelectedRow(int row);
    void reloadColumns();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

private:
    bool searchRow() const;

    ClipGridController& controller_;
    QList<ClipGridColumn> columns_;
    int selectedRow_ = -1;
};

}  // namespace kestrix
