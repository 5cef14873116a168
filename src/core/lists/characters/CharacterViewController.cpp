/*
 * Backs the window of a single character. Each action rereads the character record by UUID,
 * changes one field and saves it through the production; some actions also post a change
 * notification. Confirmations go through UserInterface alerts, and the code reads the answer as
 * the 1-based position of the pressed button, so 2 is YES for the NO/YES pairs used here. The
 * element list is read with one SQL join. Merging checks the target against mergeTargets, asks
 * twice, then runs CharacterLinks::mergeCharacter inside one transaction.
 */
#include "lists/characters/CharacterViewController.h"

#include "lists/characters/CharacterLinks.h"
#include "lists/characters/CharacterQueries.h"
#include "model/Production.h"
#include "model/RecordStore.h"
#include "model/SqliteDatabase.h"
#include "model/SqliteStatement.h"
#include "ui/NotificationCenter.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

const QString kCharacters = QStringLiteral("tblCharacter");
const QString kName = QStringLiteral("characterName");
const QString kMerge = QStringLiteral("Merge Character");

}  // namespace

CharacterViewController::CharacterViewController(Production& production, UserInterface& ui,
                                                 NotificationCenter& notifications, QString characterUUID)
    : production_(production), ui_(ui), notifications_(notifications), characterUUID_(std::move(characterUUID)) {}

std::optional<Record> CharacterViewController::character() const {
    return production_.get(kCharacters, characterUUID_);
}

QString CharacterViewController::windowTitle(const QString& openedFrom) const {
    const std::optional<Record> found = character();
    // If the record is gone, the name part of the title is simply empty.
    const QString name = found ? found->text(kName) : QString();
    if (openedFrom.isEmpty()) return QStringLiteral("%1 - Character - %2").arg(production_.title(), name);
    return QStringLiteral("%1 - Character - %2 From %3").arg(production_.title(), name, openedFrom);
}

bool CharacterViewController::genderChanged(const QString& gender) {
    std::optional<Record> found = character();
    // A missing character, or a user who isn't the file owner, leaves the record untouched.
    if (!found || !production_.currentUserIsFileOwner()) return false;
    // Any other code, lower-case "m" included, is refused without saving.
    if (gender != QLatin1String("U") && gender != QLatin1String("M") && gender != QLatin1String("F")) return false;
    found->setValue(QStringLiteral("gender"), gender);
    production_.save(*found);
    notifications_.post(QStringLiteral("KXCharacterChangedNotification"), characterUUID_);
    return true;
}

bool CharacterViewController::selectActor(const QString& actorUUID) {
    std::optional<Record> found = character();
    const std::optional<Record> actor = production_.get(QStringLiteral("tblActor"), actorUUID);
    // A missing or deleted actor is refused. Unlike the gender change, nothing is posted after the
    // save.
    if (!found || !actor || actor->integer(QStringLiteral("DeletedFlag")) != 0) return false;
    found->setValue(QStringLiteral("actorUUID"), actorUUID);
    production_.save(*found);
    return true;
}

bool CharacterViewController::removeActor() {
    std::optional<Record> found = character();
    // With no actor set there is nothing to remove, so no alert appears.
    if (!found || found->text(QStringLiteral("actorUUID")).isEmpty()) return false;
    const int answer = ui_.alert(QStringLiteral("Remove Actor"),
                                 QStringLiteral("Are you sure you want to remove the actor from this role?"),
                                 {QStringLiteral("NO"), QStringLiteral("YES")});
    // Any answer but the second button, YES, keeps the actor.
    if (answer != 2) return false;
    found->setValue(QStringLiteral("actorUUID"), QString());
    production_.save(*found);
    return true;
}

bool CharacterViewController::setNumberLocked(bool locked) {
    std::optional<Record> found = character();
    if (!found) return false;
    // Stored as 1 or 0; renumbering skips characters whose flag is 1.
    found->setValue(QStringLiteral("numberLockedFlag"), locked ? 1 : 0);
    production_.save(*found);
    return true;
}

