// The clip grids on a long production: the demo production's feature script
// shot in 60 days. Measures loading the busiest day's slate grid, one cell
// edit with the refresh of three open grids, and a sound-roll change that
// follows on through the rest of the busiest day. Aims: load under 100 ms,
// edit and refresh under 20 ms (median), the follow-on under 50 ms.
#include <benchmark/benchmark.h>

#include "BenchProduction.h"
#include "model/SqliteDatabase.h"
#include "shots/grid/ClipGridController.h"
#include "shots/grid/ClipGridSource.h"

namespace {

using namespace kestrix;
using namespace kestrix::bench;

QString busiestDay(Production& shoot) {
    SqliteStatement& query = shoot.database().statement(QStringLiteral(
        "SELECT s.stripBoardDayUUID, COUNT(*) AS clips FROM tblClip c "
        "JOIN tblTakeCameraSetting tcs ON tcs.takeCameraSettingUUID = c.takeCameraSettingUUID "
        "JOIN tblTake t ON t.takeUUID = tcs.takeUUID JOIN tblShot s ON s.shotUUID = t.shotUUID "
        "WHERE c.DeletedFlag = 0 GROUP BY s.stripBoardDayUUID ORDER BY clips DESC LIMIT 1"));
    const QString day = query.step() ? query.text(0) : QString();
    query.reset();
    return day;
}

ClipGridServices services(Production& shoot) {
    return {shoot, production().ui(), production().notifications(), 2};
}

void BM_LoadBusiestDaySlateGrid(benchmark::State& state) {
    auto document = production().open();
    if (!document) return state.SkipWithError("the production did not open");
    Production& shoot = *document->currentProduction();
    const QString day = busiestDay(shoot);
    qsizetype rows = 0;
    for (auto _ : state) {
        ClipGridController grid(services(shoot), ClipGridController::Grid::DaySlates, day);
        rows = grid.rows().size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_LoadBusiestDaySlateGrid)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The day's slate grid, a setup's takes and its other setups are open; a lens
// typed in the slate grid reaches the other two.
void BM_EditAndRefreshThreeGrids(benchmark::State& state) {
    auto document = production().open();
    if (!document) return state.SkipWithError("the production did not open");
    Production& shoot = *document->currentProduction();
    const QString day = busiestDay(shoot);
    ClipGridController slates(services(shoot), ClipGridController::Grid::DaySlates, day);
    const ClipGridRow target = slates.rows().value(slates.rows().size() / 2);
    ClipGridController takes(services(shoot), ClipGridController::Grid::ShotTakes, day, target.shotUUID);
    ClipGridController others(services(shoot), ClipGridController::Grid::OtherSlates, day, target.shotUUID);
    int edit = 0;
    for (auto _ : state) {
        const QString lens = QStringLiteral("%1mm").arg(24 + (edit++ % 2) * 11);
        if (!slates.controlTextDidEndEditing(target.clipUUID, QStringLiteral("lens"), lens))
            return state.SkipWithError("the edit was refused");
        benchmark::DoNotOptimize(takes.rows().size() + others.rows().size());
    }
}
BENCHMARK(BM_EditAndRefreshThreeGrids)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Every clip of the busiest day on one sound roll; the first clip's roll is
// changed and every later clip follows.
void BM_SoundRollFollowOnThroughTheDay(benchmark::State& state) {
    auto document = production().open();
    if (!document) return state.SkipWithError("the production did not open");
    Production& shoot = *document->currentProduction();
    const QString day = busiestDay(shoot);
    {
        Transaction transaction(shoot.database());
        SqliteStatement& same = shoot.database().statement(QStringLiteral(
            "UPDATE tblClip SET soundRoll = 'SR900', mOSFlag = 0 WHERE takeCameraSettingUUID IN ("
            "SELECT tcs.takeCameraSettingUUID FROM tblTakeCameraSetting tcs JOIN tblTake t ON t.takeUUID = tcs.takeUUID "
            "JOIN tblShot s ON s.shotUUID = t.shotUUID WHERE s.stripBoardDayUUID = ?)"));
        same.bindAll({day});
        same.step();
        same.reset();
        transaction.commit();
    }
    ClipGridController slates(services(shoot), ClipGridController::Grid::DaySlates, day);
    ClipGridSource source(shoot);
    const QString first = source.dayClips(day).first().clipUUID;
    const qsizetype dayClips = source.dayClips(day).size();
    int edit = 0;
    for (auto _ : state) {
        const QString roll = QStringLiteral("SR%1").arg(901 + edit++);
        if (!slates.controlTextDidEndEditing(first, QStringLiteral("soundRoll"), roll))
            return state.SkipWithError("the edit was refused");
    }
    state.counters["dayClips"] = double(dayClips);
}
BENCHMARK(BM_SoundRollFollowOnThroughTheDay)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) { return runOnTheBenchProduction(argc, argv); }
