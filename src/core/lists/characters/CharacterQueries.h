#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "model/Record.h"

namespace kestrix {

class Production;

// The production's characters, their types and their scenes, as the
// character windows read them. An episode UUID of "" is the series (or every
// character of a single production).
class CharacterQueries {
public:
    explicit CharacterQueries(Production& production) : production_(production) {}

    bool episodic() const;
    QList<Record> characterTypes() const;
    std::optional<Record> characterTypeWithTitle(const QString& title) const;
    QList<Record> episodes() const;
    std::optional<Record> character(const QString& uuid) const;
    QList<Record> allCharacters() const;
    // The characters of a type in one group, in list order.
    QList<Record> characters(const QString& characterTypeUUID, const QString& episodeUUID) const;
    QList<Record> charactersOfEpisode(const QString& episodeUUID) const;

    int maxCharacterNumber() const;
    // Over the type's characters; with an episode, only that episode's.
    int maxCharacterNumberForCharacterType(const QString& characterTypeUUID,
                                           const std::optional<QString>& episodeUUID = std::nullopt) const;
    std::optional<Record> characterForNumber(const QString& number, const QString& episodeUUID) const;
    std::optional<Record> characterForName(const QString& name, const QString& episodeUUID) const;

    QStringList sceneNumbers(const QString& characterUUID) const;
    static void sortForList(QList<Record>& characters);
    // "" for a series character, otherwise the episode's number.
    QString episodeNumber(const Record& character) const;

private:
    std::optional<Record> firstWhere(const QString& column, const QString& value, const QString& episodeUUID) const;

    Production& production_;
};

}  // namespace kestrix