QList<CharacterViewController::Element> CharacterViewController::elements() const {
    QList<Element> found;
    // The LEFT JOIN keeps an element whose department is missing or deleted, with "" as its
    // department. SQLite sorts those NULL sortOrders first, then titles ignoring case.
    SqliteStatement& query = production_.database().statement(
        QStringLiteral("SELECT l.characterElementDepartmentUUID, e.title, IFNULL(d.title, '') "
                       "FROM tblCharacterElementDepartment l JOIN tblElement e ON e.elementUUID = l.elementUUID "
                       "LEFT JOIN tblDepartment d ON d.departmentUUID = l.departmentUUID AND d.DeletedFlag = 0 "
                       "WHERE l.characterUUID = ? AND l.DeletedFlag = 0 AND e.DeletedFlag = 0 "
                       "ORDER BY d.sortOrder, e.title COLLATE NOCASE"));
    query.bindAll({characterUUID_});
    while (query.step()) found << Element{query.text(0), query.text(1), query.text(2)};
    // The statement comes by reference from the database, so it is reset to be ready for the next
    // call.
    query.reset();
    return found;
}

bool CharacterViewController::deleteCharacterElement(const QString& linkUUID) {
    const std::optional<Record> link = production_.get(QStringLiteral("tblCharacterElementDepartment"), linkUUID);
    // Only a live link of this character may be deleted, so a UUID from another character's list
    // is refused.
    if (!link || link->text(QStringLiteral("characterUUID")) != characterUUID_ ||
        link->integer(QStringLiteral("DeletedFlag")) != 0)
        return false;
    const int answer = ui_.alert(QStringLiteral("Delete Character Element"),
                                 QStringLiteral("Are you sure you want to delete this character element?"),
                                 {QStringLiteral("NO"), QStringLiteral("YES")});
    if (answer != 2) return false;
    // Only the link record is deleted, with an empty delete group; the element itself stays.
    production_.deleteRecord(*link, {});
    notifications_.post(QStringLiteral("KXCharacterChangedNotification"), characterUUID_);
    return true;
}

QList<Record> CharacterViewController::mergeTargets() const {
    const std::optional<Record> found = character();
    if (!found) return {};
    const CharacterQueries queries(production_);
    // Series characters always qualify. A series character gets only these; an episode character
    // also gets those of its own episode. charactersOfEpisode already leaves deleted characters
    // out.
    QList<Record> targets = queries.charactersOfEpisode(QString());
    const QString episodeUUID = found->text(QStringLiteral("episodeUUID"));
    if (!episodeUUID.isEmpty()) targets << queries.charactersOfEpisode(episodeUUID);
    targets.removeIf([&](const Record& target) { return target.uuid() == characterUUID_; });
    return targets;
}

bool CharacterViewController::refuseMerge(const QString& message) {
    ui_.alert(kMerge, message, {QStringLiteral("OK")});
    return false;
}

bool CharacterViewController::mergeCharacters(const QString& targetUUID) {
    const std::optional<Record> found = character();
    if (!found) return false;
    // Merging a character into itself would delete it with all its scenes.
    if (targetUUID == characterUUID_) return refuseMerge(QStringLiteral("A character cannot be merged into itself."));
    const QList<Record> targets = mergeTargets();
    // A target from another episode, a deleted character or an unknown UUID isn't in the list, so
    // it is refused with a message.
    const auto target = std::find_if(targets.begin(), targets.end(),
                                     [&](const Record& candidate) { return candidate.uuid() == targetUUID; });
    if (target == targets.end())
        return refuseMerge(
            QStringLiteral("A character can only be merged into a series character or one of its own episode."));
    const QStringList buttons{QStringLiteral("NO"), QStringLiteral("YES")};
    // There are two confirmations, and a NO to either ends the merge with nothing changed.
    if (ui_.alert(
            kMerge,
            QStringLiteral("Are you sure you want to merge this character with another character?\n\nThis process "
                           "will replace this character in all the scenes and strips they are currently in with "
                           "the selected character and use this character's name as an alias for the selected "
                           "character."),
            buttons) != 2)
        return false;
    if (ui_.alert(
            kMerge,
            QStringLiteral("Are you sure you want to merge %1 with %2?").arg(found->text(kName), target->text(kName)),
            buttons) != 2)
        return false;
    Transaction transaction(production_.database());
    // One fresh delete group UUID is shared by every record the merge removes.
    CharacterLinks(production_).mergeCharacter(characterUUID_, targetUUID, RecordStore::newUuid());
    transaction.commit();
    // Posted after the commit, with the target's UUID, since this character no longer exists.
    notifications_.post(QStringLiteral("KXCharactersChangedNotification"), targetUUID);
    return true;
}

}  // namespace kestrix
