/*
 * Backs the characters list. refreshView rebuilds groups_: a series group, plus one group per
 * episode for an episodic production, each holding every character type with its characters that
 * match the search. Adding, deleting and reordering change the store and then call refreshView;
 * deleting and reordering run inside a transaction and post the characters-changed notification.
 * Reordering goes from dropCharacter to moveCharacter to renumberFrom: the drop becomes a 1-based
 * position, the user confirms, and the moved row and those below it get new numbers.
 */
#include "lists/characters/CharactersViewController.h"

#include <QSet>

#include "lists/characters/CharacterLinks.h"
#include "lists/characters/CharacterNumber.h"
#include "lists/characters/CharacterQueries.h"
#include "model/Production.h"
#include "model/RecordStore.h"
#include "model/SqliteDatabase.h"
#include "ui/NotificationCenter.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

const QString kNumber = QStringLiteral("characterNumber");
const QString kLocked = QStringLiteral("numberLockedFlag");
const QString kCharactersChanged = QStringLiteral("KXCharactersChangedNotification");

}  // namespace

CharactersViewController::CharactersViewController(Production& production, UserInterface& ui,
                                                   NotificationCenter& notifications)
    : production_(production), ui_(ui), notifications_(notifications) {}

QString CharactersViewController::windowTitle() const {
    return QStringLiteral("%1 - Characters").arg(production_.title());
}

bool CharactersViewController::matchesSearch(const Record& character) const {
    // Prefix match on the name, ignoring case; an empty or blank search keeps every character.
    const QString search = searchText_.trimmed().toUpper();
    return search.isEmpty() || character.text(QStringLiteral("characterName")).toUpper().startsWith(search);
}

void CharactersViewController::refreshView() {
    const CharacterQueries queries(production_);
    QList<CharacterGroup> groups;
    // The series group comes first, with an episode UUID of "". A single production gets only this
    // group, untitled.
    groups.append({queries.episodic() ? QStringLiteral("Series Characters") : QString(), QString(), {}});
    if (queries.episodic()) {
        for (const Record& episode : queries.episodes())
            groups.append({QStringLiteral("Episode Characters: %1").arg(episode.text(QStringLiteral("episodeNumber"))),
                           episode.uuid(),
                           {}});
    }
    const QList<Record> types = queries.characterTypes();
    for (CharacterGroup& group : groups) {
        // Every type is added even when none of its characters match, so each group lists the same
        // types in sortOrder, title order.
        for (const Record& type : types) {
            CharacterGroup::TypeRows rows{type, {}};
            for (const Record& character : queries.characters(type.uuid(), group.episodeUUID))
                if (matchesSearch(character)) rows.characters << character;
            group.types << rows;
        }
    }
    // The list is replaced whole, so groups for episodes or types that are gone don't linger.
    groups_ = groups;
}

QString CharactersViewController::addCharacter() {
    const CharacterQueries queries(production_);
    const QList<Record> types = queries.characterTypes();
    Record character = production_.newRecord(QStringLiteral("tblCharacter"));
    character.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
    // One past the highest digits over all characters, with no suffix: a highest of "105A" gives
    // "106".
    character.setValue(kNumber, QString::number(queries.maxCharacterNumber() + 1));
    // Uses the first type by sortOrder and title; with no types, the column is left unset.
    if (!types.isEmpty()) character.setValue(QStringLiteral("characterTypeUUID"), types.first().uuid());
    production_.insert(character);
    refreshView();
    return character.uuid();
}

bool CharactersViewController::deleteCharacter(const QString& characterUUID) {
    if (!production_.get(QStringLiteral("tblCharacter"), characterUUID)) return false;
    const int answer =
        ui_.alert(QStringLiteral("Delete Character"), QStringLiteral("Are you sure you want to delete this character?"),
                  {QStringLiteral("No"), QStringLiteral("Yes")});
    // Only the second button, Yes, deletes.
    if (answer != 2) return false;
    Transaction transaction(production_.database());
    // Every record removed for this character shares one new delete group UUID.
    CharacterLinks(production_).deleteCharacter(characterUUID, RecordStore::newUuid());
    transaction.commit();
    notifications_.post(kCharactersChanged, characterUUID);
    refreshView();
    return true;
}

bool CharactersViewController::canDrop(const Record& dragged, const Record& target) {
    // Allowed only within one list block: the same episode group and the same type.
    return dragged.text(QStringLiteral("episodeUUID")) == target.text(QStringLiteral("episodeUUID")) &&
           dragged.text(QStringLiteral("characterTypeUUID")) == target.text(QStringLiteral("characterTypeUUID"));
}

