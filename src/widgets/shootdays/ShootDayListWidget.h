#pragma once

#include <QListWidget>

#include "shootdays/ShootDayListRow.h"

namespace kestrix {

// The day list of the shoot-day window: report-group headers and day rows. A
// clip row of the grids dropped on a day row is passed on as its drag text.
class ShootDayListWidget : public QListWidget {
    Q_OBJECT
public:
    static constexpr int kDayRole = Qt::UserRole + 1;

    explicit ShootDayListWidget(QWidget* parent = nullptr);

    void setRows(const QList<ShootDayListRow>& rows, int selectedRow);

signals:
    void textDroppedOnDay(const QString& text, const QString& stripBoardDayUUID);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QString dayAt(const QPoint& position) const;
};

}  // namespace kestrix
