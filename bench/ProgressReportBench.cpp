// The daily progress report on the 60-day production (BenchProduction.h):
// computing a late day's figures, and computing, laying out and writing its
// PDF in each page design. Aim: the whole report under 0.5 s.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "BenchProduction.h"
#include "reports/engine/ReportPdfWriter.h"
#include "reports/progress/ProgressReportCalculator.h"
#include "reports/progress/ProgressReportFactory.h"

namespace {

using namespace kestrix;
using namespace kestrix::bench;

QString lateDay(Production& shoot) {
    return dayTitled(shoot, QStringLiteral("Day %1").arg(kDays - 5));
}

// Argument: with the other units of the day's report group (1) or not (0).
void BM_ProgressFigures(benchmark::State& state) {
    auto document = production().open();
    if (!document) return state.SkipWithError("the production did not open");
    Production& shoot = *document->currentProduction();
    const QString day = lateDay(shoot);
    for (auto _ : state) {
        const ProgressReportFigures figures =
            ProgressReportCalculator(shoot, day, state.range(0) != 0, document->lastSelectedEpisodeUUID()).compute();
        benchmark::DoNotOptimize(figures.previousSetups);
    }
}
BENCHMARK(BM_ProgressFigures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(3);

// Figures, page layout and the PDF file; argument: the page design.
void BM_ProgressReportToPdf(benchmark::State& state) {
    auto document = production().open();
    if (!document) return state.SkipWithError("the production did not open");
    Production& shoot = *document->currentProduction();
    const QString day = lateDay(shoot);
    const QDateTime printedAt(QDate(2025, 6, 1), QTime(19, 0));
    QTemporaryDir folder;
    int pages = 0;
    for (auto _ : state) {
        const auto report = ProgressReportFactory::make(shoot, day, ProgressReportKind::Daily, true, 0,
                                                        int(state.range(0)), {}, printedAt);
        if (const auto error = ReportPdfWriter::write(*report, folder.filePath(QStringLiteral("progress.pdf"))))
            return state.SkipWithError(error->toUtf8().constData());
        pages = report->pageCount();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ProgressReportToPdf)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) { return kestrix::bench::runOnTheBenchProduction(argc, argv); }
