/*
 * Presents the controller's clip rows as a flat table, optionally topped by a search row. clipRow
 * maps view rows to controller rows, with a negative result meaning the search row. Controller
 * signals drive updates: rowsChanged and columnsChanged reset the model, while rowsRefreshed
 * repaints single rows. setData hands clip edits to the controller's handlers, or, in the search
 * row, stores a criterion and reruns the search; a drag carries the clip's identifier as plain
 * text.
 */
#include "grid/ClipGridModel.h"

#include <QBrush>
#include <QColor>
#include <QMimeData>

#include "shootdays/DayClips.h"
#include "shots/grid/ClipGridController.h"
#include "style/KestrixColors.h"

namespace kestrix {

namespace {

// None yields an empty QVariant, so the view falls back to its default background.
QVariant background(ClipCellColor color) {
    switch (color) {
    case ClipCellColor::SearchActive: return QBrush(QColor(0x4a, 0x90, 0xe2));
    case ClipCellColor::SearchDisabled: return QBrush(QColor(0xd8, 0xd8, 0xd8));
    case ClipCellColor::Selected: return QBrush(QColor(0x2a, 0x6f, 0xd6));
    // Missing and Unrecorded cells share the same yellow.
    case ClipCellColor::Missing:
    case ClipCellColor::Unrecorded: return QBrush(QColor(0xff, 0xe8, 0x6b));
    case ClipCellColor::Circled: return QBrush(QColor(0x7c, 0xd6, 0x7c));
    case ClipCellColor::NewSlate: return QBrush(QColor(0xe4, 0xee, 0xfa));
    case ClipCellColor::Interrupted: return QBrush(kestriXOrange());
    case ClipCellColor::None: break;
    }
    return {};
}

}  // namespace

ClipGridModel::ClipGridModel(ClipGridController& controller, QObject* parent)
    : QAbstractTableModel(parent), controller_(controller), columns_(controller.columns()) {
    connect(&controller_, &ClipGridController::rowsChanged, this, [this] {
        // The controller's rows have already changed; the empty reset makes views query counts and
        // data again.
        beginResetModel();
        endResetModel();
    });
    connect(&controller_, &ClipGridController::rowsRefreshed, this, [this](const QList<int>& rows) {
        // The signal gives controller rows; indexOfClipRow turns each into view indexes spanning
        // every column.
        for (int row : rows) emit dataChanged(indexOfClipRow(row, 0), indexOfClipRow(row, columnCount() - 1));
    });
    connect(&controller_, &ClipGridController::columnsChanged, this, &ClipGridModel::reloadColumns);
}

bool ClipGridModel::searchRow() const { return controller_.hasSearchRow(); }

void ClipGridModel::reloadColumns() {
    beginResetModel();
    columns_ = controller_.columns();
    endResetModel();
}

void ClipGridModel::setSelectedRow(int row) {
    // The background depends on the selected row, so both the old and the new row are repainted;
    // moving from 2 to 5 repaints rows 2 and 5, while from -1 to 0 only row 0 is repainted,
    // because rows outside the range are skipped.
    if (row == selectedRow_) return;
    const int previous = selectedRow_;
    selectedRow_ = row;
    for (int changed : {previous, row})
        if (changed >= 0 && changed < rowCount()) emit dataChanged(index(changed, 0), index(changed, columnCount() - 1));
}

int ClipGridModel::rowCount(const QModelIndex& parent) const {
    // The search row adds one, so 10 clips with a search row give 11 rows.
    return parent.isValid() ? 0 : int(controller_.rows().size()) + (searchRow() ? 1 : 0);
}

int ClipGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

QVariant ClipGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal display titles are given, so the vertical header shows no text.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= columns_.size()) return {};
    return columns_[section].title;
}

