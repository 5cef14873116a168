#pragma once

#include <QTreeWidget>

namespace kestrix {

// A flat list of rows the user drags into a new order. After a drop it tells
// which row (by its UUID in the first column's user data) went where.
class ReorderableTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit ReorderableTree(QWidget* parent = nullptr);

signals:
    void rowMoved(const QString& uuid, int toRow);

protected:
    void dropEvent(QDropEvent* event) override;
};

}  // namespace kestrix
