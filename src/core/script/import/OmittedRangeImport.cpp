/*
 * Handles an excluded parsed scene numbered as a range, such as "5-7": when no current scene
 * carries that number itself but one carries its first number, every current scene from the first
 * through the last, in current order, gets an omitted version in this revision and leaves the
 * not-in-script list. Each omitted version passes through the same SceneVersionCheck as normal
 * scenes and shares the context's sort counter, processed list and delete group with
 * ImportParsedScript.
 */
#include "script/import/OmittedRangeImport.h"

#include "model/Production.h"
#include "script/import/ImportContext.h"
#include "script/import/ImportedScene.h"
#include "script/import/SceneVersionCheck.h"
#include "script/import/ScriptQueries.h"

namespace kestrix {

namespace {

const QString kSceneNumber = QStringLiteral("sceneNumber");
const QString kOmitted = QStringLiteral("OMITTED");

bool numbered(const Record& scene, const QString& number) {
    // Whole-number match, trimmed and case-insensitive: "5a" matches "5A" but not "5".
    return scene.text(kSceneNumber).trimmed().compare(number, Qt::CaseInsensitive) == 0;
}

QString firstOfRange(const QString& rangeNumber) {
    return rangeNumber.section(QLatin1Char('-'), 0, 0).trimmed();
}
QString lastOfRange(const QString& rangeNumber) {
    // Everything after the first hyphen: "5-7" gives "7", while "5-7-9" gives "7-9".
    return rangeNumber.section(QLatin1Char('-'), 1).trimmed();
}

}  // namespace

// Skips scenes until the first number, then collects through the last. With current scenes 4, 5,
// 6, 7, 8 the range "5-7" gives 5, 6, 7; "5-9" with no 9 gives 5 alone; "5-5" stops at 5; a first
// number not found gives an empty list.
QList<Record> OmittedRangeImport::scenesInRange(const QList<Record>& currentScenes, const QString& rangeNumber) {
    const QString first = firstOfRange(rangeNumber);
    const QString last = lastOfRange(rangeNumber);
    QList<Record> collected;
    for (const Record& scene : currentScenes) {
        if (collected.isEmpty() && !numbered(scene, first)) continue;
        collected << scene;
        if (numbered(scene, last)) return collected;
    }
    return collected.mid(0, 1);  // no scene numbered like the end follows: the first alone
}

bool OmittedRangeImport::isRange(const QString& rangeNumber) const {
    // A scene numbered exactly like the range ("5-7") means the number is an ordinary scene, not a
    // range.
    if (context_.queries.currentVersionOfScene(rangeNumber)) return false;
    const QString first = firstOfRange(rangeNumber);
    for (const Record& scene : context_.currentScenes)
        if (numbered(scene, first)) return true;
    return false;
}

bool OmittedRangeImport::importRange(const ParsedScene& range) {
    if (!isRange(range.sceneNumber)) return false;
    const QList<Record> covered = scenesInRange(context_.currentScenes, range.sceneNumber);
    for (const Record& scene : covered) {
        // A covered scene is now accounted for by the script, so it is no longer reported as
        // missing from it.
        context_.notInScript.removeIf([&](const Record& other) { return other.uuid() == scene.uuid(); });
        omitScene(scene, range);
    }
    return true;
}

void OmittedRangeImport::omitScene(const Record& scene, const ParsedScene& range) {
    Production& production = context_.production;
    // Each covered scene gets its own new version with a single heading part reading OMITTED, one
    // line long.
    ImportedScene omitted{range, production.newRecord(QStringLiteral("tblScene")), {}, {}};
    Record& version = omitted.scene;
    version.setValue(QStringLiteral("productionUUID"), production.productionUUID());
    version.setValue(QStringLiteral("episodeUUID"), scene.text(QStringLiteral("episodeUUID")));
    version.setValue(kSceneNumber, scene.text(kSceneNumber));
    version.setValue(QStringLiteral("scriptRevisionUUID"), context_.revisionUUID());
    version.setValue(QStringLiteral("currentVersionFlag"), 1);
    version.setValue(QStringLiteral("includedFlag"), 0);
    version.setValue(QStringLiteral("hasHeadingFlag"), 1);
    version.setValue(QStringLiteral("scriptPageNumber"), range.scriptPageNumber);

    Record heading = production.newRecord(QStringLiteral("tblScriptPart"));
    heading.setValue(QStringLiteral("scriptText"), kOmitted);
    heading.setValue(QStringLiteral("partType"), PartSceneHeading);
    heading.setValue(QStringLiteral("lines"), 1);
    heading.setValue(QStringLiteral("pageOrder"), 1);
    heading.setValue(QStringLiteral("pageNumber"), range.scriptPageNumber);
    omitted.parts << heading;

    // Looked up again now, by the covered scene's number, rather than taken from the
    // start-of-import snapshot.
    std::optional<Record> existing = context_.queries.currentVersionOfScene(scene.text(kSceneNumber));
    // One sort position per covered scene, so a three-scene range advances the counter by three.
    ++context_.sortCounter;
    if (!check_.shouldStoreNewVersion(omitted, existing)) {
        // With no current version found, the snapshot record is refreshed and saved instead.
        Record kept = existing ? *existing : scene;
        kept.setValue(QStringLiteral("scriptPageNumber"), range.scriptPageNumber);
        kept.setValue(QStringLiteral("sortOrder"), context_.sortCounter);
        production.save(kept);
        context_.processed << kept;
        return;
    }
    // The act comes from the current version when there is one, else from the range line.
    version.setValue(QStringLiteral("act"), existing ? existing->text(QStringLiteral("act")) : range.act);
    storeOmittedVersion(version, omitted.parts.first(), existing);
}

void OmittedRangeImport::storeOmittedVersion(Record& version, Record& heading, const std::optional<Record>& existing) {
    Production& production = context_.production;
    // The current version is retired, and the strip and element links of its script parts are
    // deleted under the import's delete group; the parts themselves stay with the retired version.
    if (existing) {
        Record retired = *existing;
        retired.setValue(QStringLiteral("currentVersionFlag"), 0);
        production.save(retired);
        for (const Record& part : context_.queries.scriptParts(retired.uuid())) {
            for (const Record& stripScriptPart : context_.queries.stripScriptParts(part.uuid()))
                context_.queries.deleteStripScriptPart(stripScriptPart, context_.deleteGroupUUID);
            for (const Record& elementPart : context_.queries.elementScriptParts(part.uuid()))
                production.deleteRecord(elementPart, context_.deleteGroupUUID);
        }
    }
    version.setValue(QStringLiteral("slug"), kOmitted);
    version.setValue(QStringLiteral("sortOrder"), context_.sortCounter);
    // An omitted version is given zero scripted eighths.
    version.setValue(QStringLiteral("scriptedEighths"), 0);
    production.insert(version);
    // The heading is inserted after the version and points at it through sceneUUID.
    heading.setValue(QStringLiteral("sceneUUID"), version.uuid());
    production.insert(heading);
    context_.processed << version;
}

}  // namespace kestrix
