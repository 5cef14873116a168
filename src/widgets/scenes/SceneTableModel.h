#pragma once

#include <QAbstractTableModel>

namespace kestrix {

class SceneListsController;

// The rows of the shown scene list, every column, coloured by row state.
class SceneTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The column identifier ("sceneNumber", "ert", ...) of a header section.
    static constexpr int IdentifierRole = Qt::UserRole + 1;
    // The row's SceneRowState as an int.
    static constexpr int StateRole = Qt::UserRole + 2;

    explicit SceneTableModel(SceneListsController& controller, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    SceneListsController& controller_;
};

}  // namespace kestrix
