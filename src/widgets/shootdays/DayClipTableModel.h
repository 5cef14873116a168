#pragma once

#include <QAbstractTableModel>
#include <QList>

#include "shootdays/DayClipRow.h"
#include "shootdays/DayClips.h"

namespace kestrix {

// A read-only grid of a shoot day's clips (slates or wild tracks). A row can
// be dragged onto a day of the day list.
class DayClipTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DayClipTableModel(DayClips::Kind kind, QObject* parent = nullptr)
        : QAbstractTableModel(parent), kind_(kind) {}

    void setRows(const QList<DayClipRow>& rows);
    const DayClipRow& rowAt(int row) const { return rows_.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

private:
    QString textAt(const DayClipRow& row, int column) const;

    DayClips::Kind kind_;
    QList<DayClipRow> rows_;
};

}  // namespace kestrix