bool CharactersViewController::dropCharacter(const QString& draggedUUID, const QString& targetUUID, bool after) {
    const CharacterQueries queries(production_);
    const std::optional<Record> dragged = queries.character(draggedUUID);
    const std::optional<Record> target = queries.character(targetUUID);
    if (!dragged || !target || draggedUUID == targetUUID || !canDrop(*dragged, *target)) return false;
    const QList<Record> rows = queries.characters(dragged->text(QStringLiteral("characterTypeUUID")),
                                                  dragged->text(QStringLiteral("episodeUUID")));
    int from = -1;
    int onto = -1;
    for (int row = 0; row < rows.size(); ++row) {
        if (rows[row].uuid() == draggedUUID) from = row;
        if (rows[row].uuid() == targetUUID) onto = row;
    }
    if (from < 0 || onto < 0) return false;
    // The index the row ends at once it is out of its old place.
    int index = after ? onto + 1 : onto;
    // With A,B,C,D, dragging A after C gives 3, then 2 because A leaves from above, so the result
    // is B,C,A,D. Dragging B after A gives 1, its own place, so nothing moves.
    if (from < index) --index;
    if (index == from) return false;
    // moveCharacter takes a 1-based position.
    return moveCharacter(draggedUUID, index + 1);
}

bool CharactersViewController::moveCharacter(const QString& characterUUID, int position) {
    const CharacterQueries queries(production_);
    const std::optional<Record> character = queries.character(characterUUID);
    if (!character) return false;
    const std::optional<Record> type =
        production_.get(QStringLiteral("tblCharacterType"), character->text(QStringLiteral("characterTypeUUID")));
    QList<Record> rows = queries.characters(character->text(QStringLiteral("characterTypeUUID")),
                                            character->text(QStringLiteral("episodeUUID")));
    int from = -1;
    for (int row = 0; row < rows.size(); ++row)
        if (rows[row].uuid() == characterUUID) from = row;
    // The 1-based position must lie within the group's rows. A type record must exist, since it
    // supplies the suffix and the first number.
    if (!type || from < 0 || position < 1 || position > rows.size()) return false;
    const int answer =
        ui_.alert(QStringLiteral("Reorder and Renumber"),
                  QStringLiteral("This process will renumber one or more characters. Do you wish to proceed?"),
                  {QStringLiteral("Yes"), QStringLiteral("No")});
    // The buttons here are Yes then No, so 1 means Yes.
    if (answer != 1) return false;
    rows.move(from, position - 1);
    Transaction transaction(production_.database());
    // Rows above both the old and the new place keep their numbers. Moving D of A,B,C,D to
    // position 2 gives A,D,B,C, and renumbering starts at index 1.
    renumberFrom(rows, std::min(from, position - 1), *type);
    transaction.commit();
    notifications_.post(kCharactersChanged, characterUUID);
    refreshView();
    return true;
}

int CharactersViewController::numberBefore(const QList<Record>& rows, int start, const Record& type) const {
    // Continues from the row above, using its digits only, even when that row is locked.
    if (start > 0) return CharacterNumber::parse(rows[start - 1].text(kNumber)).digits;
    // For the top row, the start is the type's firstNumber (at least 1) minus one, plus the
    // starting-episode setting for an episode group. With firstNumber 100 in the series this gives
    // 99, so the first row gets 100; with a setting of 500 in an episode it gives 599.
    const int firstNumber = std::max<int>(1, int(type.integer(QStringLiteral("firstNumber"))));
    const bool episodeRow = !rows.isEmpty() && !rows.first().text(QStringLiteral("episodeUUID")).isEmpty();
    const int episodeStart =
        episodeRow ? production_.settingValueForKey(QStringLiteral("KXStartingEpisodeCharacterNumber")).toInt() : 0;
    return firstNumber - 1 + episodeStart;
}

// Renumbers rows[start..] in their new order, continuing from the row above
// with the type's suffix. Locked numbers stay; no number of the group is
// given twice.
void CharactersViewController::renumberFrom(QList<Record>& rows, int start, const Record& type) {
    const QString suffix = type.text(QStringLiteral("suffix"));
    QSet<QString> taken;
    QSet<QString> renumbered;
    // Locked rows and rows above start are kept out of this set, so their numbers stay reserved
    // below.
    for (int row = start; row < rows.size(); ++row)
        if (rows[row].integer(kLocked) != 1) renumbered.insert(rows[row].uuid());
    const QString episodeUUID = rows.isEmpty() ? QString() : rows.first().text(QStringLiteral("episodeUUID"));
    // Reserved numbers come from every character of the same episode group, of any type, compared
    // trimmed and upper-cased. The rows being renumbered are left out, or they would block their
    // own numbers.
    for (const Record& other : CharacterQueries(production_).charactersOfEpisode(episodeUUID))
        if (!renumbered.contains(other.uuid())) taken.insert(other.text(kNumber).trimmed().toUpper());
    int next = numberBefore(rows, start, type);
    for (int row = start; row < rows.size(); ++row) {
        Record& character = rows[row];
        // A locked row keeps its number and doesn't advance the count.
        if (character.integer(kLocked) == 1) continue;
        QString number;
        // Skips reserved numbers: continuing from 3 with suffix "A" while a locked row holds "5A"
        // gives 4A, then 6A.
        do {
            number = CharacterNumber::format(++next, suffix);
        } while (taken.contains(number.toUpper()));
        // Reserved at once, so no later row of this run gets the same number.
        taken.insert(number.toUpper());
        character.setValue(kNumber, number);
        // Each row is saved as it is numbered, inside the caller's transaction.
        production_.save(character);
    }
}

}  // namespace kestrix
