// The shot window on a long production: the demo production's feature script
// shot in 60 days (made once and kept in the temporary folder, or at
// $KESTRIX_BENCH_PRODUCTION). Measures opening the file with its main-window
// data, opening the shot window on a day, and rolling and cutting a take on a
// two-camera setup. Aims: opening under 300 ms, roll to stamp under 5 ms.
#include <benchmark/benchmark.h>


#include "BenchProduction.h"
#include "app/scenes/SceneListsController.h"
#include "shots/DayClipListing.h"

namespace {

using namespace kestrix;
using namespace kestrix::bench;

constexpr int kTakesPerSetup = 10;

void BM_OpenProductionWithMainWindowData(benchmark::State& state) {
    BenchProduction& bench = production();
    for (auto _ : state) {
        auto document = bench.open();
        if (!document) {
            state.SkipWithError("the production did not open");
            return;
        }
        SceneListsController lists(*document, bench.ui(), bench.defaults(), bench.notifications());
        lists.refillCurrentScenes();
        benchmark::DoNotOptimize(lists.rows().size());
    }
}
BENCHMARK(BM_OpenProductionWithMainWindowData)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_OpenShotWindowOnADay(benchmark::State& state) {
    auto document = production().open();
    if (!document) return state.SkipWithError("the production did not open");
    Production& shoot = *document->currentProduction();
    const QString day = dayTitled(shoot, QStringLiteral("Day 30"));
    const QList<LoggedClip> clips = DayClipListing(shoot).clipsOfDay(day);
    ShotWindowHarness harness(shoot, production());
    for (auto _ : state) {
        ShotWindowController window(harness.services, document->lastSelectedEpisodeUUID(), day, QStringLiteral("SHOT"));
        window.open(clips.last().takeUUID);
        benchmark::DoNotOptimize(window.takeList().size());
    }
    state.counters["dayClips"] = double(clips.size());
}
BENCHMARK(BM_OpenShotWindowOnADay)->Unit(benchmark::kMillisecond)->Repetitions(5);

// A new two-camera setup on the last day, every ten takes.
void startSetup(ShotWindowController& window) {
    production().ui().clear();
    window.setupNewShot();  // "Same scenes?" is answered Yes
    if (window.scenesInShot().isEmpty()) window.addSceneToShot(QStringLiteral("12"));
    while (window.cameras().size() < 2) window.addCameraLineCopyingTakes(false);
}

// The production file's own storage mode (write-ahead log, full syncs): the
// timed Roll is one durable commit.
void rollAndCut(benchmark::State& state, bool timeTheCut) {
    auto document = production().open();
    if (!document) return state.SkipWithError("the production did not open");
    Production& shoot = *document->currentProduction();
    ShotWindowHarness harness(shoot, production());
    ShotWindowController window(harness.services, document->lastSelectedEpisodeUUID(),
                                dayTitled(shoot, QStringLiteral("Day %1").arg(kDays)), QStringLiteral("SHOT"));
    window.open();
    startSetup(window);
    int takes = 0;
    for (auto _ : state) {
        window.rollCamera(1);  // timed: the stamp of both cameras' clips, committed
        harness.now = harness.now.addSecs(45);
        if (!timeTheCut) state.PauseTiming();
        window.rollCamera(1);
        harness.now = harness.now.addSecs(40);
        if (++takes % kTakesPerSetup == 0) {
            if (timeTheCut) state.PauseTiming();
            startSetup(window);
            state.ResumeTiming();
        } else if (!timeTheCut) {
            state.ResumeTiming();
        }
    }
    for (const auto& shown : production().ui().shown())
        if (shown.title == QLatin1String("Error")) state.SkipWithError(shown.message.toUtf8().constData());
}

void BM_RollToStamp(benchmark::State& state) { rollAndCut(state, false); }
BENCHMARK(BM_RollToStamp)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RollAndCut(benchmark::State& state) { rollAndCut(state, true); }
BENCHMARK(BM_RollAndCut)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) { return kestrix::bench::runOnTheBenchProduction(argc, argv); }
