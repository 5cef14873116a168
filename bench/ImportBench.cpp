// Whole imports of the largest fixture scripts, through the core: reading is
// done once; each iteration imports into a fresh copy of an empty production.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>

#include "app/AppController.h"
#include "app/Document.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "script/import/ImportRequest.h"
#include "script/import/ScriptImportRunner.h"
#include "script/readers/FountainReader.h"
#include "script/readers/ScriptFileReader.h"
#include "script/revisions/ScriptRevisions.h"
#include "settings/UserDefaults.h"
#include "ui/NotificationCenter.h"
#include "ui/ScriptedUserInterface.h"

namespace {

using namespace kestrix;

// Fixture names passed to importWholeScript begin with a slash, so they are appended directly to
// this folder path.
const QString kScripts = QStringLiteral(KESTRIX_FIXTURES_DIR "/scripts");

// An empty feature production with one empty revision, made once.
class EmptyProduction {
public:
    // The settings file lives in the object's own temporary folder, so the account and pick-lists
    // location belong to this run alone; dir_ is declared before defaults_, so the folder exists
    // before defaults_ is built from its path.
    EmptyProduction() : defaults_(dir_.filePath(QStringLiteral("settings.ini"))), app_(defaults_, ui_, notifications_) {
        defaults_.setValue(
            QString::fromLatin1(keys::PickListsFileLocationFormat).arg(QCoreApplication::applicationName()),
            dir_.filePath(QStringLiteral("MasterData.kestrixmd")));
        defaults_.setValue(QString::fromLatin1(keys::AccountMessageDisplayed), QStringLiteral("Y"));
        // The settings are new on every run, so the account is created without first asking
        // whether one is signed in, unlike BenchProduction.
        app_.createLocalAccount(QStringLiteral("Bench"), QStringLiteral("Mark"), QString());
        Document document(app_);
        path_ = dir_.filePath(QStringLiteral("Empty.kestrixss"));
        document.createAt(path_, AppController::Feature, false);
        // Kept because every ImportRequest names the episode its script goes into.
        episodeUUID_ = document.lastSelectedEpisodeUUID();
        // The empty production gets one revision, named WHITE, before it is closed, so every copy
        // made from it already holds that revision.
        ScriptRevisions(*document.currentProduction(), episodeUUID_).addRevision(QStringLiteral("WHITE"));
        // Closing here means copy() works from a file that this document no longer has open.
        document.closeCurrentProductionDatabase();
    }

    // A fresh copy to import into.
    QString copy() const {
        const QString target = dir_.filePath(QStringLiteral("Import.kestrixss"));
        // QFile::copy does not overwrite an existing file, so the previous iteration's copy under
        // the same name is removed first.
        QFile::remove(target);
        QFile::copy(path_, target);
        return target;
    }
    const QString& episodeUUID() const { return episodeUUID_; }

private:
    QTemporaryDir dir_;
    UserDefaults defaults_;
    ScriptedUserInterface ui_;
    NotificationCenter notifications_;
    AppController app_;
    QString path_;
    QString episodeUUID_;
};

// Takes a result that was read before it was called, so parsing the script is never inside the
// timed loop; an unreadable script skips the benchmark before any production is made.
void importRead(benchmark::State& state, const ScriptReadResult& read) {
    if (!read.succeeded()) {
        state.SkipWithError("the script cannot be read");
        return;
    }
    // Made before the loop, so creating the account and the empty file is not timed.
    const EmptyProduction empty;
    ImportRequest request;
    request.script = read.script;
    request.episodeUUID = empty.episodeUUID();
    for (auto _ : state) {
        // Only the import is timed; copying the empty production is paused out.
        state.PauseTiming();
        const QString target = empty.copy();
        state.ResumeTiming();
        const ImportResult result = ScriptImportRunner::importOnOwnConnection(target, request, {});
        // The importer's own failure reason becomes the skip message.
        if (!result.succeeded) state.SkipWithError(result.failureReason.toStdString().c_str());
        benchmark::DoNotOptimize(result.processedSceneCount);
    }
    // Both counters describe the script as read, so they are the same whichever iteration ran
    // last.
    state.counters["scenes"] = double(read.script.scenes.size());
    state.counters["parts"] = double(read.script.scriptParts.size());
}

void importWholeScript(benchmark::State& state, const QString& fixture) {
    importRead(state, ScriptFileReader::read(kScripts + fixture));
}

// A Fountain script of `scenes` numbered scenes, each in its own location,
// with speeches by `speakers` characters spread over them.
QByteArray generatedScript(int scenes, int speakers) {
    QByteArray text;
    for (int scene = 1; scene <= scenes; ++scene) {
        text += QStringLiteral("INT. PLACE %1 - DAY #%1#\n\nSomething happens in place %1.\n\n").arg(scene).toUtf8();
        // Speaker numbers are dealt round the scenes: with 100 scenes and 2000 speakers, scene 1
        // gets speakers 1, 101, … 1901, which is 20 speeches, and every speaker speaks once; with
        // 0 speakers no scene has a speech.
        for (int speaker = scene - 1; speaker < speakers; speaker += scenes)
            text += QStringLiteral("SPEAKER %1\nA line of speaker %1.\n\n").arg(speaker + 1).toUtf8();
    }
    return text;
}

// Reading and importing together, as the command line does.
void importGenerated(benchmark::State& state, int scenes, int speakers) {
    // The Fountain text is made and read before importRead starts its loop, so neither step lies
    // in the timed iterations.
    const QByteArray text = generatedScript(scenes, speakers);
    const ScriptReadResult read = FountainReader::read(text);
    importRead(state, read);
}

void BM_Import4000NumberedScenes(benchmark::State& state) {
    // 4000 scenes, no speeches.
    importGenerated(state, 4000, 0);
}
void BM_Import2000SpeakingCharacters(benchmark::State& state) {
    // 100 scenes with 20 speeches each.
    importGenerated(state, 100, 2000);
}

// The same script in PDF and in Final Draft form, so the two readers can be compared.
void BM_ImportLargestPdf(benchmark::State& state) {
    importWholeScript(state, QStringLiteral("/pdf/fd11-bigfish.pdf"));
}
void BM_ImportLargestFinalDraft(benchmark::State& state) {
    importWholeScript(state, QStringLiteral("/fdx/fd11-bigfish.fdx"));
}

// Fixed iteration counts keep each whole import from being repeated as often as the library would
// choose for a fast function.
BENCHMARK(BM_ImportLargestPdf)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ImportLargestFinalDraft)->Unit(benchmark::kMillisecond)->Iterations(5);
// Aim: each under 2 s, growing in step with the script.
BENCHMARK(BM_Import4000NumberedScenes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Import2000SpeakingCharacters)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // The platform must be chosen before QGuiApplication is constructed, which lets the run work
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Set before any benchmark runs, since EmptyProduction formats the pick-lists key with the
    // application name.
    QCoreApplication::setOrganizationName(QStringLiteral("KestrixBench"));
    QCoreApplication::setApplicationName(QStringLiteral("KestrixBench"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
