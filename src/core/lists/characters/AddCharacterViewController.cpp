/*
 * Proposes a number for a new character of one character type, checks the form and inserts the
 * character. The behaviour splits on productionType(). Type 2 is the only type that uses
 * episodeUUID_: its numbers are counted per episode, and its duplicates are looked for among
 * characters with no episode and those of the form's episode. Any other type checks duplicates
 * against all characters.
 */
#include "lists/characters/AddCharacterViewController.h"

#include "lists/characters/CharacterNumber.h"
#include "lists/characters/CharacterQueries.h"
#include "model/Production.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

const QString kStartingEpisodeNumber = QStringLiteral("KXStartingEpisodeCharacterNumber");

}  // namespace

AddCharacterViewController::AddCharacterViewController(Production& production, UserInterface& ui,
                                                       QString characterTypeUUID, QString episodeUUID)
    : production_(production),
      ui_(ui),
      characterTypeUUID_(std::move(characterTypeUUID)),
      episodeUUID_(std::move(episodeUUID)) {}

QString AddCharacterViewController::windowTitle() const {
    const std::optional<Record> type = production_.get(QStringLiteral("tblCharacterType"), characterTypeUUID_);
    return QStringLiteral("Add Character of Type: %1").arg(type ? type->text(QStringLiteral("title")) : QString());
}

QString AddCharacterViewController::formEpisodeUUID() const {
    // Only production type 2 keeps the form's episode; the other types store an empty episode
    // UUID.
    return production_.productionType() == 2 ? episodeUUID_ : QString();
}

QString AddCharacterViewController::proposedNumber() const {
    const std::optional<Record> type = production_.get(QStringLiteral("tblCharacterType"), characterTypeUUID_);
    // A character type that is missing proposes nothing, so the number field stays empty.
    if (!type) return {};
    // A first number of 0 (the import's type, older files) counts as 1.
    const int firstNumber = std::max<int>(1, int(type->integer(QStringLiteral("firstNumber"))));
    const CharacterQueries queries(production_);
    int highest = 0;
    // Example: firstNumber 100 with no characters of the type gives highest 99 and proposes 100
    // with the suffix, while an existing maximum of 7 proposes 8. For any production type other
    // than 1 or 2, highest stays 0 and 1 is proposed whatever firstNumber is.
    switch (production_.productionType()) {
        case 1:
            highest = queries.maxCharacterNumberForCharacterType(characterTypeUUID_);
            if (highest == 0) highest = firstNumber - 1;
            break;
        case 2:
            if (episodeUUID_.isEmpty()) {
                highest = queries.maxCharacterNumberForCharacterType(characterTypeUUID_);
                if (highest == 0) highest = firstNumber - 1;
            } else {
                highest = queries.maxCharacterNumberForCharacterType(characterTypeUUID_, episodeUUID_);
                // An episode's first character is offset by the starting-number setting. For
                // example, firstNumber 1 and a setting of 500 give highest 500 and propose 501.
                if (highest == 0)
                    highest = firstNumber - 1 + production_.settingValueForKey(kStartingEpisodeNumber).toInt();
            }
            break;
        default:
            break;
    }
    return CharacterNumber::format(highest + 1, type->text(QStringLiteral("suffix")));
}

bool AddCharacterViewController::refuse(const QString& message) {
    ui_.popover(QStringLiteral("Save Character"), message, {QStringLiteral("Ok")});
    return false;
}

bool AddCharacterViewController::numberIsTaken(const QString& number) const {
    const CharacterQueries queries(production_);
    if (production_.productionType() != 2) {
        // The stored number is trimmed and compared without case. `number` comes already trimmed
        // from save.
        for (const Record& found : queries.allCharacters())
            if (found.text(QStringLiteral("characterNumber")).trimmed().compare(number, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
    // When episodeUUID_ is empty, both lookups ask for the same characters with no episode.
    return queries.characterForNumber(number, QString()) || queries.characterForNumber(number, episodeUUID_);
}

bool AddCharacterViewController::nameIsTaken(const QString& name) const {
    const CharacterQueries queries(production_);
    if (production_.productionType() != 2) {
        for (const Record& found : queries.allCharacters())
            if (found.text(QStringLiteral("characterName")).trimmed().compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
    return queries.characterForName(name, QString()) || queries.characterForName(name, episodeUUID_);
}

std::optional<QString> AddCharacterViewController::save(const QString& numberText, const QString& nameText) {
    const QString number = numberText.trimmed();
    const QString name = nameText.trimmed();
    // Each refusal shows its popover and then returns nullopt. The checks run in order, so only
    // the first failure is reported.
    if (number.isEmpty()) return refuse(QStringLiteral("You must enter a character number.")), std::nullopt;
    if (name.isEmpty()) return refuse(QStringLiteral("You must enter a character name.")), std::nullopt;
    if (numberIsTaken(number)) return refuse(QStringLiteral("Another character has this number.")), std::nullopt;
    if (nameIsTaken(name)) return refuse(QStringLiteral("Another character has this name.")), std::nullopt;
    Record character = production_.newRecord(QStringLiteral("tblCharacter"));
    character.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
    character.setValue(QStringLiteral("characterNumber"), number);
    character.setValue(QStringLiteral("characterName"), name);
    character.setValue(QStringLiteral("episodeUUID"), formEpisodeUUID());
    character.setValue(QStringLiteral("characterTypeUUID"), characterTypeUUID_);
    // The record is stored through the production rather than its store, unlike the actor imports.
    production_.insert(character);
    return character.uuid();
}

}  // namespace kestrix
