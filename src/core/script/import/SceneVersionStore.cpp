/*
 * replaceExisting runs in a fixed order: the incoming scene takes the scene's UUID, the existing
 * version is copied under a new UUID with its characters moved to that copy, and the incoming
 * scene and its characters are written. The matcher then runs over the old parts, the old parts
 * move to the archived copy, and the new parts are written. insertNew writes a new scene directly,
 * with no archive.
 */
#include "script/import/SceneVersionStore.h"

#include "model/Production.h"
#include "script/import/ImportContext.h"
#include "script/import/ImportedScene.h"
#include "script/import/ScriptPartMatcher.h"
#include "script/import/ScriptQueries.h"

namespace kestrix {

namespace {

const QString kSceneUUID = QStringLiteral("sceneUUID");

bool isSpeech(const Record& part) {
    const qint64 type = part.integer(QStringLiteral("partType"));
    return type == PartDialogue || type == PartDualDialogue;
}

}  // namespace

void SceneVersionStore::store(ImportedScene& incoming, const std::optional<Record>& existing) {
    if (existing)
        replaceExisting(incoming, *existing);
    else
        insertNew(incoming);
}

void SceneVersionStore::replaceExisting(ImportedScene& incoming, const Record& existing) {
    const QString sceneUUID = existing.uuid();
    incoming.scene.setUuid(sceneUUID);
    // Archiving must come before insertCharactersInScene. It moves every entry found under the
    // scene UUID, and the new version shares that UUID, so entries inserted earlier would be moved
    // to the archive too.
    const QString archivedUUID = archive(existing);
    context_.production.save(incoming.scene);
    insertCharactersInScene(incoming);
    // Read after the scene is saved but before storeParts, so only the old parts are still under
    // the scene UUID.
    QList<Record> oldParts = context_.queries.scriptParts(sceneUUID);
    matcher_.match(oldParts, incoming.parts, sceneUUID);
    moveOldParts(oldParts, archivedUUID);
    storeParts(incoming, true);
}

void SceneVersionStore::insertNew(ImportedScene& incoming) {
    context_.production.insert(incoming.scene);
    insertCharactersInScene(incoming);
    storeParts(incoming, false);
}

QString SceneVersionStore::archive(const Record& existing) {
    const QList<Record> characters = context_.queries.charactersInScene(existing.uuid());
    // The copy keeps every field except currentVersionFlag, which becomes 0; inserting it gives
    // the UUID returned below.
    Record archived = existing;
    archived.setValue(QStringLiteral("currentVersionFlag"), 0);
    context_.production.insert(archived);
    for (Record entry : characters) {
        entry.setValue(kSceneUUID, archived.uuid());
        context_.production.save(entry);
    }
    return archived.uuid();
}

void SceneVersionStore::moveOldParts(QList<Record>& oldParts, const QString& archivedUUID) {
    for (Record& part : oldParts) {
        part.setValue(kSceneUUID, archivedUUID);
        // An old part whose UUID was handed to a matching new part is inserted as a new record
        // under the archive. Its strip links stay with the UUID, which now belongs to the new
        // part.
        if (part.uuid().isEmpty()) {
            context_.production.insert(part);  // its UUID went to the new part that matched it
            continue;
        }
        // An unmatched old part loses its strip script parts, which are deleted under the import's
        // delete group, before it moves to the archive.
        for (const Record& stripScriptPart : context_.queries.stripScriptParts(part.uuid()))
            context_.queries.deleteStripScriptPart(stripScriptPart, context_.deleteGroupUUID);
        context_.production.save(part);
    }
}

void SceneVersionStore::insertCharactersInScene(ImportedScene& incoming) {
    for (const Record& source : incoming.charactersInScene) {
        // New records are built because the entries carried in were moved to the archive; only the
        // character, the type and the new scene UUID are copied.
        Record entry = context_.production.newRecord(QStringLiteral("tblCharacterInScene"));
        entry.setValue(QStringLiteral("characterUUID"), source.text(QStringLiteral("characterUUID")));
        entry.setValue(QStringLiteral("characterInSceneType"), source.integer(QStringLiteral("characterInSceneType")));
        entry.setValue(kSceneUUID, incoming.scene.uuid());
        context_.production.insert(entry);
    }
}

void SceneVersionStore::storeParts(ImportedScene& incoming, bool renumberPageOrder) {
    int speeches = 0;
    for (int i = 0; i < incoming.parts.size(); ++i) {
        Record& part = incoming.parts[i];
        part.setValue(kSceneUUID, incoming.scene.uuid());
        // pageOrder runs 1 to n only when an existing scene is replaced.
        if (renumberPageOrder) part.setValue(QStringLiteral("pageOrder"), i + 1);
        // Speeches are numbered from 1 within each scene, counting dialogue and dual dialogue
        // alike.
        if (context_.numberDialogue && isSpeech(part))
            part.setValue(QStringLiteral("dialogueNumber"), QString::number(++speeches));
        // A part with no UUID is inserted; a matched part is saved over the old part's record.
        if (part.uuid().isEmpty())
            context_.production.insert(part);
        else
            context_.production.save(part);
    }
}

}  // namespace kestrix
