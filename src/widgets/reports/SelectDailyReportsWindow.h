#pragma once

#include <QDialog>
#include <QHash>

#include "reports/batch/SelectDailyReportsWindowController.h"

class QCheckBox;

namespace kestrix {

// The daily report selection: a check box per report of the daily batch.
// Proceed stores the boxes and accepts; Cancel stores nothing.
class SelectDailyReportsWindow : public QDialog {
    Q_OBJECT
public:
    SelectDailyReportsWindow(Production& production, QWidget* parent = nullptr);

    QCheckBox* box(const QString& name) const { return boxes_.value(name); }
    void proceed();

private:
    void setAll(bool checked);

    SelectDailyReportsWindowController controller_;
    QHash<QString, QCheckBox*> boxes_;
};

}  // namespace kestrix
