/*
 * Caches a title table's UUIDs, keyed by the trimmed, case-folded title. Rows load in sortOrder,
 * rowid order, so the first of duplicate titles keeps the key. uuidFor inserts a missing title
 * with the next sort order after the highest seen. Rows inserted by other code after construction
 * are not seen.
 */
#include "script/import/TitleLookup.h"

#include <algorithm>

#include "model/Production.h"

namespace kestrix {

namespace {
const QString kTitle = QStringLiteral("title");
const QString kSortOrder = QStringLiteral("sortOrder");
}  // namespace

TitleLookup::TitleLookup(Production& production, const QString& table) : production_(production), table_(table) {
    for (const Record& record :
         production.store().select(table, QStringLiteral("DeletedFlag = 0"), {}, QStringLiteral("sortOrder, rowid"))) {
        const QString title = key(record.text(kTitle));
        if (!uuids_.contains(title)) uuids_.insert(title, record.uuid());
        highestSortOrder_ = std::max(highestSortOrder_, record.integer(kSortOrder));
    }
}

QString TitleLookup::key(const QString& title) {
    return title.trimmed().toCaseFolded();
}

QString TitleLookup::uuidFor(const QString& title) {
    const QString wanted = key(title);
    if (const auto found = uuids_.constFind(wanted); found != uuids_.cend()) return *found;
    Record record = production_.newRecord(table_);
    record.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
    record.setValue(kTitle, title.trimmed());
    // If the highest sort order loaded was 7, new titles get 8, then 9. An empty table starts at
    // 1. The trimmed title is stored in its own case, while the key is case-folded, so a later
    // "kitchen" finds "Kitchen ".
    record.setValue(kSortOrder, ++highestSortOrder_);
    production_.insert(record);
    uuids_.insert(wanted, record.uuid());
    return record.uuid();
}

}  // namespace kestrix
