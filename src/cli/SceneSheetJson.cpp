/*
 * Builds the JSON sheet printed by the scene command. It holds every scene field from a
 * SceneWindowController, plus characters, notes, breakdown, shots, script parts and the comparison
 * with the previous script version. Each of these is read from the Production by its own helper,
 * keyed on the scene's UUID. Helpers that need a user interface each create a local
 * ScriptedUserInterface instead of sharing one. Link tables are read in rowid order with deleted
 * rows left out.
 */
#include "SceneSheetJson.h"

#include <QJsonArray>

#include "model/Production.h"
#include "script/compare/ScriptComparisonWindowController.h"
#include "script/scene/SceneBreakdown.h"
#include "script/scene/SceneNotes.h"
#include "script/scene/SceneScriptParts.h"
#include "script/scene/SceneWindowController.h"
#include "ui/ScriptedUserInterface.h"

namespace kestrix::cli {

namespace {

// Returns an empty string when the UUID is empty or no record is found; column names the text
// column to read and is "title" unless given.
QString titleOf(Production& production, const QString& table, const QString& uuid, const char* column = "title") {
    const std::optional<Record> record = uuid.isEmpty() ? std::nullopt : production.get(table, uuid);
    return record ? record->text(QString::fromLatin1(column)) : QString();
}

QJsonArray characters(Production& production, const QString& sceneUUID) {
    QJsonArray list;
    // One entry per non-deleted character link of the scene; a link whose character record is
    // missing still appears, with an empty name.
    for (const Record& link : production.store().select(QStringLiteral("tblCharacterInScene"),
                                                        QStringLiteral("sceneUUID = ? AND DeletedFlag = 0"),
                                                        {sceneUUID}, QStringLiteral("rowid")))
        list.append(QJsonObject{
            {QStringLiteral("name"), titleOf(production, QStringLiteral("tblCharacter"),
                                             link.text(QStringLiteral("characterUUID")), "characterName")},
            {QStringLiteral("type"), int(link.integer(QStringLiteral("characterInSceneType")))}});
    return list;
}

QJsonArray shots(Production& production, const QString& sceneUUID) {
    QJsonArray list;
    for (const Record& link : production.store().select(QStringLiteral("tblShotScene"),
                                                        QStringLiteral("sceneUUID = ? AND DeletedFlag = 0"),
                                                        {sceneUUID}, QStringLiteral("rowid"))) {
        // Links whose shot record cannot be found are skipped, whereas characters keep such links.
        const std::optional<Record> shot = production.get(QStringLiteral("tblShot"), link.text(QStringLiteral("shotUUID")));
        if (!shot) continue;
        list.append(QJsonObject{
            {QStringLiteral("day"), titleOf(production, QStringLiteral("tblStripBoardDay"),
                                            shot->text(QStringLiteral("stripBoardDayUUID")))},
            {QStringLiteral("slate"), shot->text(QStringLiteral("slates"))},
            {QStringLiteral("shotType"), shot->text(QStringLiteral("shotType"))},
            {QStringLiteral("takes"), production.store().count(QStringLiteral("tblTake"),
                                                               QStringLiteral("shotUUID = ? AND DeletedFlag = 0"),
                                                               {shot->uuid()})}});
    }
    return list;
}

QJsonArray scriptParts(Production& production, const QString& sceneUUID) {
    ScriptedUserInterface silent;
    QJsonArray list;
    for (const Record& part : SceneScriptParts(production, silent, sceneUUID).parts()) {
        // pageOrder is written as part, the number that partOf in the scene commands matches
        // against --part.
        QJsonObject json{{QStringLiteral("part"), int(part.integer(QStringLiteral("pageOrder")))},
                         {QStringLiteral("partType"), int(part.integer(QStringLiteral("partType")))},
                         {QStringLiteral("text"), part.text(QStringLiteral("scriptText"))},
                         {QStringLiteral("lines"), int(part.integer(QStringLiteral("lines")))}};
        // The character and dialogueNumber keys are added only when non-empty, so readers must
        // treat them as optional.
        if (!part.text(QStringLiteral("character")).isEmpty())
            json.insert(QStringLiteral("character"), part.text(QStringLiteral("character")));
        if (!part.text(QStringLiteral("dialogueNumber")).isEmpty())
            json.insert(QStringLiteral("dialogueNumber"), part.text(QStringLiteral("dialogueNumber")));
        list.append(json);
    }
    return list;
}

QJsonArray notes(Production& production, const QString& sceneUUID) {
    ScriptedUserInterface silent;
    QJsonArray list;
    // The stored integer is cast to SceneNoteType, and the note is reported by its kind name
    // rather than by number.
    for (const Record& note : SceneNotes(production, silent, sceneUUID).allNotes())
        list.append(QJsonObject{
            {QStringLiteral("kind"), SceneNotes::kindName(SceneNoteType(note.integer(QStringLiteral("sceneNoteType"))))},
            {QStringLiteral("text"), note.text(QStringLiteral("noteText"))}});
    return list;
}

QJsonArray breakdown(Production& production, const QString& sceneUUID) {
    ScriptedUserInterface silent;
    QJsonArray list;
    // One object per department, with its elements as a string array.
    for (const SceneBreakdown::Department& department : SceneBreakdown(production, silent, sceneUUID).departments())
        list.append(QJsonObject{{QStringLiteral("department"), department.title},
                                {QStringLiteral("elements"), QJsonArray::fromStringList(department.elements)}});
    return list;
}

// The scene's script against its previous version: the parts that differ,
// removed words as [-...-] and added words as {+...+}.
QJsonObject changes(Production& production, const QString& sceneUUID) {
    const ScriptComparisonWindowController comparison(production, sceneUUID);
    QJsonObject json{{QStringLiteral("revision"), comparison.revisionTitle()}};
    // Without an earlier version, comparedWith is null, parts is empty and no summary key is
    // written.
    if (!comparison.hasEarlierVersion()) {
        json.insert(QStringLiteral("comparedWith"), QJsonValue::Null);
        json.insert(QStringLiteral("parts"), QJsonArray());
        return json;
    }
    const SceneScriptViewController& view = comparison.sceneScriptViewController();
    // The revision title of the version the comparison controller currently has selected.
    json.insert(QStringLiteral("comparedWith"), comparison.versions()[comparison.selectedVersion()].revisionTitle);
    json.insert(QStringLiteral("summary"), view.summary());
    QJsonArray parts;
    // position is the 1-based index among all compared parts, including the unchanged ones that
    // are skipped. With parts Same, Same and then one that differs, that one is reported at
    // position 3.
    for (qsizetype i = 0; i < view.parts().size(); ++i) {
        const ComparedPart& part = view.parts()[i];
        if (part.state == ComparedPart::State::Same) continue;
        QJsonObject entry{{QStringLiteral("position"), int(i + 1)},
                          {QStringLiteral("state"), SceneScriptViewController::stateName(part.state)},
                          {QStringLiteral("partType"), part.partType},
                          {QStringLiteral("text"), SceneScriptViewController::markedText(part)}};
        // For parts with a character, the view controller's cue text is written rather than the
        // bare character field.
        if (!part.character.isEmpty()) entry.insert(QStringLiteral("character"), SceneScriptViewController::cueText(part));
        parts.append(entry);
    }
    json.insert(QStringLiteral("parts"), parts);
    return json;
}

}  // namespace

// Starts with one key per SceneFields name holding the text the scene window shows, then adds keys
// for the tabs.
QJsonObject SceneSheetJson::sheet(const SceneWindowController& controller, Production& production) {
    QJsonObject json;
    for (SceneField field : SceneFields::all()) json.insert(SceneFields::name(field), controller.fieldText(field));
    // controller.scene() is dereferenced, so a scene must already be set; CommandSceneWindow sets
    // one in its constructor.
    const Record& scene = *controller.scene();
    // included is the inverse of isOmitted, and oweInserts below is true only when the flag is
    // exactly 1.
    json.insert(QStringLiteral("included"), !controller.isOmitted());
    json.insert(QStringLiteral("variance"), controller.varianceText());
    json.insert(QStringLiteral("sceneHeading"), scene.text(QStringLiteral("sceneHeading")));
    json.insert(QStringLiteral("oweInserts"), scene.integer(QStringLiteral("oweInsertsFlag")) == 1);
    json.insert(QStringLiteral("characters"), characters(production, scene.uuid()));
    json.insert(QStringLiteral("notes"), notes(production, scene.uuid()));
    json.insert(QStringLiteral("breakdown"), breakdown(production, scene.uuid()));
    json.insert(QStringLiteral("shots"), shots(production, scene.uuid()));
    json.insert(QStringLiteral("scriptParts"), scriptParts(production, scene.uuid()));
    json.insert(QStringLiteral("changes"), changes(production, scene.uuid()));
    return json;
}

}  // namespace kestrix::cli
