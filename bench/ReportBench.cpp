// Printed reports on the 60-day production: the editor's log of a day of at
// least 500 clips built and written as PDF (aim: under 1 s), and the first
// page of its preview painted (aim: under 200 ms). The largest day is grown to
// 500 clips in the working copy when the demo made it smaller.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "BenchDays.h"
#include "BenchProduction.h"
#include "reports/ReportFactory.h"
#include "reports/engine/BaseReport.h"
#include "reports/engine/ReportPainter.h"
#include "reports/engine/ReportPdfWriter.h"
#include "shots/DayClipListing.h"

namespace {

using namespace kestrix;
using namespace kestrix::bench;

ReportRequest editorLogOf(const QString& dayUUID) {
    ReportRequest request;
    request.kind = QStringLiteral("editor-log");
    request.stripBoardDayUUID = dayUUID;
    request.printedAt = QDateTime(QDate(2025, 5, 23), QTime(19, 0));
    return request;
}

void BM_EditorLogOfA500ClipDayToPdf(benchmark::State& state) {
    auto document = production().open();
    if (!document) return state.SkipWithError("the production did not open");
    Production& shoot = *document->currentProduction();
    const LargestDay day = dayOf500Clips(shoot, document->lastSelectedEpisodeUUID());
    QTemporaryDir out;
    int pages = 0;
    for (auto _ : state) {
        ReportFactory::Result made = ReportFactory::make(shoot, editorLogOf(day.uuid));
        if (!made.report) return state.SkipWithError(made.error.toUtf8().constData());
        if (ReportPdfWriter::write(*made.report, out.filePath(QStringLiteral("log.pdf"))))
            return state.SkipWithError("the PDF was not written");
        pages = made.report->pageCount();
    }
    state.counters["dayClips"] = day.clips;
    state.counters["pages"] = pages;
}
BENCHMARK(BM_EditorLogOfA500ClipDayToPdf)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_EditorLogFirstPreviewPage(benchmark::State& state) {
    auto document = production().open();
    if (!document) return state.SkipWithError("the production did not open");
    Production& shoot = *document->currentProduction();
    const LargestDay day = dayOf500Clips(shoot, document->lastSelectedEpisodeUUID());
    for (auto _ : state) {
        ReportFactory::Result made = ReportFactory::make(shoot, editorLogOf(day.uuid));
        if (!made.report) return state.SkipWithError(made.error.toUtf8().constData());
        const QSizeF paper = made.report->pageSetup().paper;
        QImage page(int(paper.width() * 1.5), int(paper.height() * 1.5), QImage::Format_ARGB32_Premultiplied);
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.scale(1.5, 1.5);
        ReportPainter::drawPage(*made.report, 0, painter);
    }
}
BENCHMARK(BM_EditorLogFirstPreviewPage)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) { return kestrix::bench::runOnTheBenchProduction(argc, argv); }
