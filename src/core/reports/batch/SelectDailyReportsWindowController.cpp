/*
 * Holds the window's check states in a hash seeded from the stored selection. The states change
 * only in memory until proceed writes them back through DailyReportSelection::store.
 */
#include "reports/batch/SelectDailyReportsWindowController.h"

namespace kestrix {

SelectDailyReportsWindowController::SelectDailyReportsWindowController(Production& production) : production_(production) {
    for (const DailyReportItem& item : DailyReportSelection::items())
        checked_.insert(item.name, DailyReportSelection::isOn(production, item.name));
}

void SelectDailyReportsWindowController::setChecked(const QString& name, bool checked) {
    // Names that are not among the items are ignored, so the hash never gains keys.
    if (checked_.contains(name)) checked_[name] = checked;
}

void SelectDailyReportsWindowController::setAll(bool checked) {
    for (auto it = checked_.begin(); it != checked_.end(); ++it) it.value() = checked;
}

void SelectDailyReportsWindowController::proceed() {
    QStringList on;
    // Iterating items, rather than the hash, keeps the stored list in window order.
    for (const DailyReportItem& item : DailyReportSelection::items())
        if (checked_.value(item.name)) on << item.name;
    DailyReportSelection::store(production_, on);
    proceeded_ = true;
}

}  // namespace kestrix
