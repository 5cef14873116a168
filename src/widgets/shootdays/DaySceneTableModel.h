/*
 * Declares a flat table model over a list of DaySceneRow values. setRows swaps in the whole list,
 * the Column enum fixes the column order, and data, flags and setData read or change cells by row
 * and Column. Cell text and background are worked out per row and column by textAt and
 * backgroundAt. The oweInsertsToggled signal carries a scene UUID and a flag.
 */
#pragma once

#include <QAbstractTableModel>
#include <QList>

#include "shootdays/DaySceneRow.h"

namespace kestrix {

// The scene grid of the shoot-day window: the scenes shot on the day with
// their credits, coloured by how far they are credited.
class DaySceneTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Episode,
        SceneNumber,
        SceneHeading,
        PageNumber,
        ScriptedPages,
        CreditedPages,
        TodayPages,
        RemainingPages,
        ShootDayStarted,
        ShootDayCredited,
        NewToday,
        OweInserts,
        CreditScene,
        EstimatedRunningTime,
        ActualRunningTime,
        Variance,
        // A count, not a column: columnCount returns it, so it must stay last and every new column
        // goes above it.
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(const QList<DaySceneRow>& rows);
    // Uses QList::at, so row must lie in 0..rowCount()-1, which is what a valid view index gives.
    const DaySceneRow& rowAt(int row) const { return rows_.at(row); }

    // A valid parent gets 0, so the model stays a flat table with no child rows.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    void oweInsertsToggled(const QString& sceneUUID, bool owesInserts);

private:
    QString textAt(const DaySceneRow& row, int column) const;
    QVariant backgroundAt(const DaySceneRow& row, int column) const;

    // Replaced only by setRows; rowAt and the cell methods index into it directly.
    QList<DaySceneRow> rows_;
};

}  // namespace kestrix
