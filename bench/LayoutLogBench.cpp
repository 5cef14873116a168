// The layout-driven editor's log on the 60-day production: a 20-field
// clip-row layout over its busiest day, filled up to 500 clips, built,
// paginated and written as PDF. Aim: under 1.5 s.
#include <benchmark/benchmark.h>


#include "BenchProduction.h"
#include "reports/clips/ReportClipQueries.h"
#include "reports/engine/BaseReport.h"
#include "reports/engine/ReportPdfWriter.h"
#include "reports/layouts/LayoutEditorLogFactory.h"
#include "reports/layouts/ReportEditorLog3.h"
#include "reports/layouts/ReportLayoutStore.h"
#include "shots/DayClipListing.h"

namespace {

using namespace kestrix;
using namespace kestrix::bench;

constexpr int kClipsOnTheDay = 500;

// The editor's log columns on the first line, the camera values behind their
// labels on the second and third.
ReportLayout twentyFieldLayout() {
    ReportLayout layout;
    layout.title = QStringLiteral("Bench Log");
    layout.width = 540;
    const std::tuple<int, double, double, double> fields[] = {
        {1, 0, 2, 40},    {2, 40, 2, 35},   {3, 75, 2, 40},    {7, 115, 2, 150},  {11, 265, 2, 40},
        {13, 305, 2, 35}, {15, 340, 2, 35}, {17, 375, 2, 40},  {22, 415, 2, 100}, {26, 515, 2, 25},
        {43, 0, 16, 90},  {45, 90, 16, 90}, {47, 180, 16, 90}, {49, 270, 16, 90}, {51, 360, 16, 90},
        {53, 0, 30, 90},  {55, 90, 30, 90}, {57, 180, 30, 90}, {59, 270, 30, 90}, {25, 360, 30, 180},
    };
    for (const auto& [type, left, top, width] : fields)
        layout.fields << ReportLayoutField{{}, {}, type, left, top, width, ReportFieldAlignment::Left};
    return layout;
}

QString busiestDay(Production& shoot) {
    QString busiest;
    int most = 0;
    for (const Record& day : ShootDaySchedule(shoot).accountingDaysInUse()) {
        const int clips = int(DayClipListing(shoot).clipsOfDay(day.uuid()).size());
        if (clips > most) {
            most = clips;
            busiest = day.uuid();
        }
    }
    return busiest;
}

// The working copy moves whole setups of other days onto the day until it
// holds at least kClipsOnTheDay complete clips.
void fillTo500Clips(Production& shoot, const QString& dayUUID) {
    int complete = int(ReportClipQueries(shoot).clipsOfDay(dayUUID).size());
    const QList<Record> shots =
        shoot.store().select(QStringLiteral("tblShot"), QStringLiteral("DeletedFlag = 0 AND stripBoardDayUUID<>?"),
                             {dayUUID}, QStringLiteral("stripBoardDayUUID, shotOrder"));
    for (Record shot : shots) {
        if (complete >= kClipsOnTheDay) break;
        shot.setValue(QStringLiteral("stripBoardDayUUID"), dayUUID);
        shoot.save(shot);
        complete = int(ReportClipQueries(shoot).clipsOfDay(dayUUID).size());
    }
}

void BM_LayoutEditorLogOfA500ClipDayToPdf(benchmark::State& state) {
    auto document = production().open();
    if (!document) return state.SkipWithError("the production did not open");
    Production& shoot = *document->currentProduction();
    ReportLayout layout = twentyFieldLayout();
    ReportLayoutStore(shoot).save(layout);
    const QString day = busiestDay(shoot);
    fillTo500Clips(shoot, day);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("layout log.pdf"));
    int clips = 0;
    int pages = 0;
    for (auto _ : state) {
        std::unique_ptr<BaseReport> report = LayoutEditorLogFactory::make(shoot, day, layout.uuid, false, 0, 0,
                                                                          QDateTime(QDate(2025, 5, 23), QTime(19, 0)));
        if (!report) return state.SkipWithError("no report");
        report->build();
        if (ReportPdfWriter::write(*report, pdf)) return state.SkipWithError("the PDF was not written");
        pages = report->pageCount();
        clips = int(static_cast<const ReportEditorLog3&>(*report).clips().size());
    }
    state.counters["clips"] = clips;
    state.counters["pages"] = pages;
    // KESTRIX_BENCH_KEEP_PDF=path keeps the last log for a look.
    const QString keep = qEnvironmentVariable("KESTRIX_BENCH_KEEP_PDF");
    if (!keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(pdf, keep);
    }
}
BENCHMARK(BM_LayoutEditorLogOfA500ClipDayToPdf)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) { return kestrix::bench::runOnTheBenchProduction(argc, argv); }
