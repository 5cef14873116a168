#pragma once

#include <QDialog>

#include "shootdays/SelectShootDayController.h"

class QListWidget;

namespace kestrix {

class Production;

// The shoot-day chooser: double-click a day or press Select; exec() returns
// 1 with the chosen day in selectedStripBoardDayUUID().
class SelectShootDayDialog : public QDialog {
    Q_OBJECT
public:
    SelectShootDayDialog(Production& production, QWidget* parent = nullptr);

    const QString& selectedStripBoardDayUUID() const { return controller_.selectedStripBoardDayUUID(); }
    QListWidget* list() const { return list_; }
    void selectCurrent();

private:
    SelectShootDayController controller_;
    QListWidget* list_ = nullptr;
};

}  // namespace kestrix
