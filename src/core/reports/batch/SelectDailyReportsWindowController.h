#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "reports/batch/DailyReportSelection.h"

namespace kestrix {

class Production;

// The daily report selection window: one check box per report of the daily
// batch, read from the production's settings; proceed stores every box,
// cancel stores nothing.
class SelectDailyReportsWindowController {
public:
    explicit SelectDailyReportsWindowController(Production& production);

    const QList<DailyReportItem>& items() const { return DailyReportSelection::items(); }
    bool isChecked(const QString& name) const { return checked_.value(name); }
    void setChecked(const QString& name, bool checked);
    void setAll(bool checked);

    void proceed();
    void cancel() { proceeded_ = false; }
    bool proceeded() const { return proceeded_; }

private:
    Production& production_;
    QHash<QString, bool> checked_;
    bool proceeded_ = false;
};

}  // namespace kestrix
