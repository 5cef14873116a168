#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kestrix {

class Production;

// One file kind of the daily batch: its command-line name, the production
// setting that selects it ("1" on, "0" off), its caption in progress lines
// and file names, and the text of its box in the selection window (several
// kinds share a caption, so the box says which form it is).
struct DailyReportItem {
    QString name;
    QString setting;
    QString caption;
    QString label;
};

// The daily report selection: which of the 25 kinds the shoot-day batch
// writes, kept as production settings.
class DailyReportSelection {
public:
    // In the order of the selection window.
    static const QList<DailyReportItem>& items();
    static std::optional<DailyReportItem> item(const QString& name);
    // The order the batch writes them in.
    static const QStringList& productionOrder();

    static bool isOn(const Production& production, const QString& name);
    static QStringList stored(const Production& production);
    // Stores exactly `names` as on and every other kind as off, in one
    // transaction.
    static void store(Production& production, const QStringList& names);
};

}  // namespace kestrix
