/*
 * Writes production records straight through the store and returns their UUIDs, so tests can set
 * up exact states without going through the view controllers. Types carry the first number and
 * suffix that number proposals use. Characters point at a type and optionally at an episode.
 * Links, appearances and notes all point back at a character. text() and referencesTo() read the
 * file back, and a missing record shows up as "<gone>" or as a count of zero.
 */
#pragma once

#include "ListsFixture.h"
#include "lists/RecordReferences.h"
#include "lists/characters/CharacterQueries.h"

namespace kestrix::test {

// Characters, types, scenes and episodes written straight into the file, the
// way the import and the breakdown leave them.
class CharactersFixture : public ListsFixture {
protected:
    // The current document is released before the episodic one is created. The ASSERT returns only
    // from this helper, so a caller keeps running even after a failed create.
    void startEpisodic() {
        document.reset();
        document = env.create(QStringLiteral("Series.kestrixss"), AppController::Episodic);
        ASSERT_TRUE(document);
    }

    // Every type gets sortOrder 90; only firstNumber and suffix vary between types.
    QString addType(const QString& title, int firstNumber, const QString& suffix = {}) {
        Record type = production().newRecord(QStringLiteral("tblCharacterType"));
        type.setValue(QStringLiteral("productionUUID"), production().productionUUID());
        type.setValue(QStringLiteral("title"), title);
        type.setValue(QStringLiteral("sortOrder"), 90);
        type.setValue(QStringLiteral("firstNumber"), firstNumber);
        type.setValue(QStringLiteral("suffix"), suffix);
        production().insert(type);
        return type.uuid();
    }

    // An empty episodeUUID makes a series character.
    QString addCharacter(const QString& name, const QString& number, const QString& typeUUID,
                         const QString& episodeUUID = {}) {
        Record character = production().newRecord(QStringLiteral("tblCharacter"));
        character.setValue(QStringLiteral("productionUUID"), production().productionUUID());
        character.setValue(QStringLiteral("characterName"), name);
        character.setValue(QStringLiteral("characterNumber"), number);
        character.setValue(QStringLiteral("characterTypeUUID"), typeUUID);
        character.setValue(QStringLiteral("episodeUUID"), episodeUUID);
        production().insert(character);
        return character.uuid();
    }

    QString addScene(const QString& number) {
        Record scene = production().newRecord(QStringLiteral("tblScene"));
        scene.setValue(QStringLiteral("productionUUID"), production().productionUUID());
        scene.setValue(QStringLiteral("sceneNumber"), number);
        // Scenes sort by the numeric value of their number; a non-numeric number sorts as 0.
        scene.setValue(QStringLiteral("sortOrder"), number.toInt());
        production().insert(scene);
        return scene.uuid();
    }

    // A generic join row keyed by characterUUID. The second column is written only when column2 is
    // given.
    QString addLink(const char* table, const QString& characterUUID, const char* column, const QVariant& value,
                    const char* column2 = nullptr, const QVariant& value2 = {}) {
        Record link = production().newRecord(QString::fromLatin1(table));
        link.setValue(QStringLiteral("characterUUID"), characterUUID);
        link.setValue(QString::fromLatin1(column), value);
        if (column2) link.setValue(QString::fromLatin1(column2), value2);
        production().insert(link);
        return link.uuid();
    }

    // The appearance type defaults to 1; the merge tests use 2 for a second kind of appearance.
    QString appearIn(const QString& sceneUUID, const QString& characterUUID, int type = 1) {
        return addLink("tblCharacterInScene", characterUUID, "sceneUUID", sceneUUID, "characterInSceneType", type);
    }

    // The note text is fixed, and no owner is set.
    QString addNote(const QString& entityUUID) {
        Record note = production().newRecord(QStringLiteral("tblNote"));
        note.setValue(QStringLiteral("entityUUID"), entityUUID);
        note.setValue(QStringLiteral("noteText"), QStringLiteral("limps from scene 4"));
        production().insert(note);
        return note.uuid();
    }

    // The index must name an existing episode of the production.
    QString episodeUUID(int index = 0) { return production().episodes().at(index).uuid(); }

    // Returns "<gone>" when the row is missing, so a deleted record can be told apart from an
    // empty column.
    QString text(const QString& uuid, const char* column, const char* table = "tblCharacter") {
        const std::optional<Record> found = production().get(QString::fromLatin1(table), uuid);
        return found ? found->text(QString::fromLatin1(column)) : QStringLiteral("<gone>");
    }

    // Rows anywhere in the file that still point at the record.
    int referencesTo(const QString& uuid) {
        // Adds the rows that reference tblCharacter to the notes and attachments whose entityUUID
        // is the given UUID.
        return RecordReferences(production().store()).count(QStringLiteral("tblCharacter"), uuid) +
               production().store().count(QStringLiteral("tblNote"), QStringLiteral("entityUUID=?"), {uuid}) +
               production().store().count(QStringLiteral("tblAttachment"), QStringLiteral("entityUUID=?"), {uuid});
    }
};

}  // namespace kestrix::test
