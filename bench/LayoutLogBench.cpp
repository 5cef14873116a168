// The layout-driven editor's log of the busiest day of the 60-day demo
// production (the shot benchmark's production, made once and kept in the
// temporary folder, or at $KESTRIX_BENCH_PRODUCTION), filled up to 500
// clips: a 20-field clip-row layout built, paginated and written as PDF.
// Aim: under 1.5 s.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>

#include "app/AppController.h"
#include "app/Document.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "reports/engine/BaseReport.h"
#include "reports/clips/ReportClipQueries.h"
#include "reports/engine/ReportPdfWriter.h"
#include "reports/layouts/LayoutEditorLogFactory.h"
#include "reports/layouts/ReportEditorLog3.h"
#include "reports/layouts/ReportLayoutStore.h"
#include "settings/UserDefaults.h"
#include "shootdays/ShootDaySchedule.h"
#include "shots/DayClipListing.h"
#include "shots/demo/DemoProductionBuilder.h"
#include "ui/NotificationCenter.h"
#include "ui/ScriptedUserInterface.h"

namespace {

using namespace kestrix;

constexpr int kDays = 60;
constexpr int kClipsOnTheDay = 500;

QString cachedProductionPath() {
    const QString configured = qEnvironmentVariable("KESTRIX_BENCH_PRODUCTION");
    if (!configured.isEmpty()) return configured;
    return QDir::temp().filePath(QStringLiteral("kestrix-shot-bench-%1days-v2.kestrixss").arg(kDays));
}

QString settingsPath() { return cachedProductionPath() + QStringLiteral(".settings.ini"); }

// Twenty fields: the editor's log columns on the first line, the camera
// values behind their labels on the second and third.
ReportLayout twentyFieldLayout() {
    ReportLayout layout;
    layout.title = QStringLiteral("Bench Log");
    layout.width = 540;
    const std::tuple<int, double, double, double> fields[] = {
        {1, 0, 2, 40},     {2, 40, 2, 35},    {3, 75, 2, 40},    {7, 115, 2, 150},  {11, 265, 2, 40},
        {13, 305, 2, 35},  {15, 340, 2, 35},  {17, 375, 2, 40},  {22, 415, 2, 100}, {26, 515, 2, 25},
        {43, 0, 16, 90},   {45, 90, 16, 90},  {47, 180, 16, 90}, {49, 270, 16, 90}, {51, 360, 16, 90},
        {53, 0, 30, 90},   {55, 90, 30, 90},  {57, 180, 30, 90}, {59, 270, 30, 90}, {25, 360, 30, 180},
    };
    for (const auto& [type, left, top, width] : fields)
        layout.fields << ReportLayoutField{{}, {}, type, left, top, width, ReportFieldAlignment::Left};
    return layout;
}

class BenchProduction {
public:
    BenchProduction() : defaults_(settingsPath()), app_(defaults_, ui_, notifications_) {
        defaults_.setValue(QString::fromLatin1(keys::PickListsFileLocationFormat).arg(QCoreApplication::applicationName()),
                           dir_.filePath(QStringLiteral("MasterData.kestrixmd")));
        defaults_.setValue(QString::fromLatin1(keys::AccountMessageDisplayed), QStringLiteral("Y"));
        if (!app_.isSignedIn()) app_.createLocalAccount(QStringLiteral("Bench"), QStringLiteral("Mark"), QString());
        const QString cached = cachedProductionPath();
        if (!QFile::exists(cached)) generate(cached);
        path_ = dir_.filePath(QStringLiteral("Bench.kestrixss"));
        QFile::copy(cached, path_);
        QFile(path_).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        document_ = std::make_unique<Document>(app_);
        if (document_->readFromFile(path_) != Document::Status::Opened) qFatal("the production did not open");
        Production& shoot = *document_->currentProduction();
        layout_ = twentyFieldLayout();
        ReportLayoutStore(shoot).save(layout_);
        for (const Record& day : ShootDaySchedule(shoot).accountingDaysInUse()) {
            const int clips = int(DayClipListing(shoot).clipsOfDay(day.uuid()).size());
            if (clips > busiestClips_) {
                busiestClips_ = clips;
                busiestDay_ = day.uuid();
            }
        }
        fillBusiestDayTo(kClipsOnTheDay);
    }

    // The demo's busiest day holds somewhat fewer clips than a heavy day: the
    // working copy moves whole setups of other days onto it until it holds
    // at least `clips` complete clips.
    void fillBusiestDayTo(int clips) {
        Production& shoot = production();
        int complete = int(ReportClipQueries(shoot).clipsOfDay(busiestDay_).size());
        const QList<Record> shots = shoot.store().select(QStringLiteral("tblShot"),
                                                         QStringLiteral("DeletedFlag = 0 AND stripBoardDayUUID<>?"),
                                                         {busiestDay_}, QStringLiteral("stripBoardDayUUID, shotOrder"));
        for (Record shot : shots) {
            if (complete >= clips) break;
            shot.setValue(QStringLiteral("stripBoardDayUUID"), busiestDay_);
            shoot.save(shot);
            complete = int(ReportClipQueries(shoot).clipsOfDay(busiestDay_).size());
        }
    }

    Production& production() { return *document_->currentProduction(); }
    QString pdfPath() const { return dir_.filePath(QStringLiteral("Layout Log.pdf")); }
    const QString& busiestDay() const { return busiestDay_; }
    const ReportLayout& layout() const { return layout_; }

private:
    void generate(const QString& target) {
        QString partial = target;
        partial.insert(partial.lastIndexOf(QLatin1Char('.')), QStringLiteral("-partial"));
        QFile::remove(partial);
        {
            Document document(app_);
            DemoOptions options;
            options.days = kDays;
            DemoProductionBuilder(app_).build(document, partial, QStringLiteral("Low Water"), QString(), options);
        }
        QFile::rename(partial, target);
    }

    QTemporaryDir dir_;
    UserDefaults defaults_;
    ScriptedUserInterface ui_;
    NotificationCenter notifications_;
    AppController app_;
    QString path_;
    std::unique_ptr<Document> document_;
    ReportLayout layout_;
    QString busiestDay_;
    int busiestClips_ = 0;
};

BenchProduction& bench() {
    static BenchProduction shared;
    return shared;
}

void BM_LayoutEditorLogOfTheBusiestDay(benchmark::State& state) {
    BenchProduction& shoot = bench();
    int clips = 0;
    int pages = 0;
    for (auto _ : state) {
        std::unique_ptr<BaseReport> report = LayoutEditorLogFactory::make(
            shoot.production(), shoot.busiestDay(), shoot.layout().uuid, false, 0, 0, QDateTime::currentDateTime());
        if (!report) return state.SkipWithError("no report");
        report->build();
        if (ReportPdfWriter::write(*report, shoot.pdfPath())) return state.SkipWithError("the PDF was not written");
        pages = report->pageCount();
        clips = int(static_cast<const ReportEditorLog3&>(*report).clips().size());
    }
    state.counters["pages"] = pages;
    // KESTRIX_BENCH_KEEP_PDF=path keeps the last log for a look.
    const QString keep = qEnvironmentVariable("KESTRIX_BENCH_KEEP_PDF");
    if (!keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(shoot.pdfPath(), keep);
    }
    state.counters["clips"] = clips;
}
BENCHMARK(BM_LayoutEditorLogOfTheBusiestDay)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("KestrixBench"));
    QCoreApplication::setApplicationName(QStringLiteral("KestrixBench"));
    ::benchmark::Initialize(&argc, argv);
    bench();  // open the production and pick the day before any timing
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
