/*
 * run paginates first, so partsByScene_ holds each scene's parts with their freshly computed lines
 * before updateEighths reads them. Eighths then go to the scene and, when the scene alone makes up
 * its strip, to that strip too.
 */
#include "script/import/SceneLengthUpdate.h"

#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "script/import/ImportContext.h"
#include "script/import/SceneLength.h"
#include "script/import/ScriptPaginator.h"
#include "script/import/ScriptQueries.h"

namespace kestrix {

namespace {
const QString kScriptedEighths = QStringLiteral("scriptedEighths");
}

void SceneLengthUpdate::run() {
    paginate();
    const double linesPerEighth = SceneLength::linesPerEighth(
        context_.production.settingValueForKey(QString::fromLatin1(keys::AverageLinesPerPage)));
    // Every processed scene is paginated, but only scenes of the current revision get their
    // eighths updated.
    for (Record& scene : context_.processed)
        if (scene.text(QStringLiteral("scriptRevisionUUID")) == context_.revisionUUID())
            updateEighths(scene, linesPerEighth);
}

void SceneLengthUpdate::paginate() {
    // All processed scenes' parts are joined into one list so that pagination runs across scene
    // boundaries. sceneEnds holds each scene's running end index, so scenes of 3 and 5 parts give
    // 3 and 8, which cut the list back apart.
    QList<Record> all;
    QList<qsizetype> sceneEnds;
    for (const Record& scene : context_.processed) {
        all << context_.queries.scriptParts(scene.uuid());
        sceneEnds << all.size();
    }
    ScriptPaginator(context_.formats).paginate(all);
    qsizetype start = 0;
    for (int i = 0; i < context_.processed.size(); ++i) {
        QList<Record> parts = all.mid(start, sceneEnds[i] - start);
        for (Record& part : parts) context_.production.save(part);
        partsByScene_.insert(context_.processed[i].uuid(), parts);
        start = sceneEnds[i];
    }
}

void SceneLengthUpdate::updateEighths(Record& scene, double linesPerEighth) {
    context_.sendStatus(QStringLiteral("%1 - Scene: %2...")
                            .arg(QStringLiteral("Calculating Pages"), scene.text(QStringLiteral("sceneNumber"))));
    // An omitted scene keeps its eighths but is still saved.
    if (scene.integer(QStringLiteral("includedFlag")) != 0) {
        const int eighths =
            SceneLength::eighthsForLines(SceneLength::sceneLines(partsByScene_.value(scene.uuid())), linesPerEighth);
        // The comparison runs before the new value is set, so the strip is touched only when the
        // eighths actually change.
        if (eighths != scene.integer(kScriptedEighths)) updateSingleStrip(scene, eighths);
        scene.setValue(kScriptedEighths, eighths);
        // Only a scene with no previous version gets an estimate, so an existing running time is
        // kept.
        if (!context_.queries.previousVersionOfScene(scene))
            scene.setValue(QStringLiteral("estimatedRunningTime"), SceneLength::estimatedRunningTime(eighths));
    }
    context_.production.save(scene);
}

void SceneLengthUpdate::updateSingleStrip(const Record& scene, int eighths) {
    const QList<Record> stripScenes = context_.queries.stripScenes(scene.uuid());
    // A strip that holds several scenes, or none, is left alone.
    if (stripScenes.size() != 1) return;
    std::optional<Record> strip =
        context_.production.get(QStringLiteral("tblStrip"), stripScenes.first().text(QStringLiteral("stripUUID")));
    if (!strip) return;
    strip->setValue(QStringLiteral("stripEighths"), eighths);
    context_.production.save(*strip);
}

}  // namespace kestrix
