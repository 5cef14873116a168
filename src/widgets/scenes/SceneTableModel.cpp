/*
 * Presents the controller's current rows as a flat Qt table. The row count comes from
 * controller_.rows() and the column count is the fixed kSceneColumnCount. Text, background and
 * state are read from the row on each data call and never cached. The controller's rowsReset
 * starts a full model reset and rowChanged emits dataChanged across the whole row, which keeps
 * views in step without the model holding a copy.
 */
#include "scenes/SceneTableModel.h"

#include <QBrush>

#include "app/scenes/SceneListsController.h"
#include "scenes/SceneRowColours.h"

namespace kestrix {

SceneTableModel::SceneTableModel(SceneListsController& controller, QObject* parent)
    : QAbstractTableModel(parent), controller_(controller) {
    connect(&controller_, &SceneListsController::rowsReset, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(&controller_, &SceneListsController::rowChanged, this,
            [this](int row) { emit dataChanged(index(row, 0), index(row, kSceneColumnCount - 1)); });
}

int SceneTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(controller_.rows().size());
}

int SceneTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kSceneColumnCount;
}

QVariant SceneTableModel::data(const QModelIndex& index, int role) const {
    // A row index past the controller's current rows gives an empty value instead of reading out
    // of range.
    if (!index.isValid() || index.row() >= controller_.rows().size()) return {};
    const SceneListRow& row = controller_.rows()[index.row()];
    switch (role) {
        case Qt::DisplayRole:
            return row.text(SceneColumn(index.column()));
        case Qt::BackgroundRole: {
            const QColor colour = backgroundOf(row.state);
            // Plain rows return no brush, so the view keeps its own background.
            return colour.isValid() ? QVariant(QBrush(colour)) : QVariant();
        }
        case Qt::ForegroundRole:
            // Black text goes only on rows that have a colour, using the same backgroundOf test as
            // the background.
            return backgroundOf(row.state).isValid() ? QVariant(QBrush(Qt::black)) : QVariant();
        case StateRole:
            return int(row.state);
        default:
            return {};
    }
}

QVariant SceneTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and sections out of range return nothing, so the view falls back to its
    // defaults.
    if (orientation != Qt::Horizontal || section < 0 || section >= kSceneColumnCount) return {};
    if (role == Qt::DisplayRole) return SceneColumns::title(SceneColumn(section));
    if (role == IdentifierRole) return SceneColumns::identifier(SceneColumn(section));
    return {};
}

}  // namespace kestrix
