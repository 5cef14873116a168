// The daily batch on a 500-clip day of the 60-day production: every one of
// the 25 files on its own, and all of them in one run (aim: under 5 s in a
// Release build).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "BenchDays.h"
#include "BenchProduction.h"
#include "reports/batch/DailyReportBatch.h"
#include "reports/batch/DailyReportSelection.h"

namespace {

using namespace kestrix;
using namespace kestrix::bench;

struct OpenDay {
    std::unique_ptr<Document> document;
    QString day;
};

OpenDay openDay() {
    OpenDay open{production().open(), {}};
    if (open.document) open.day = dayOf500Clips(*open.document->currentProduction(), open.document->lastSelectedEpisodeUUID()).uuid;
    return open;
}

void runBatch(benchmark::State& state, const QStringList& names) {
    OpenDay open = openDay();
    if (!open.document) return state.SkipWithError("the production did not open");
    QTemporaryDir folder;
    DailyReportBatch batch(*open.document->currentProduction(), 2);
    int files = 0;
    for (auto _ : state) {
        const DailyBatchResult result = batch.run(open.day, DailyBatchFolder(folder.path()), names);
        files = int(result.files.size());
        if (!result.ok()) state.counters["failed"] = double(result.failed.size());
    }
    state.counters["files"] = files;
}

// Argument: the report's place in the selection window.
void BM_DailyBatchReport(benchmark::State& state) {
    const DailyReportItem item = DailyReportSelection::items().at(state.range(0));
    state.SetLabel(item.name.toStdString());
    runBatch(state, {item.name});
}
BENCHMARK(BM_DailyBatchReport)->DenseRange(0, 24)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);

void BM_DailyBatchAll25(benchmark::State& state) {
    QStringList all;
    for (const DailyReportItem& item : DailyReportSelection::items()) all << item.name;
    runBatch(state, all);
}
BENCHMARK(BM_DailyBatchAll25)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);

}  // namespace

int main(int argc, char** argv) { return kestrix::bench::runOnTheBenchProduction(argc, argv); }
