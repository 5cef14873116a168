#include <benchmark/benchmark.h>

#include <QFile>

#include "script/readers/FinalDraftReader.h"
#include "script/readers/FountainReader.h"
#include "script/readers/PdfScriptReader.h"

// How long the script readers take on the largest screenplays of the shared
// fixtures: Big Fish as printed by Final Draft 11 (128 pages, 1.3 MB) and as
// its Final Draft file (192 scenes, 370 KB). The aim: the PDF in less than
// twice the time `pdftotext -layout` takes on it, the FDX in under a second.
namespace {

QString fixture(const char* relativePath) {
    return QStringLiteral(KESTRIX_FIXTURES_DIR "/scripts/") + QLatin1String(relativePath);
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ReadLargestPdf(benchmark::State& state) {
    const QString path = fixture("pdf/fd11-bigfish.pdf");
    for (auto _ : state) {
        const kestrix::ScriptReadResult result = kestrix::PdfScriptReader::read(path);
        if (result.script.scenes.size() != 192) state.SkipWithError("Big Fish did not read as 192 scenes");
        benchmark::DoNotOptimize(result);
    }
    state.counters["pages"] = 128;
}
BENCHMARK(ReadLargestPdf)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void ReadLargestFinalDraftFile(benchmark::State& state) {
    const QByteArray data = bytesOf(fixture("fdx/fd11-bigfish.fdx"));
    for (auto _ : state) {
        const kestrix::ScriptReadResult result = kestrix::FinalDraftReader::read(data);
        if (result.script.scenes.size() != 192) state.SkipWithError("Big Fish did not read as 192 scenes");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * data.size());
}
BENCHMARK(ReadLargestFinalDraftFile)->Unit(benchmark::kMillisecond);

void ReadLargestFountainFile(benchmark::State& state) {
    const QByteArray data = bytesOf(fixture("fountain/big-fish.fountain"));
    for (auto _ : state) benchmark::DoNotOptimize(kestrix::FountainReader::read(data));
    state.SetBytesProcessed(state.iterations() * data.size());
}
BENCHMARK(ReadLargestFountainFile)->Unit(benchmark::kMillisecond);

// A 90 KB Fountain line of unpaired emphasis marks (" *x" over and over):
// it should read about as fast as any other 90 KB of text.
void ReadLongLineOfEmphasisMarks(benchmark::State& state) {
    const QByteArray data = "INT. HOUSE - DAY\n\n" + QByteArray(" *x").repeated(30000) + "\n";
    for (auto _ : state) benchmark::DoNotOptimize(kestrix::FountainReader::read(data));
    state.SetBytesProcessed(state.iterations() * data.size());
}
BENCHMARK(ReadLongLineOfEmphasisMarks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
