// The scene window on a long production: the demo production's feature script
// shot in 60 days. Measures opening the scene window on the scene with the
// most setups and moving to the next and previous scene (aim: under 100 ms),
// and deleting a revision that changed every one of the script's 121 scenes
// (aim: under 1 s).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QHash>

#include "BenchProduction.h"
#include "app/scenes/SceneQueries.h"
#include "model/SqliteDatabase.h"
#include "script/import/ImportRequest.h"
#include "script/import/ScriptImportRunner.h"
#include "script/readers/ScriptFileReader.h"
#include "script/revisions/ScriptRevisionsWindowController.h"
#include "script/scene/SceneField.h"
#include "script/scene/SceneNotes.h"
#include "script/scene/SceneScriptParts.h"
#include "script/scene/SceneWindowController.h"

namespace {

using namespace kestrix;
using namespace kestrix::bench;

// Counts tblShotScene rows per sceneUUID and keeps the scene with the most. Only a strictly larger
// count replaces best, so with A=3, B=5 and C=5 it returns B or C, whichever the hash visits
// first. An empty table gives an empty string.
QString mostShotScene(Production& shoot) {
    QHash<QString, int> setups;
    for (const Record& link : shoot.store().select(QStringLiteral("tblShotScene")))
        ++setups[link.text(QStringLiteral("sceneUUID"))];
    QString best;
    for (auto it = setups.constBegin(); it != setups.constEnd(); ++it)
        if (best.isEmpty() || it.value() > setups.value(best)) best = it.key();
    return best;
}

// What the window reads when it shows a scene: every field and the tabs.
int showScene(SceneWindowController& window, Production& shoot, UserInterface& ui) {
    // The total is only a value for DoNotOptimize that depends on every read, so that none of the
    // reads can be dropped; the number has no meaning of its own.
    int cells = 0;
    for (SceneField field : SceneFields::all()) cells += int(window.fieldText(field).size());
    const QString uuid = window.sceneUUID();
    cells += int(SceneScriptParts(shoot, ui, uuid).parts().size());
    cells += int(SceneNotes(shoot, ui, uuid).allNotes().size());
    cells += shoot.store().count(QStringLiteral("tblShotScene"), QStringLiteral("sceneUUID = ?"), {uuid});
    cells += shoot.store().count(QStringLiteral("tblCharacterInScene"), QStringLiteral("sceneUUID = ?"), {uuid});
    cells += int(window.locationTitles().size() + window.intExtTitles().size() + window.timeOfDayTitles().size());
    return cells;
}

// The window is built inside the loop, so its construction is timed along with setScene and the
// two moves.
void BM_SceneWindowOnTheMostShotSceneWithNextAndPrevious(benchmark::State& state) {
    auto document = production().open();
    if (!document) return state.SkipWithError("the production did not open");
    Production& shoot = *document->currentProduction();
    const QString scene = mostShotScene(shoot);
    for (auto _ : state) {
        SceneWindowController window({shoot, production().ui(), production().notifications(), {}},
                                     document->lastSelectedEpisodeUUID(), false);
        window.setScene(scene);
        benchmark::DoNotOptimize(showScene(window, shoot, production().ui()));
        // A scene is read after a move only when that move returns true.
        if (window.sceneNext()) benchmark::DoNotOptimize(showScene(window, shoot, production().ui()));
        if (window.scenePrevious()) benchmark::DoNotOptimize(showScene(window, shoot, production().ui()));
    }
    // Reported after the loop: the number of setups linked to the chosen scene, which does not
    // change between iterations.
    state.counters["setups"] = shoot.store().count(QStringLiteral("tblShotScene"), QStringLiteral("sceneUUID = ?"), {scene});
}
// Only the aggregates across the five repetitions are printed, not each run.
BENCHMARK(BM_SceneWindowOnTheMostShotSceneWithNextAndPrevious)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A production with the demo script imported twice, the second time with a
// line more in every scene, made once.
QString twoRevisions(BenchProduction& bench) {
    // Cached for the process: after one successful build, later calls return the same path. A
    // failed createAt resets made to empty, so the next call starts again from the beginning.
    static QString made;
    if (!made.isEmpty()) return made;
    made = QDir::temp().filePath(QStringLiteral("kestrix-bench-two-revisions.kestrixss"));
    // Removes a file left by an earlier process, so createAt starts with no file at that path.
    QFile::remove(made);
    Document document(bench.app());
    if (document.createAt(made, AppController::Feature, false) != Document::Status::Opened) return made = QString();
    const QString episode = document.lastSelectedEpisodeUUID();
    // The importer opens its own connection to the file, so this one is closed first.
    document.closeCurrentProductionDatabase();
    ScriptReadResult read = ScriptFileReader::read(QStringLiteral(":/demo/low-water.fountain"), {});
    ImportRequest request;
    request.script = read.script;
    request.episodeUUID = episode;
    request.newRevisionTitle = QStringLiteral("WHITE");
    ScriptImportRunner::importOnOwnConnection(made, request, {});
    // The same request is imported a second time with each action part lengthened, so the second
    // revision differs in every scene that has action.
    for (ParsedScriptPart& part : request.script.scriptParts)
        if (part.partType == PartAction) part.scriptText += QStringLiteral(" It rains.");
    request.newRevisionTitle = QStringLiteral("BLUE");
    ScriptImportRunner::importOnOwnConnection(made, request, {});
    return made;
}

// Each iteration copies the two-revision file, opens the copy and reads its revisions untimed,
// then times only deleteRevision and the end of the iteration.
void BM_DeleteARevisionThatChangedEveryScene(benchmark::State& state) {
    BenchProduction& bench = production();
    const QString source = twoRevisions(bench);
    if (source.isEmpty()) return state.SkipWithError("the production could not be made");
    const QString copy = source + QStringLiteral(".work.kestrixss");
    int restored = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        QFile::copy(source, copy);
        Document document(bench.app());
        // The copy is remade each time because deleting changes the file, and a reused copy would
        // have lost its latest revision.
        if (document.readFromFile(copy) != Document::Status::Opened) return state.SkipWithError("no copy");
        Production& shoot = *document.currentProduction();
        ScriptedUserInterface ui(2);  // answers YES
        ScriptRevisionsWindowController revisions(shoot, ui, document.lastSelectedEpisodeUUID());
        // Takes the last entry of revisions() as the revision to delete; the list must not be
        // empty here.
        const QString latest = revisions.revisions().last().uuid();
        // Read before the deletion; the counter keeps the last iteration's value.
        restored = int(SceneQueries(shoot).retainScenesPrevious(document.lastSelectedEpisodeUUID()).size());
        state.ResumeTiming();
        // document, ui and revisions are destroyed at the end of this body while timing runs, so
        // their teardown is part of the measurement.
        if (!revisions.deleteRevision(latest)) return state.SkipWithError("the revision was not deleted");
    }
    state.counters["scenesRolledBack"] = restored;
}
// A fixed iteration count, since every iteration repeats the untimed file copy.
BENCHMARK(BM_DeleteARevisionThatChangedEveryScene)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return kestrix::bench::runOnTheBenchProduction(argc, argv);
}
