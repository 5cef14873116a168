// The shot window on a long production: the demo production's feature script
// shot in 60 days (made once and kept in the temporary folder, or at
// $KESTRIX_BENCH_PRODUCTION). Measures opening the file with its main-window
// data, opening the shot window on a day, and rolling and cutting a take on a
// two-camera setup. Aims: opening under 300 ms, roll to stamp under 5 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>

#include "app/AppController.h"
#include "app/Document.h"
#include "app/scenes/SceneListsController.h"
#include "mail/MailHandoff.h"
#include "measures/TimecodeCalculator.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "shots/DayClipListing.h"
#include "shootdays/ShootDaySchedule.h"
#include "shots/ShotWindowController.h"
#include "shots/demo/DemoProductionBuilder.h"
#include "ui/NotificationCenter.h"
#include "ui/ScriptedUserInterface.h"

namespace {

using namespace kestrix;

constexpr int kDays = 60;
constexpr int kTakesPerSetup = 10;

QString cachedProductionPath() {
    const QString configured = qEnvironmentVariable("KESTRIX_BENCH_PRODUCTION");
    if (!configured.isEmpty()) return configured;
    return QDir::temp().filePath(QStringLiteral("kestrix-shot-bench-%1days-v2.kestrixss").arg(kDays));
}

// The settings (and so the account) kept beside the generated production:
// a production opens only for an account among its participants.
QString settingsPath() { return cachedProductionPath() + QStringLiteral(".settings.ini"); }

// A signed-in user and a working copy of the generated production.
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
    }

    std::unique_ptr<Document> open() {
        auto document = std::make_unique<Document>(app_);
        if (document->readFromFile(path_) != Document::Status::Opened) return nullptr;
        return document;
    }

    AppController& app() { return app_; }
    UserDefaults& defaults() { return defaults_; }
    ScriptedUserInterface& ui() { return ui_; }
    NotificationCenter& notifications() { return notifications_; }

private:
    // The production is made under a file of its own in the same account, so
    // that its owner opens it.
    void generate(const QString& target) {
        QString partial = target;
        partial.insert(partial.lastIndexOf(QLatin1Char('.')), QStringLiteral("-partial"));
        QFile::remove(partial);
        {
            Document document(app_);
            DemoOptions options;
            options.days = kDays;
            try {
                DemoProductionBuilder(app_).build(document, partial, QStringLiteral("Low Water"), QString(), options);
            } catch (const std::runtime_error& error) {
                qFatal("The benchmark production could not be made: %s", error.what());
            }
        }
        QFile::rename(partial, target);
    }

    QTemporaryDir dir_;
    UserDefaults defaults_;
    ScriptedUserInterface ui_;
    NotificationCenter notifications_;
    AppController app_;
    QString path_;
};

BenchProduction& production() {
    static BenchProduction shared;
    return shared;
}

QString dayTitled(Production& production, const QString& title) {
    const QList<Record> days = ShootDaySchedule(production).accountingDaysTitled(title);
    return days.isEmpty() ? QString() : days.first().uuid();
}

// The shot window's collaborators with a clock the benchmark moves on.
struct ShotWindowHarness {
    ShotWindowHarness(Production& shoot, BenchProduction& bench)
        : services{shoot, bench.ui(), bench.notifications(), mail, [this] { return now; }, timeOfDay()} {}

    static TimecodeSource timeOfDay() {
        return {[](const QDateTime& instant) {
                    return TimecodeCalculator::calc25FPS(instant.time().msecsSinceStartOfDay() / 1000.0);
                },
                [] { return true; }};
    }

    MailHandoff mail{QStringLiteral("true")};
    QDateTime now = QDateTime(QDate(2025, 5, 23), QTime(9, 0));
    ShotWindowServices services;
};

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
        benchmark::DoNotOptimize(window.takeList().size() + window.otherSlates().size());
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

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("KestrixBench"));
    QCoreApplication::setApplicationName(QStringLiteral("KestrixBench"));
    ::benchmark::Initialize(&argc, argv);
    production();  // generate or copy the production before any timing
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