QVariant ClipGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() >= columns_.size()) return {};
    const ClipGridColumn& column = columns_[index.column()];
    const int row = clipRow(index.row());
    if (role == Qt::BackgroundRole)
        return background(controller_.setCellColors(row, column.identifier, clipRow(selectedRow_)));
    // Selected clip rows get white text only in grids that have a search row.
    if (role == Qt::ForegroundRole && row >= 0 && index.row() == selectedRow_ && controller_.hasSearchRow())
        return QBrush(Qt::white);
    // The search row shows the column's current criterion, both for display and for editing.
    if (row < 0) {
        if (role == Qt::DisplayRole || role == Qt::EditRole) return controller_.searchCriterion(column.identifier);
        return {};
    }
    // Guards against the view asking for a row the controller no longer has.
    if (row >= controller_.rows().size()) return {};
    const ClipGridRow& clip = controller_.rows()[row];
    const QString value = clip.value(column.identifier);
    // The interrupted-take explanation is the tooltip of every cell in an interrupted clip's row.
    if (role == Qt::ToolTipRole && clip.interrupted) return InterruptedTakes::explanation();
    // Check-box cells carry only a check state, never text.
    if (column.cell == ClipGridColumn::Cell::CheckBox) {
        if (role == Qt::CheckStateRole) return value == QLatin1String("1") ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    if (role == Qt::EditRole) return value;
    if (role == Qt::DisplayRole) return clip.shownText(column.identifier);
    // The no-timecode placeholder is drawn in gray so it stands apart from real values.
    if (role == Qt::ForegroundRole && clip.shownText(column.identifier) == ClipGridRow::noTimecodeText())
        return QBrush(QColor(Qt::gray));
    return {};
}

Qt::ItemFlags ClipGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const ClipGridColumn& column = columns_[index.column()];
    const int row = clipRow(index.row());
    // The search row can be edited only while a search is active; otherwise it is selectable but
    // disabled.
    if (row < 0)
        return controller_.searchActive() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                          : Qt::ItemIsSelectable;
    // Clip rows are always enabled, selectable and draggable, even when the cell cannot be edited.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    if (!controller_.cellEditable(row, column.identifier)) return flags;
    if (column.cell == ClipGridColumn::Cell::CheckBox) return flags | Qt::ItemIsUserCheckable;
    return flags | Qt::ItemIsEditable;
}

bool ClipGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid()) return false;
    const ClipGridColumn& column = columns_[index.column()];
    const int row = clipRow(index.row());
    if (row < 0) {
        // Every search-row edit reruns the search for this grid's kind and reports success
        // whatever the result.
        controller_.setSearchCriterion(column.identifier, value.toString());
        controller_.grid() == ClipGridController::Grid::DayWildTracks ? controller_.searchWildTracks()
                                                                       : controller_.searchSlates();
        return true;
    }
    if (row >= controller_.rows().size()) return false;
    const QString clip = controller_.rows()[row].clipUUID;
    if (role == Qt::CheckStateRole)
        return controller_.checkBoxChanged(clip, column.identifier, value.toInt() == Qt::Checked);
    if (role != Qt::EditRole) return false;
    // Unchanged text returns false without calling the controller, so closing an editor with
    // nothing changed triggers nothing.
    if (value.toString() == controller_.rows()[row].value(column.identifier)) return false;
    // Combo and text cells go to different controller handlers, and their return value becomes
    // setData's result.
    if (column.cell == ClipGridColumn::Cell::Combo)
        return controller_.comboBoxSelectionDidChange(clip, column.identifier, value.toString());
    return controller_.controlTextDidEndEditing(clip, column.identifier, value.toString());
}

QStringList ClipGridModel::mimeTypes() const { return {QStringLiteral("text/plain")}; }

QMimeData* ClipGridModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty()) return nullptr;
    // Only the first index's row is used, so a drag carries a single clip.
    const int row = clipRow(indexes.first().row());
    // The search row or a stale row gives null, so nothing is dragged.
    if (row < 0 || row >= controller_.rows().size()) return nullptr;
    const DayClips::Kind kind = controller_.grid() == ClipGridController::Grid::DayWildTracks ? DayClips::Kind::WildTracks
                                                                                              : DayClips::Kind::Slates;
    auto* data = new QMimeData;
    data->setText(DayClips::dragText(kind, controller_.rows()[row].clipUUID));
    return data;
}

}  // namespace kestrix
