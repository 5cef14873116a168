// Media figures: listing a scene's 200 attachments of 10 MB each, writing a
// 1080p still of the live video, the night filter on a 24-megapixel photo,
// and LTC decoding against real time. Aims: listing under 20 ms, still under
// 100 ms, night filter under 1.5 s, LTC faster than 100 × real time.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>

#include "app/AppController.h"
#include "app/Document.h"
#include "attachments/AttachmentStore.h"
#include "ltc/LtcGenerator.h"
#include "ltc/LtcReader.h"
#include "ltc/PcmWavWriter.h"
#include "model/SettingsKeys.h"
#include "photos/PhotoAdjustments.h"
#include "settings/UserDefaults.h"
#include "ui/NotificationCenter.h"
#include "ui/ScriptedUserInterface.h"
#include "video/ImageSequenceFrameSource.h"
#include "video/VideoWindowController.h"

namespace {

using namespace kestrix;

// The scene that every attachment is added under and listed back from.
const QString kScene = QStringLiteral("be7c0000-0000-4000-8000-000000000200");
constexpr int kAttachments = 200;
// 10 × 1024 × 1024 = 10,485,760 bytes, so the 200 attachments put about 2.1 GB into the temporary
// folder.
constexpr int kAttachmentBytes = 10 * 1024 * 1024;
// At 25 frames a second this is 1500 LTC frames.
constexpr double kLtcSeconds = 60.0;

QTemporaryDir& folder() {
    // One folder shared by every benchmark in the program, made on first use and removed with its
    // contents when the program exits.
    static QTemporaryDir dir;
    return dir;
}

// A signed-in account and a production holding the 200 attachments, made once.
struct AttachmentProduction {
    // Members are built in declaration order, so defaults, ui and notifications exist before app
    // takes references to them.
    AttachmentProduction() : defaults(folder().filePath(QStringLiteral("settings.ini"))), app(defaults, ui, notifications) {
        defaults.setValue(QString::fromLatin1(keys::PickListsFileLocationFormat).arg(QCoreApplication::applicationName()),
                          folder().filePath(QStringLiteral("MasterData.kestrixmd")));
        defaults.setValue(QString::fromLatin1(keys::AccountMessageDisplayed), QStringLiteral("Y"));
        app.createLocalAccount(QStringLiteral("Bench"), QStringLiteral("Mark"), QString());
        // Held as a member so the production stays open for the listing benchmark.
        document = std::make_unique<Document>(app);
        if (document->createAt(folder().filePath(QStringLiteral("Attachments.kestrixss")), AppController::Feature, false)
            != Document::Status::Opened)
            return;
        AttachmentStore store(*document->currentProduction());
        QByteArray content(kAttachmentBytes, 'k');
        for (int i = 0; i < kAttachments; ++i) {
            // Changing the first byte gives each of the 200 attachments different content; the
            // names run take-0.mov to take-199.mov.
            content[0] = char(i);
            store.addContent(kScene, content, QStringLiteral("take-%1.mov").arg(i), {}, false);
        }
    }

    UserDefaults defaults;
    ScriptedUserInterface ui;
    NotificationCenter notifications;
    AppController app;
    std::unique_ptr<Document> document;
};

void BM_ListTwoHundredTenMegabyteAttachments(benchmark::State& state) {
    // Static, so the 2.1 GB of attachments is written once, on the first call, and outside the
    // timed loop.
    static AttachmentProduction production;
    if (!production.document) return state.SkipWithError("the production was not made");
    AttachmentStore store(*production.document->currentProduction());
    for (auto _ : state) {
        const QList<AttachmentListing> listed = store.list(kScene);
        // The count is checked every iteration, so a partial listing cannot pass as a fast one.
        if (listed.size() != kAttachments) return state.SkipWithError("not every attachment was listed");
        benchmark::DoNotOptimize(listed.size());
    }
}
BENCHMARK(BM_ListTwoHundredTenMegabyteAttachments)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_WriteA1080pStill(benchmark::State& state) {
    const QString stills = folder().filePath(QStringLiteral("stills"));
    QDir().mkpath(stills);
    QImage frame(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) frame.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    // The folder holding this one PNG serves as the video device: its path is the device id that
    // the frame source is made from.
    frame.save(QDir(stills).filePath(QStringLiteral("frame.png")));
    ScriptedUserInterface ui;
    NotificationCenter notifications;
    ImageSequenceFrameSource* feed = nullptr;
    VideoWindowController video(
        ui, notifications, [&] { return QList<VideoDevice>{{stills, QStringLiteral("stills")}}; },
        [&](const VideoDevice& device, QSize) -> std::unique_ptr<FrameSource> {
            auto source = std::make_unique<ImageSequenceFrameSource>(device.id, [] { return QDateTime::currentDateTime(); });
            // The controller owns the source; feed is a plain pointer to it, set only when the
            // controller calls this factory.
            feed = source.get();
            return source;
        });
    video.startFeed();
    // feed is used on the strength of startFeed having called the factory; showNextFrame gives the
    // controller a frame to capture.
    feed->showNextFrame();
    const QString path = folder().filePath(QStringLiteral("still.jpg"));
    for (auto _ : state) {
        video.capturePhotoToFile(path);
        while (video.pendingCaptures() > 0) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
}
BENCHMARK(BM_WriteA1080pStill)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_NightFilterOn24Megapixels(benchmark::State& state) {
    QImage photo(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        // Filled through scan lines rather than setPixel; red runs from 0 at x = 0 to 254 at x =
        // 5999, since 5999 × 255 / 6000 is 254.96, truncated.
        QRgb* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) line[x] = qRgb(x * 255 / 6000, y * 255 / 4000, 60);
    }
    for (auto _ : state) {
        // The 24,000,000-pixel photo is made once; only the filter is timed.
        const QImage night = PhotoAdjustments::nightFilter(photo);
        if (night.isNull()) return state.SkipWithError("the filter failed");
        benchmark::DoNotOptimize(night.constBits());
    }
}
BENCHMARK(BM_NightFilterOn24Megapixels)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_DecodeAMinuteOfLtc(benchmark::State& state) {
    const QString wav = folder().filePath(QStringLiteral("minute.wav"));
    const LtcRate rate = *LtcRate::named(QStringLiteral("25"));
    // Starts at 10:00:00:00 and writes kLtcSeconds × 25 = 1500 frames at the generator's default
    // sample rate.
    PcmWavWriter::write(wav, LtcGenerator::samples({10, 0, 0, 0}, rate, int(kLtcSeconds * 25)),
                        LtcGenerator::kDefaultSampleRate, nullptr);
    double seconds = 0;
    for (auto _ : state) {
        // Timed separately with a steady clock so the decoding time can be turned into a ratio
        // against real time.
        const auto start = std::chrono::steady_clock::now();
        const LtcReadResult result = LtcReader::readWav(wav);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!result.reading) return state.SkipWithError("no reading");
    }
    // The audio decoded divided by the time spent: 10 iterations of a 60 s file taking 3 s in all
    // give 60 × 10 / 3 = 200 times real time.
    state.counters["timesRealTime"] = kLtcSeconds * double(state.iterations()) / seconds;
}
BENCHMARK(BM_DecodeAMinuteOfLtc)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    // No application name is set here, so Qt's default, taken from the executable, formats the
    // pick-lists key.
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
