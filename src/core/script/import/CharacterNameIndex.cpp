/*
 * Keeps two hashes keyed by trimmed, case-folded text, one for names and one for aliases. add
 * never replaces a key already taken, and find checks names before aliases.
 */
#include "script/import/CharacterNameIndex.h"

#include <QStringList>

namespace kestrix {

QString CharacterNameIndex::key(const QString& name) {
    return name.trimmed().toCaseFolded();
}

void CharacterNameIndex::add(const Record& character) {
    const QString name = key(character.text(QStringLiteral("characterName")));
    if (!byName_.contains(name)) byName_.insert(name, character);
    // Each comma-separated piece of aKA becomes its own alias key.
    for (const QString& alias : character.text(QStringLiteral("aKA")).split(QLatin1Char(','))) {
        const QString aliasKey = key(alias);
        if (!byAlias_.contains(aliasKey)) byAlias_.insert(aliasKey, character);
    }
}

std::optional<Record> CharacterNameIndex::find(const QString& name) const {
    const QString wanted = key(name);
    if (const auto found = byName_.constFind(wanted); found != byName_.cend()) return *found;
    if (const auto found = byAlias_.constFind(wanted); found != byAlias_.cend()) return *found;
    return std::nullopt;
}

}  // namespace kestrix
