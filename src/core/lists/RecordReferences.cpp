/*
 * Counts references to a record. columnsReferring scans every production table definition for text
 * columns named after the target table's key column, and count then counts the rows of each such
 * table whose column holds the UUID. Settings whose value is the UUID are counted as well.
 */
#include "lists/RecordReferences.h"

#include "model/ProductionSchema.h"
#include "model/RecordStore.h"

namespace kestrix {

namespace {

// A column matches when it equals the key in any case, or when it is longer and ends with the key
// with its first letter upper-cased. For example, key "cameraTypeUUID" becomes "CameraTypeUUID",
// which matches "shareHeadingWithCameraTypeUUID".
bool refersTo(const QString& column, const QString& key) {
    if (column.compare(key, Qt::CaseInsensitive) == 0) return true;
    if (column.size() <= key.size()) return false;
    QString capitalised = key;
    capitalised[0] = capitalised[0].toUpper();
    return column.endsWith(capitalised);
}

}  // namespace

QList<RecordReferences::Column> RecordReferences::columnsReferring(const QString& table) const {
    const QString key = QString::fromLatin1(store_.table(table).keyColumn);
    QList<Column> found;
    for (const TableDefinition& definition : productionTableDefinitions()) {
        for (const ColumnDefinition& column : definition.columns) {
            const QString name = QString::fromLatin1(column.name);
            if (column.type == ColumnType::Text && refersTo(name, key))
                found.append({QString::fromLatin1(definition.name), name});
        }
    }
    return found;
}

int RecordReferences::count(const QString& table, const QString& uuid, const QStringList& ignoredTables) const {
    // An empty UUID counts as never referenced, so no query is made for it.
    if (uuid.isEmpty()) return 0;
    int total = 0;
    for (const Column& column : columnsReferring(table)) {
        if (ignoredTables.contains(column.table)) continue;
        const QString ownKey = QString::fromLatin1(store_.table(column.table).keyColumn);
        // The `<>` on the table's own key column leaves out the record's own row when its table
        // refers to its own key.
        total += store_.count(column.table, QStringLiteral("%1=? AND %2<>?").arg(column.column, ownKey), {uuid, uuid});
    }
    // Settings are counted even when tblSetting is in `ignoredTables`, since that list is only
    // checked for the schema columns.
    total += store_.count(QStringLiteral("tblSetting"), QStringLiteral("settingValue=?"), {uuid});
    return total;
}

}  // namespace kestrix
