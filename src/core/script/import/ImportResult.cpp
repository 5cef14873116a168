/*
 * Derives the report lists from the stored fields. New characters are those of allCharacters whose
 * UUID is not in a set built from startedWithCharacters, which keeps their order.
 */
#include "script/import/ImportResult.h"

#include <QSet>

namespace kestrix {

QList<Record> ImportResult::newCharacters() const {
    QSet<QString> before;
    for (const Record& character : startedWithCharacters) before.insert(character.uuid());
    QList<Record> added;
    for (const Record& character : allCharacters)
        if (!before.contains(character.uuid())) added << character;
    return added;
}

QStringList ImportResult::newCharacterNames() const {
    QStringList names;
    for (const Record& character : newCharacters()) names << character.text(QStringLiteral("characterName"));
    return names;
}

// Numbers come in the order of scenesNotInScript, untrimmed as stored.
QStringList ImportResult::sceneNumbersNotInScript() const {
    QStringList numbers;
    for (const Record& scene : scenesNotInScript) numbers << scene.text(QStringLiteral("sceneNumber"));
    return numbers;
}

}  // namespace kestrix
