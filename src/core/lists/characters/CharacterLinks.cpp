/*
 * Keeps the record store consistent when a character is deleted or merged into another. Rows of
 * the link tables (scene appearances, strip entries and element-department links) are removed with
 * the character, or moved to the merge target unless the target already has the same entry. Other
 * columns that reference a character are emptied on delete and repointed on merge. Notes and
 * attachments, which point through entityUUID, are removed or re-owned. Merging adds aliases
 * first, moves everything, and then calls deleteCharacter on the source. Every removal carries the
 * caller's delete group UUID.
 */
#include "lists/characters/CharacterLinks.h"

#include "lists/RecordReferences.h"
#include "model/Production.h"

namespace kestrix {

namespace {

const QString kCharacterUUID = QStringLiteral("characterUUID");
const QString kEntityUUID = QStringLiteral("entityUUID");

// Tables whose rows exist only to link a character to something: they go
// with the character. The columns listed tell when two rows say the same.
struct LinkTable {
    const char* table;
    QStringList sameWhen;
};

// Built once, on the first call; isLinkTable compares these names against the tables that
// RecordReferences reports.
const QList<LinkTable>& linkTables() {
    static const QList<LinkTable> tables = {
        {"tblCharacterInScene", {QStringLiteral("sceneUUID"), QStringLiteral("characterInSceneType")}},
        {"tblStripCharacter", {QStringLiteral("stripUUID")}},
        {"tblCharacterElementDepartment", {QStringLiteral("elementUUID"), QStringLiteral("departmentUUID")}},
    };
    return tables;
}

bool isLinkTable(const QString& table) {
    for (const LinkTable& link : linkTables())
        if (table == QLatin1String(link.table)) return true;
    return false;
}

const QStringList kOwnedByEntity{QStringLiteral("tblNote"), QStringLiteral("tblAttachment")};

}  // namespace

// Splits the comma list and trims each name, dropping blank ones: " Bob, ,Rob " gives ["Bob",
// "Rob"].
QStringList CharacterLinks::aliases(const QString& aKA) {
    QStringList names;
    for (const QString& name : aKA.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!name.trimmed().isEmpty()) names << name.trimmed();
    return names;
}

void CharacterLinks::deleteCharacter(const QString& characterUUID, const QString& deleteGroupUUID) {
    RecordStore& store = production_.store();
    // Covers every column that RecordReferences reports as pointing at tblCharacter. Rows of link
    // tables are removed, and rows elsewhere stay with the reference emptied.
    for (const RecordReferences::Column& column :
         RecordReferences(store).columnsReferring(QStringLiteral("tblCharacter"))) {
        for (Record& row : store.select(column.table, QStringLiteral("%1=?").arg(column.column), {characterUUID})) {
            if (isLinkTable(column.table)) {
                store.remove(row, deleteGroupUUID);
            } else {
                row.setValue(column.column, QString());
                store.save(row);
            }
        }
    }
    // Notes and attachments point at the character through entityUUID rather than a reference
    // column, so they are removed separately here.
    for (const QString& table : kOwnedByEntity)
        for (const Record& row : store.select(table, QStringLiteral("entityUUID=?"), {characterUUID}))
            store.remove(row, deleteGroupUUID);
    // The character is removed last, after everything that referred to it.
    if (const std::optional<Record> character = production_.get(QStringLiteral("tblCharacter"), characterUUID))
        store.remove(*character, deleteGroupUUID);
}

void CharacterLinks::moveLinks(const QString& table, const QStringList& sameWhen, const QString& fromUUID,
                               const QString& intoUUID, const QString& deleteGroupUUID) {
    RecordStore& store = production_.store();
    // This is read once, before anything moves, so only the rows that `into` had at the start
    // count as duplicates.
    const QList<Record> existing = store.select(table, QStringLiteral("characterUUID=?"), {intoUUID});
    for (Record& row : store.select(table, QStringLiteral("characterUUID=?"), {fromUUID})) {
        // A row is a duplicate when every sameWhen column matches one of into's rows. If from and
        // into are both in scene S with the same characterInSceneType, from's row is removed; with
        // a different type, it is moved.
        const bool duplicate = std::any_of(existing.begin(), existing.end(), [&](const Record& other) {
            return std::all_of(sameWhen.begin(), sameWhen.end(),
                               [&](const QString& column) { return other.value(column) == row.value(column); });
        });
        if (duplicate) {
            store.remove(row, deleteGroupUUID);
        } else {
            row.setValue(kCharacterUUID, intoUUID);
            store.save(row);
        }
    }
}

void CharacterLinks::addAliases(const QString& fromUUID, const QString& intoUUID) {
    const std::optional<Record> from = production_.get(QStringLiteral("tblCharacter"), fromUUID);
    std::optional<Record> into = production_.get(QStringLiteral("tblCharacter"), intoUUID);
    if (!from || !into) return;
    QStringList names = aliases(into->text(QStringLiteral("aKA")));
    // from's own name comes first, then its aliases. For into "Robert" with aKA "Bob", and from
    // "bob" with aKA "Rob, Robert", only "Rob" is new, so aKA becomes "Bob,Rob".
    QStringList added{from->text(QStringLiteral("characterName")).trimmed()};
    added << aliases(from->text(QStringLiteral("aKA")));
    for (const QString& name : added) {
        const bool known =
            name.isEmpty() ||
            name.compare(into->text(QStringLiteral("characterName")).trimmed(), Qt::CaseInsensitive) == 0 ||
            names.contains(name, Qt::CaseInsensitive);
        if (!known) names << name;
    }
    into->setValue(QStringLiteral("aKA"), names.join(QLatin1Char(',')));
    production_.save(*into);
}

void CharacterLinks::mergeCharacter(const QString& fromUUID, const QString& intoUUID, const QString& deleteGroupUUID) {
    // This runs before anything moves, while from's record can still be read.
    addAliases(fromUUID, intoUUID);
    for (const LinkTable& link : linkTables())
        moveLinks(QString::fromLatin1(link.table), link.sameWhen, fromUUID, intoUUID, deleteGroupUUID);
    RecordStore& store = production_.store();
    // References that are not links (a strip's element for the character) follow it.
    for (const RecordReferences::Column& column :
         RecordReferences(store).columnsReferring(QStringLiteral("tblCharacter"))) {
        // moveLinks has already handled the link tables; their rows for from are moved or removed
        // by now.
        if (isLinkTable(column.table)) continue;
        for (Record& row : store.select(column.table, QStringLiteral("%1=?").arg(column.column), {fromUUID})) {
            row.setValue(column.column, intoUUID);
            store.save(row);
        }
    }
    for (const QString& table : kOwnedByEntity) {
        for (Record& row : store.select(table, QStringLiteral("entityUUID=?"), {fromUUID})) {
            row.setValue(kEntityUUID, intoUUID);
            store.save(row);
        }
    }
    // Everything that pointed at from now points at into or is gone, so this call ends by removing
    // from's own record.
    deleteCharacter(fromUUID, deleteGroupUUID);
}

}  // namespace kestrix
