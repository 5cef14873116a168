/*
 * Reads characters, character types, episodes and scene appearances from the production's record
 * store for the character windows. Character lists leave out deleted rows and come back in list
 * order through sortForList, which uses CharacterNumber's ordering and then the name. The
 * max-number queries feed the numbering of new characters. The number and name lookups match
 * trimmed text, ignoring case, within one episode group.
 */
#include "lists/characters/CharacterQueries.h"

#include <algorithm>

#include "lists/characters/CharacterNumber.h"
#include "model/Production.h"

namespace kestrix {

namespace {

const QString kCharacters = QStringLiteral("tblCharacter");
const QString kNumber = QStringLiteral("characterNumber");
const QString kName = QStringLiteral("characterName");
const QString kType = QStringLiteral("characterTypeUUID");
const QString kEpisode = QStringLiteral("episodeUUID");

}  // namespace

bool CharacterQueries::episodic() const {
    return production_.productionType() == 2;
}

QList<Record> CharacterQueries::characterTypes() const {
    return production_.store().select(QStringLiteral("tblCharacterType"), QStringLiteral("DeletedFlag = 0"), {},
                                      QStringLiteral("sortOrder, title"));
}

// Only the argument is trimmed; the stored title is compared as it is. The first type in
// sortOrder, title order wins.
std::optional<Record> CharacterQueries::characterTypeWithTitle(const QString& title) const {
    for (const Record& type : characterTypes())
        if (type.text(QStringLiteral("title")).compare(title.trimmed(), Qt::CaseInsensitive) == 0) return type;
    return std::nullopt;
}

QList<Record> CharacterQueries::episodes() const {
    return production_.episodes();
}

std::optional<Record> CharacterQueries::character(const QString& uuid) const {
    return production_.get(kCharacters, uuid);
}

QList<Record> CharacterQueries::allCharacters() const {
    // Covers every type and every episode, the series included.
    QList<Record> found = production_.store().select(kCharacters, QStringLiteral("DeletedFlag = 0"));
    sortForList(found);
    return found;
}

QList<Record> CharacterQueries::characters(const QString& characterTypeUUID, const QString& episodeUUID) const {
    QList<Record> found = production_.store().select(
        kCharacters, QStringLiteral("DeletedFlag = 0 AND characterTypeUUID=? AND episodeUUID=?"),
        {characterTypeUUID, episodeUUID});
    sortForList(found);
    return found;
}

QList<Record> CharacterQueries::charactersOfEpisode(const QString& episodeUUID) const {
    QList<Record> found =
        production_.store().select(kCharacters, QStringLiteral("DeletedFlag = 0 AND episodeUUID=?"), {episodeUUID});
    sortForList(found);
    return found;
}

// Stable, so characters equal in both number and name keep the store's order. "2" comes before
// "10", and two rows both numbered "7" fall back to the name.
void CharacterQueries::sortForList(QList<Record>& characters) {
    std::stable_sort(characters.begin(), characters.end(), [](const Record& a, const Record& b) {
        const QString numberA = a.text(kNumber);
        const QString numberB = b.text(kNumber);
        if (CharacterNumber::lessThan(numberA, numberB)) return true;
        if (CharacterNumber::lessThan(numberB, numberA)) return false;
        return a.text(kName).compare(b.text(kName), Qt::CaseInsensitive) < 0;
    });
}

// Only the digits count and the suffix is ignored, across every type and episode: "105A" counts as
// 105. Gives 0 when there are no characters.
int CharacterQueries::maxCharacterNumber() const {
    int highest = 0;
    for (const Record& found : production_.store().select(kCharacters, QStringLiteral("DeletedFlag = 0")))
        highest = std::max(highest, CharacterNumber::parse(found.text(kNumber)).digits);
    return highest;
}

int CharacterQueries::maxCharacterNumberForCharacterType(const QString& characterTypeUUID,
                                                         const std::optional<QString>& episodeUUID) const {
    QString where = QStringLiteral("DeletedFlag = 0 AND characterTypeUUID=?");
    QVariantList values{characterTypeUUID};
    // Without an episode, the maximum spans the series and every episode; an episode of "" limits
    // it to the series.
    if (episodeUUID) {
        where += QStringLiteral(" AND episodeUUID=?");
        values << *episodeUUID;
    }
    int highest = 0;
    for (const Record& found : production_.store().select(kCharacters, where, values))
        highest = std::max(highest, CharacterNumber::parse(found.text(kNumber)).digits);
    return highest;
}

std::optional<Record> CharacterQueries::firstWhere(const QString& column, const QString& value,
                                                   const QString& episodeUUID) const {
    // The column name goes into the SQL text, and it comes only from this file's constants. Both
    // sides are trimmed and upper-cased, so " anna" matches "ANNA". Only the first row found is
    // returned.
    const QList<Record> found = production_.store().select(
        kCharacters, QStringLiteral("DeletedFlag = 0 AND episodeUUID=? AND upper(trim(%1))=upper(?)").arg(column),
        {episodeUUID, value.trimmed()});
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

std::optional<Record> CharacterQueries::characterForNumber(const QString& number, const QString& episodeUUID) const {
    return firstWhere(kNumber, number, episodeUUID);
}

std::optional<Record> CharacterQueries::characterForName(const QString& name, const QString& episodeUUID) const {
    return firstWhere(kName, name, episodeUUID);
}

QStringList CharacterQueries::sceneNumbers(const QString& characterUUID) const {
    QList<Record> scenes;
    // Both the appearance row and its scene are checked for DeletedFlag; an appearance whose scene
    // is missing or deleted is skipped.
    for (const Record& entry :
         production_.store().select(QStringLiteral("tblCharacterInScene"),
                                    QStringLiteral("characterUUID=? AND DeletedFlag = 0"), {characterUUID})) {
        const std::optional<Record> scene =
            production_.get(QStringLiteral("tblScene"), entry.text(QStringLiteral("sceneUUID")));
        if (scene && scene->integer(QStringLiteral("DeletedFlag")) == 0) scenes << *scene;
    }
    // Stable sort by the scene's sortOrder. A scene number given by several appearances is listed
    // once, at its first place.
    std::stable_sort(scenes.begin(), scenes.end(), [](const Record& a, const Record& b) {
        return a.integer(QStringLiteral("sortOrder")) < b.integer(QStringLiteral("sortOrder"));
    });
    QStringList numbers;
    for (const Record& scene : scenes)
        if (!numbers.contains(scene.text(QStringLiteral("sceneNumber"))))
            numbers << scene.text(QStringLiteral("sceneNumber"));
    return numbers;
}

QString CharacterQueries::episodeNumber(const Record& character) const {
    const QString episodeUUID = character.text(kEpisode);
    // A series character has no episode; a missing episode record also gives "".
    if (episodeUUID.isEmpty()) return {};
    const std::optional<Record> episode = production_.get(QStringLiteral("tblEpisode"), episodeUUID);
    return episode ? episode->text(QStringLiteral("episodeNumber")) : QString();
}

}  // namespace kestrix
