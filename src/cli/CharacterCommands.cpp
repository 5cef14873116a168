/*
 * Implements the characters, character, actors and actor commands by driving the same controllers
 * the cast windows use, then printing the result as indented JSON. Each subcommand opens the
 * production named by FILE through the context, turns command-line text into character, episode
 * and actor UUIDs, and calls one controller method. When that method reports failure, the UI's
 * last message becomes a CommandFailed. Characters are found by number first and name second,
 * optionally narrowed to one episode or the series, and each successful change except delete
 * prints the affected character or group.
 */
#include "CharacterCommands.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "CliArguments.h"
#include "CliContext.h"
#include "ListTarget.h"
#include "app/Document.h"
#include "lists/characters/ActorsViewController.h"
#include "lists/characters/AddActorViewController.h"
#include "lists/characters/AddCharacterViewController.h"
#include "lists/characters/CharacterLinks.h"
#include "lists/characters/CharacterQueries.h"
#include "lists/characters/CharacterViewController.h"
#include "lists/characters/CharactersViewController.h"
#include "model/Production.h"

namespace kestrix::cli {

namespace {

// Settings key under which setEpisodeStart stores the starting character number; it is also the
// key of the JSON that command prints.
const QString kStartingEpisodeNumber = QStringLiteral("KXStartingEpisodeCharacterNumber");

void printJson(const QJsonDocument& document) {
    QTextStream(stdout) << document.toJson(QJsonDocument::Indented);
}

// Builds the JSON for one character. Type and actor are looked up by the UUIDs stored on the
// character; when either row is missing, that field is an empty string. numberLocked is true only
// when numberLockedFlag is exactly 1.
QJsonObject describeCharacter(Production& production, const Record& character) {
    const CharacterQueries queries(production);
    const std::optional<Record> type =
        production.get(QStringLiteral("tblCharacterType"), character.text(QStringLiteral("characterTypeUUID")));
    const std::optional<Record> actor =
        production.get(QStringLiteral("tblActor"), character.text(QStringLiteral("actorUUID")));
    return QJsonObject{
        {QStringLiteral("uuid"), character.uuid()},
        {QStringLiteral("number"), character.text(QStringLiteral("characterNumber"))},
        {QStringLiteral("name"), character.text(QStringLiteral("characterName"))},
        {QStringLiteral("type"), type ? type->text(QStringLiteral("title")) : QString()},
        {QStringLiteral("episode"), queries.episodeNumber(character)},
        {QStringLiteral("aka"),
         QJsonArray::fromStringList(CharacterLinks::aliases(character.text(QStringLiteral("aKA"))))},
        {QStringLiteral("gender"), character.text(QStringLiteral("gender"))},
        {QStringLiteral("actor"), actor ? ActorsViewController::fullName(*actor) : QString()},
        {QStringLiteral("numberLocked"), character.integer(QStringLiteral("numberLockedFlag")) == 1},
        {QStringLiteral("scenes"), QJsonArray::fromStringList(queries.sceneNumbers(character.uuid()))},
    };
}

// Prints nothing when the UUID does not name a tblCharacter row.
void printCharacter(Production& production, const QString& uuid) {
    if (const std::optional<Record> found = production.get(QStringLiteral("tblCharacter"), uuid))
        printJson(QJsonDocument(describeCharacter(production, *found)));
}

// "--episode N" is that episode, "series" (or none) the series.
QString episodeUUIDFor(Production& production, const QString& episode) {
    // An empty value or "series" in any case gives the empty UUID used for series characters.
    // Otherwise numbers are compared after trimming both sides, so " 2 " finds episode "2"; the
    // first match in episodes() order wins, and no match fails.
    if (episode.isEmpty() || episode.compare(QLatin1String("series"), Qt::CaseInsensitive) == 0) return {};
    for (const Record& found : production.episodes())
        if (found.text(QStringLiteral("episodeNumber")).trimmed() == episode.trimmed()) return found.uuid();
    fail(QStringLiteral("No episode is numbered '%1'.").arg(episode));
}

// A character by number or, failing that, by name; --episode narrows the
// search where names repeat between episodes.
QString characterUUIDFor(Production& production, const CliArguments& arguments, const QString& option) {
    // Runs two passes, by characterNumber and then by characterName, both trimmed and compared
    // ignoring case. A single match ends the search: with --character 3, a character numbered 3 is
    // taken even if another is named 3. Several matches in a pass fail rather than guess, and the
    // name pass is reached only when no number matched. With --episode series, the filter keeps
    // only characters whose episodeUUID is empty.
    const QString wanted = arguments.requiredOption(option).trimmed();
    const bool narrowed = arguments.has(QStringLiteral("episode"));
    const QString episodeUUID =
        narrowed ? episodeUUIDFor(production, arguments.option(QStringLiteral("episode"))) : QString();
    for (const QString& column : {QStringLiteral("characterNumber"), QStringLiteral("characterName")}) {
        QStringList found;
        for (const Record& candidate : CharacterQueries(production).allCharacters()) {
            if (narrowed && candidate.text(QStringLiteral("episodeUUID")) != episodeUUID) continue;
            if (candidate.text(column).trimmed().compare(wanted, Qt::CaseInsensitive) == 0) found << candidate.uuid();
        }
        if (found.size() == 1) return found.first();
        if (found.size() > 1)
            fail(QStringLiteral("Several characters answer to '%1'; add --episode N|series.").arg(wanted));
    }
    fail(QStringLiteral("No character is numbered or named '%1'.").arg(wanted));
}

// FILE is positional 1 because positional 0 holds the subcommand word. A missing --episode reaches
// episodeUUIDFor as empty text, so the character joins the series. --number falls back to the
// form's proposed number, and proposedNumber is called even when --number is given, because the
// fallback argument is evaluated first.
int addCharacter(CliContext& context, const CliArguments& arguments) {
    auto document = context.openDocument(arguments.positional(1, QStringLiteral("FILE")));
    Production& production = *document->currentProduction();
    const QString typeTitle = arguments.requiredOption(QStringLiteral("type"));
    const std::optional<Record> type = CharacterQueries(production).characterTypeWithTitle(typeTitle);
    if (!type) fail(QStringLiteral("No character type is titled '%1'.").arg(typeTitle));
    const QString episodeUUID = episodeUUIDFor(production, arguments.option(QStringLiteral("episode")));
    AddCharacterViewController form(production, context.ui(), type->uuid(), episodeUUID);
    const QString number = arguments.option(QStringLiteral("number"), form.proposedNumber());
    const std::optional<QString> uuid = form.save(number, arguments.requiredOption(QStringLiteral("name")));
    // An empty result means the form refused the save, and the reason is the UI's last message.
    if (!uuid) throw CommandFailed(context.ui().lastMessage());
    printCharacter(production, *uuid);
    return 0;
}

// Accepts 1, true or yes and 0, false or no, trimmed and in any case; anything else is a usage
// error.
bool flagValue(const QString& text) {
    const QString value = text.trimmed().toLower();
    if (value == QLatin1String("1") || value == QLatin1String("true") || value == QLatin1String("yes")) return true;
    if (value == QLatin1String("0") || value == QLatin1String("false") || value == QLatin1String("no")) return false;
    throw UsageError(QStringLiteral("--value must be 1 or 0."));
}

// Matches the text either as an actor UUID, compared after trimming and lowercasing the input, or
// as the actor's full name ignoring case. Only rows with DeletedFlag 0 are searched, and the first
// match in select order is returned.
QString actorUUIDFor(Production& production, const QString& wanted) {
    for (const Record& actor :
         production.store().select(QStringLiteral("tblActor"), QStringLiteral("DeletedFlag = 0"))) {
        if (actor.uuid() == wanted.trimmed().toLower() ||
            ActorsViewController::fullName(actor).compare(wanted.trimmed(), Qt::CaseInsensitive) == 0)
            return actor.uuid();
    }
    fail(QStringLiteral("No actor is named '%1'.").arg(wanted));
}

// The gender and field-name checks run before the file is opened. A bad numberLocked value is
// caught only by flagValue, after the character has been resolved and its window built.
int setCharacterField(CliContext& context, const CliArguments& arguments) {
    const QString field = arguments.requiredOption(QStringLiteral("field"));
    const QString value = arguments.option(QStringLiteral("value"));
    // has is checked separately because option returns an empty string for a missing --value. An
    // empty value that was actually given has a meaning: for actor, it removes the actor.
    if (!arguments.has(QStringLiteral("value"))) throw UsageError(QStringLiteral("--value is required."));
    // A gender value is one letter from U, M or F after trimming and upper-casing, so " m" passes
    // as M.
    const bool genderValue = value.trimmed().size() == 1 && QStringLiteral("UMF").contains(value.trimmed().toUpper());
    if (field == QLatin1String("gender") && !genderValue)
        throw UsageError(QStringLiteral("--value must be U, M or F."));
    // Unknown field names are rejected here; a gender field has already had its value checked
    // above.
    if (field != QLatin1String("gender") && field != QLatin1String("actor") && field != QLatin1String("numberLocked"))
        throw UsageError(QStringLiteral("--field must be gender, actor or numberLocked."));
    auto document = context.openDocument(arguments.positional(1, QStringLiteral("FILE")));
    Production& production = *document->currentProduction();
    const QString uuid = characterUUIDFor(production, arguments, QStringLiteral("character"));
    CharacterViewController window(production, context.ui(), context.app().notifications(), uuid);
    if (field == QLatin1String("gender")) {
        if (!window.genderChanged(value.trimmed().toUpper()))
            fail(QStringLiteral("Only a file owner can change the gender."));
    } else if (field == QLatin1String("numberLocked")) {
        window.setNumberLocked(flagValue(value));
    } else if (value.trimmed().isEmpty()) {
        if (!window.removeActor()) throw CommandFailed(context.ui().lastMessage());
    } else if (!window.selectActor(actorUUIDFor(production, value))) {
        fail(QStringLiteral("The actor could not be given the role."));
    }
    printCharacter(production, uuid);
    return 0;
}

// The number is parsed before the file is opened, but the negative check comes after, so -1 is
// reported only once the file has opened. The value is stored as text in the production's settings
// and printed back as a number.
int setEpisodeStart(CliContext& context, const CliArguments& arguments) {
    bool ok = false;
    const int value = arguments.requiredOption(QStringLiteral("value")).toInt(&ok);
    if (!ok) throw UsageError(QStringLiteral("--value must be a whole number."));
    auto document = context.openDocument(arguments.positional(1, QStringLiteral("FILE")));
    if (value < 0) fail(QStringLiteral("The starting number cannot be negative."));
    document->currentProduction()->setSettingValue(QString::number(value), kStartingEpisodeNumber);
    printJson(QJsonDocument(QJsonObject{{kStartingEpisodeNumber, value}}));
    return 0;
}

int mergeCharacter(CliContext& context, const CliArguments& arguments) {
    auto document = context.openDocument(arguments.positional(1, QStringLiteral("FILE")));
    Production& production = *document->currentProduction();
    // When --episode is given, both the source and the target are resolved within that episode.
    const QString from = characterUUIDFor(production, arguments, QStringLiteral("from"));
    const QString into = characterUUIDFor(production, arguments, QStringLiteral("into"));
    CharacterViewController window(production, context.ui(), context.app().notifications(), from);
    // The window is opened on the source character and merges it into the target, so the target is
    // what gets printed.
    if (!window.mergeCharacters(into)) throw CommandFailed(context.ui().lastMessage());
    printCharacter(production, into);
    return 0;
}

int moveCharacter(CliContext& context, const CliArguments& arguments) {
    bool ok = false;
    const int position = arguments.requiredOption(QStringLiteral("to")).toInt(&ok);
    // --to is a 1-based position; its upper bound is checked later against the character's group.
    if (!ok || position < 1) throw UsageError(QStringLiteral("--to must be a position from 1."));
    auto document = context.openDocument(arguments.positional(1, QStringLiteral("FILE")));
    Production& production = *document->currentProduction();
    const QString uuid = characterUUIDFor(production, arguments, QStringLiteral("character"));
    const Record moved = *production.get(QStringLiteral("tblCharacter"), uuid);
    // The group is the characters sharing the moved character's type and episode. With five of
    // them, --to 5 is accepted and --to 6 is a usage error.
    const int rows =
        int(CharacterQueries(production)
                .characters(moved.text(QStringLiteral("characterTypeUUID")), moved.text(QStringLiteral("episodeUUID")))
                .size());
    if (position > rows) throw UsageError(QStringLiteral("--to must be a position from 1 to %1.").arg(rows));
    CharactersViewController list(production, context.ui(), context.app().notifications());
    if (!list.moveCharacter(uuid, position)) throw CommandFailed(context.ui().lastMessage());
    // Prints the whole group again, in the order characters() returns it after the move.
    QJsonArray numbered;
    for (const Record& character :
         CharacterQueries(production)
             .characters(moved.text(QStringLiteral("characterTypeUUID")), moved.text(QStringLiteral("episodeUUID"))))
        numbered.append(describeCharacter(production, character));
    printJson(QJsonDocument(numbered));
    return 0;
}

int deleteCharacter(CliContext& context, const CliArguments& arguments) {
    auto document = context.openDocument(arguments.positional(1, QStringLiteral("FILE")));
    Production& production = *document->currentProduction();
    const QString uuid = characterUUIDFor(production, arguments, QStringLiteral("character"));
    CharactersViewController list(production, context.ui(), context.app().notifications());
    // Nothing is printed on success; the exit code alone reports it.
    if (!list.deleteCharacter(uuid)) throw CommandFailed(context.ui().lastMessage());
    return 0;
}

// type is background for actorType 2 and cast for any other value. Roles are added only when a
// production is given, and list the names of that production's non-deleted characters that point
// at this actor; without a production, the key is absent.
QJsonObject describeActor(Production* production, const Record& actor) {
    QJsonObject json{
        {QStringLiteral("uuid"), actor.uuid()},
        {QStringLiteral("firstName"), actor.text(QStringLiteral("firstName"))},
        {QStringLiteral("lastName"), actor.text(QStringLiteral("lastName"))},
        {QStringLiteral("type"),
         actor.integer(QStringLiteral("actorType")) == 2 ? QStringLiteral("background") : QStringLiteral("cast")},
    };
    if (production) {
        QStringList roles;
        for (const Record& role : production->store().select(
                 QStringLiteral("tblCharacter"), QStringLiteral("actorUUID=? AND DeletedFlag = 0"), {actor.uuid()}))
            roles << role.text(QStringLiteral("characterName"));
        json.insert(QStringLiteral("roles"), QJsonArray::fromStringList(roles));
    }
    return json;
}

}  // namespace

int characters(CliContext& context, const CliArguments& arguments) {
    // Opens the file with read access only. refreshView runs after setSearchText so that groups()
    // reflects the search. --episode then keeps only the groups whose episodeUUID matches, with
    // the series being the empty UUID.
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")), Document::Access::Read);
    Production& production = *document->currentProduction();
    const bool narrowed = arguments.has(QStringLiteral("episode"));
    const QString episodeUUID =
        narrowed ? episodeUUIDFor(production, arguments.option(QStringLiteral("episode"))) : QString();
    CharactersViewController list(production, context.ui(), context.app().notifications());
    list.setSearchText(arguments.option(QStringLiteral("search")));
    list.refreshView();
    QJsonArray rows;
    for (const CharacterGroup& group : list.groups()) {
        if (narrowed && group.episodeUUID != episodeUUID) continue;
        for (const CharacterGroup::TypeRows& type : group.types)
            for (const Record& character : type.characters) rows.append(describeCharacter(production, character));
    }
    printJson(QJsonDocument(rows));
    return 0;
}

// Dispatches on positional 0, and each handler then reads FILE from positional 1. Names are
// matched exactly and case-sensitively, and an unknown word is a usage error.
int character(CliContext& context, const CliArguments& arguments) {
    const QString subcommand =
        arguments.positional(0, QStringLiteral("character command (add, set, episode-start, merge, move or delete)"));
    using Action = int (*)(CliContext&, const CliArguments&);
    const std::pair<const char*, Action> actions[] = {
        {"add", addCharacter},     {"set", setCharacterField}, {"episode-start", setEpisodeStart},
        {"merge", mergeCharacter}, {"move", moveCharacter},    {"delete", deleteCharacter}};
    for (const auto& [name, action] : actions)
        if (subcommand == QLatin1String(name)) return action(context, arguments);
    throw UsageError(QStringLiteral("Unknown character command '%1'.").arg(subcommand));
}

int actors(CliContext& context, const CliArguments& arguments) {
    // ListTarget works from positional 0 and supplies the production, which describeActor treats
    // as possibly null.
    ListTarget target(context, arguments, 0, Document::Access::Read);
    ActorsViewController list(target.production(), target.master(), target.accountUUID(), context.ui(),
                              target.managingMaster());
    list.refreshView();
    QJsonArray rows;
    for (const Record& actor : list.actors()) rows.append(describeActor(target.production(), actor));
    printJson(QJsonDocument(rows));
    return 0;
}

int actor(CliContext& context, const CliArguments& arguments) {
    const QString subcommand = arguments.positional(0, QStringLiteral("actor command (add)"));
    if (subcommand != QLatin1String("add"))
        throw UsageError(QStringLiteral("Unknown actor command '%1'.").arg(subcommand));
    // Positional 1 is used because positional 0 is the word add.
    ListTarget target(context, arguments, 1, Document::Access::Edit);
    ActorFields fields;
    fields.firstName = arguments.option(QStringLiteral("first"));
    fields.lastName = arguments.option(QStringLiteral("last"));
    // --background stores actorType 2; otherwise 1, which describeActor reports as cast.
    fields.actorType = arguments.has(QStringLiteral("background")) ? 2 : 1;
    AddActorViewController form(target.production(), target.master(), target.accountUUID(), context.ui(),
                                target.managingMaster());
    const std::optional<QString> uuid = form.save(fields);
    if (!uuid) throw CommandFailed(context.ui().lastMessage());
    // A fresh controller is refreshed and searched for the new UUID; if the saved actor is not
    // among its actors, nothing is printed.
    ActorsViewController list(target.production(), target.master(), target.accountUUID(), context.ui(),
                              target.managingMaster());
    list.refreshView();
    for (const Record& added : list.actors())
        if (added.uuid() == *uuid) printJson(QJsonDocument(describeActor(target.production(), added)));
    return 0;
}

}  // namespace kestrix::cli
