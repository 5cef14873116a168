#pragma once

#include <QTableView>

namespace kestrix {

// One of the two tables of a clip grid: Tab and Shift+Tab move between
// editable cells, Enter stores and moves down, Space toggles a check box.
class ClipGridTable : public QTableView {
    Q_OBJECT
public:
    explicit ClipGridTable(QWidget* parent = nullptr);

signals:
    // Ctrl+F: search, starting in this column.
    void searchRequested(int column);

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    QModelIndex nextEditable(const QModelIndex& from, int step) const;
    bool cellEditable(const QModelIndex& index) const;
};

}  // namespace kestrix
