/*
 * Keeps the production's characters during a script import. load reads the existing ones and the
 * highest character number. noteScriptCues collects the names spoken alone. addCue then maps each
 * cue to characters, creates any that are missing, and adds in-scene entries to the caller's list.
 * sortAll orders all_ by scene count, speech count and name, and can renumber them. load must come
 * before addCue so the index and highest number are filled, and noteScriptCues before addCue so
 * joint cues split correctly.
 */
#include "script/import/ImportCharacters.h"

#include <QSet>
#include <algorithm>

#include "model/Production.h"
#include "script/import/CharacterCue.h"
#include "script/import/ScriptQueries.h"

namespace kestrix {

namespace {

const QString kName = QStringLiteral("characterName");
const QString kNumber = QStringLiteral("characterNumber");
const QString kCharacterUUID = QStringLiteral("characterUUID");
const QString kInSceneType = QStringLiteral("characterInSceneType");

}  // namespace

ImportCharacters::ImportCharacters(Production& production, ScriptQueries& queries)
    : production_(production), queries_(queries) {}

void ImportCharacters::load() {
    startedWith_ = queries_.characters();
    all_ = startedWith_;
    for (const Record& character : all_) {
        // A number that isn't an integer reads as 0 through toInt.
        highestNumber_ = std::max(highestNumber_, character.text(kNumber).trimmed().toInt());
        // A character the cues can't name stays in all_ but isn't indexed, so a cue with its name
        // creates a new character.
        if (queries_.cuesCanName(character)) names_.add(character);
    }
}

void ImportCharacters::ensureDefaultCharacterType() {
    const QString table = QStringLiteral("tblCharacterType");
    // Returns at once when the type with the fixed UUID already exists.
    if (production_.get(table, kDefaultCharacterTypeUUID)) return;
    const QString principal = QStringLiteral("Principal");
    // Titled "Principal" unless a type not flagged deleted already has that title in any case,
    // else "Script Character"; its sortOrder is one past the table's count.
    const bool titleInUse = production_.store().count(
                                table, QStringLiteral("upper(title) = upper(?) AND DeletedFlag = 0"), {principal}) > 0;
    Record type = production_.newRecord(table);
    type.setUuid(kDefaultCharacterTypeUUID);
    type.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
    type.setValue(QStringLiteral("title"), titleInUse ? QStringLiteral("Script Character") : principal);
    type.setValue(QStringLiteral("sortOrder"), production_.store().count(table) + 1);
    production_.store().insert(type, false);
}

void ImportCharacters::noteScriptCues(const QStringList& cues) {
    for (const QString& cue : cues) {
        const QString name = CharacterCue::parse(cue).name;
        // Only single-speaker names are noted, upper-cased: "TROY" alone counts, but "TROY / ABED"
        // adds nothing.
        if (CharacterCue::speakers(name).size() == 1) scriptSpeakers_.insert(name.toUpper());
    }
}

void ImportCharacters::addCue(const QString& cue, QList<Record>& charactersInScene) {
    const CharacterCue parsed = CharacterCue::parse(cue);
    // A cue such as "(V.O.)" parses to an empty name.
    if (parsed.name.isEmpty()) return;  // a cue without a name names nobody
    for (const QString& name : creditedNames(parsed.name)) addToScene(name, parsed.inSceneType, charactersInScene);
}

// A joint cue is read as its speakers when one of them speaks alone in the
// script or is already a character; "COPS / ROBBERS" stays one group.
QStringList ImportCharacters::creditedNames(const QString& name) const {
    const QStringList speakers = CharacterCue::speakers(name);
    // "TROY / ABED" gives both speakers when TROY is noted or known. "COPS / ROBBERS", with
    // neither speaker known, stays one name and so one character.
    if (speakers.size() < 2) return speakers;
    for (const QString& speaker : speakers)
        if (scriptSpeakers_.contains(speaker.toUpper()) || queries_.characterForNameOrAlias(speaker)) return speakers;
    return {name};
}

void ImportCharacters::addToScene(const QString& name, int inSceneType, QList<Record>& charactersInScene) {
    const Record character = characterNamed(name);
    // Skips duplicates by character and in-scene type, so a character can appear once speaking and
    // once off screen in one scene.
    for (const Record& entry : charactersInScene) {
        if (entry.text(kCharacterUUID) == character.uuid() && entry.integer(kInSceneType) == inSceneType) return;
    }
    Record entry = production_.newRecord(QStringLiteral("tblCharacterInScene"));
    entry.setValue(kCharacterUUID, character.uuid());
    entry.setValue(kInSceneType, inSceneType);
    charactersInScene << entry;
}

Record ImportCharacters::characterNamed(const QString& name) {
    if (std::optional<Record> found = names_.find(name)) return *found;
    return createCharacter(name);
}

Record ImportCharacters::createCharacter(const QString& name) {
    Record character = production_.newRecord(QStringLiteral("tblCharacter"));
    character.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
    // Episodic productions leave the number empty; otherwise it is one past the highest, so
    // highest 7 gives "8".
    character.setValue(kNumber, queries_.episodic() ? QString() : QString::number(++highestNumber_));
    character.setValue(kName, name);
    character.setValue(QStringLiteral("characterTypeUUID"), kDefaultCharacterTypeUUID);
    production_.insert(character);
    // Added to all_ and to the index, so a later cue with the same name finds this character
    // instead of creating another.
    all_ << character;
    names_.add(character);
    return character;
}

void ImportCharacters::sortAll(bool renumberAll) {
    const QHash<QString, int> scenes = queries_.sceneCountsByCharacter();
    const QHash<QString, int> speeches = queries_.speechCountsByCueName();
    std::stable_sort(all_.begin(), all_.end(), [&](const Record& a, const Record& b) {
        const int scenesA = scenes.value(a.uuid());
        const int scenesB = scenes.value(b.uuid());
        if (scenesA != scenesB) return scenesA > scenesB;
        // Speech counts are keyed by the upper-cased name, and a tie on both counts falls to the
        // name without regard to case.
        const int speechesA = speeches.value(a.text(kName).toUpper());
        const int speechesB = speeches.value(b.text(kName).toUpper());
        if (speechesA != speechesB) return speechesA > speechesB;
        return a.text(kName).compare(b.text(kName), Qt::CaseInsensitive) < 0;
    });
    if (renumberAll) renumber();
}

void ImportCharacters::renumber() {
    const QString locked = QStringLiteral("numberLockedFlag");
    QSet<QString> taken;
    // Numbers of locked characters are reserved before any unlocked ones are numbered.
    for (const Record& character : all_)
        if (character.integer(locked) == 1) taken.insert(character.text(kNumber).trimmed());
    int next = 0;
    for (Record& character : all_) {
        if (character.integer(locked) == 1) continue;
        // With locked numbers 2 and 3, the unlocked characters get 1, 4, 5 and so on in sorted
        // order.
        do {
            ++next;
        } while (taken.contains(QString::number(next)));
        character.setValue(kNumber, QString::number(next));
        // Every unlocked character is saved, even when its number didn't change.
        production_.save(character);
    }
}

}  // namespace kestrix
