// The lined script on a long production: the demo production's feature script
// shot and lined in 60 days. Measures opening the script column of the most
// covered setup with its coverage, and one line command on it (a segment
// placed at a point; its undo is not timed). Aims: the column under 30 ms, a
// command under 5 ms.
#include <benchmark/benchmark.h>

#include <QHash>

#include "BenchProduction.h"
#include "script/lining/CameraLineTypes.h"
#include "script/lining/ShotLiningContextQuery.h"
#include "script/lining/ShotScriptViewController.h"

namespace {

using namespace kestrix;
using namespace kestrix::bench;

// The last setup over the scene that the most camera lines cover.
QString mostCoveredSetup(Production& shoot) {
    QHash<QString, int> linesPerScene;
    QHash<QString, QString> lastShotOfScene;
    for (const Record& link : shoot.store().select(QStringLiteral("tblShotScene"), {}, {}, QStringLiteral("rowid"))) {
        const QString scene = link.text(QStringLiteral("sceneUUID"));
        const QString shot = link.text(QStringLiteral("shotUUID"));
        linesPerScene[scene] += shoot.store().count(
            QStringLiteral("tblCameraLine"),
            QStringLiteral("cameraUUID IN (SELECT cameraUUID FROM tblCamera WHERE shotUUID = ?)"), {shot});
        lastShotOfScene[scene] = shot;
    }
    QString best;
    for (auto it = linesPerScene.constBegin(); it != linesPerScene.constEnd(); ++it)
        if (best.isEmpty() || it.value() > linesPerScene.value(best)) best = it.key();
    return lastShotOfScene.value(best);
}

void BM_OpenMostCoveredColumnWithCoverage(benchmark::State& state) {
    auto document = production().open();
    if (!document) return state.SkipWithError("the production did not open");
    Production& shoot = *document->currentProduction();
    const QString shot = mostCoveredSetup(shoot);
    int items = 0;
    int parts = 0;
    for (auto _ : state) {
        ShotScriptViewController script(shoot, production().ui());
        script.load(ShotLiningContextQuery(shoot).forShot(shot));
        script.setShowCoverage(true);
        benchmark::DoNotOptimize(script.drawStrips().size());
        items = int(script.coverage().size());
        parts = int(script.column().views().size());
    }
    state.counters["coverageItems"] = items;
    state.counters["scriptParts"] = parts;
}
BENCHMARK(BM_OpenMostCoveredColumnWithCoverage)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LineCommand(benchmark::State& state) {
    auto document = production().open();
    if (!document) return state.SkipWithError("the production did not open");
    Production& shoot = *document->currentProduction();
    ShotScriptViewController script(shoot, production().ui());
    script.load(ShotLiningContextQuery(shoot).forShot(mostCoveredSetup(shoot)));
    script.setShowCoverage(true);
    if (script.stripCount() == 0 || script.column().views().isEmpty()) return state.SkipWithError("no setup to line");
    const QList<ScriptTextView>& views = script.column().views();
    int next = 0;
    for (auto _ : state) {
        const ScriptTextView& view = views.at(next++ % views.size());
        const bool changed = script.strip(0).applyCode(linetypes::Dirty, {view.scriptPartUUID, 0.5});
        state.PauseTiming();
        if (changed) script.undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LineCommand)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return kestrix::bench::runOnTheBenchProduction(argc, argv);
}
