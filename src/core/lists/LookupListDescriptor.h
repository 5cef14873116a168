#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace kestrix {

// The extra field a lookup list carries beside its title.
enum class LookupExtraField { None, LineStyle, Zone, FirstNumberAndSuffix };

// What tells one lookup list from another: its tables, the names it shows,
// its save-to-master setting and the notification posted when an item is
// added. Every list is edited by the one LookupListController.
struct LookupListDescriptor {
    QString type;             // the command-line name: "iso", "camera", ...
    QString table;            // "tblISOType"
    QString masterTable;      // "tblMasterISOType"
    QString singular;         // "ISO Type", as in "New ISO Type"
    QString plural;           // "ISO Types", the window's name
    QString saveToMasterKey;  // master-data setting, "Y" or "N"
    QString addedNotification;
    LookupExtraField extra = LookupExtraField::None;

    static const QList<LookupListDescriptor>& all();
    static std::optional<LookupListDescriptor> forType(const QString& type);
    static QStringList types();
};

}  // namespace kestrix
