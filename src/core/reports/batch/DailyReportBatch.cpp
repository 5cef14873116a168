/*
 * Turns batch names into jobs for one strip-board day, each job a base file name, an extension and
 * a writer, then places and runs them one at a time. runInOrder first stores the day, the print
 * time, the cleaned title and the day label in members that every job builder reads, so the
 * builders work only after that. jobsFor sends each name to the builder for progress reports,
 * scene CSV exports, file exports or logs. One name can yield several jobs, one per episode or
 * unit. A placing or writing failure is kept as text and the loop goes on.
 */
#include "reports/batch/DailyReportBatch.h"

#include "exports/ClipBinText.h"
#include "exports/ExportFile.h"
#include "exports/ExportFormats.h"
#include "exports/ReportsXMLExports.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "reports/ReportFactory.h"
#include "reports/ReportFileName.h"
#include "reports/batch/DailyReportSelection.h"
#include "reports/batch/ProductionBackup.h"
#include "reports/clips/ReportClipQueries.h"
#include "reports/engine/BaseReport.h"
#include "reports/engine/ReportPdfWriter.h"
#include "shootdays/ShootDaySchedule.h"

namespace kestrix {

namespace {

const QString kPdf = QStringLiteral(".pdf");

// Maps a batch name to the report kind it prints and the sortOrder put in its request (0 shot
// order, 2 camera-roll order), so several names can share one kind.
struct LogKind {
    const char* name;
    const char* kind;
    int sortOrder;
};

// The day-wide logs: the batch's name, the report kind and its order.
const LogKind kDayLogs[] = {
    {"editor-log", "editor-log", 0},
    {"vfx", "vfx", 0},
    {"editor-log-camera-roll", "editor-log", 2},
    {"editor-log-red", "editor-log-red", 0},
    {"editor-log-red-camera-roll", "editor-log-red", 2},
    {"timecode-log", "timecode-log", 0},
    {"timecode-log-camera-roll", "timecode-log", 2},
    {"timecode-photos", "timecode-log-photos", 0},
    {"timecode-photos-camera-roll", "timecode-log-photos", 2},
    {"facing-lined", "facing-lined", 0},
    {"facing-pages", "facing-pages", 0},
    {"detailed-editor-log", "detailed-editor-log", 0},
    {"lined-script", "lined-script", 0},
    {"coverage", "coverage", 0},
};

// The per-episode logs and the day log each one narrows.
const LogKind kEpisodeLogs[] = {
    {"editor-log-episode", "editor-log", 0},
    {"editor-log-red-episode", "editor-log-red", 0},
    {"timecode-log-episode", "timecode-log", 0},
    {"timecode-photos-episode", "timecode-log-photos", 0},
};

}  // namespace

// A name may produce several files, one per episode or unit; this returns the first one written,
// or "" when none was.
QString DailyBatchResult::pathOf(const QString& report) const {
    for (const DailyBatchFile& file : files)
        if (file.report == report) return file.path;
    return {};
}

DailyReportBatch::DailyReportBatch(Production& production, int timecodeType, Progress progress)
    : production_(production), timecodeType_(timecodeType), progress_(std::move(progress)) {}

DailyBatchResult DailyReportBatch::run(const QString& stripBoardDayUUID, const DailyBatchFolder& folder,
                                       const QStringList& names, Existing existing, const QDateTime& at) {
    // Walks the fixed order, not the caller's list, so duplicates collapse. Names outside that
    // order, such as the scene CSV exports, are dropped without a failure.
    QStringList ordered;
    for (const QString& name : DailyReportSelection::productionOrder())
        if (names.contains(name)) ordered << name;
    return runInOrder(stripBoardDayUUID, folder, ordered, existing, at);
}

QString DailyReportBatch::uploadMetadata(const DailyBatchResult& result, const std::optional<MetadataUpload>& upload) {
    const QString xml = result.pathOf(QStringLiteral("sim-metabanq-xml"));
    // Without a configured upload, or when the run wrote no SIM Metabanq file, nothing is sent.
    if (!upload || xml.isEmpty()) return QStringLiteral("off");
    return upload->send(xml).text();
}

QString DailyReportBatch::captionOf(const QString& name) {
    // Names without a selection item fall back to the two scene export captions, then to the name
    // itself.
    if (const auto item = DailyReportSelection::item(name)) return item->caption;
    if (name == QLatin1String("breakdown-long-csv")) return QStringLiteral("Long Form Breakdown");
    if (name == QLatin1String("scene-chronology-csv")) return QStringLiteral("Scene Chronology");
    return name;
}

DailyBatchResult DailyReportBatch::runInOrder(const QString& stripBoardDayUUID, const DailyBatchFolder& folder,
                                              const QStringList& names, Existing existing, const QDateTime& at) {
    // Every job builder below reads these members, so they must be set before jobsFor runs. Each
    // run overwrites them.
    day_ = stripBoardDayUUID;
    at_ = at;
    title_ = ReportFileName::sanitized(production_.title());
    dayLabel_ = ReportFileName::dayLabel(production_, stripBoardDayUUID);
    DailyBatchResult result;
    for (const QString& name : names) {
        // Progress is reported once for each name, before any of its jobs, not once for each file.
        if (progress_) progress_(captionOf(name) + QStringLiteral("..."));
        for (const Job& job : jobsFor(name)) {
            // With Replace, place returns the plain name even when that file exists, and the
            // writer is handed that path. With NumberAsRevision, an existing name gets a REV
            // number.
            const auto path = folder.place(job.baseName, job.extension, existing == Existing::NumberAsRevision);
            if (!path) {
                result.failed << QStringLiteral("%1: the name %2 cannot be placed in %3").arg(name, job.baseName, folder.path());
                continue;
            }
            // A writer returns an error text, or nothing on success; either way the loop moves on
            // to the next job.
            if (const auto error = job.write(*path))
                result.failed << QStringLiteral("%1: %2").arg(name, *error);
            else
                result.files << DailyBatchFile{name, *path};
        }
    }
    return result;
}

QList<DailyReportBatch::Job> DailyReportBatch::jobsFor(const QString& name) const {
    // Any name not matched here goes to logJobs, which returns no jobs for a name it does not
    // know. Such a name yields neither a file nor a failure.
    if (name == QLatin1String("lunch") || name == QLatin1String("progress")) return progressJobs(name);
    if (name == QLatin1String("breakdown-long-csv") || name == QLatin1String("scene-chronology-csv")) return sceneExportJobs(name);
    if (name == QLatin1String("metadata-xml") || name == QLatin1String("sim-metabanq-xml") ||
        name == QLatin1String("clip-bin") || name == QLatin1String("backup"))
        return exportJobs(name);
    return logJobs(name);
}

QString DailyReportBatch::named(const QString& caption) const {
    // The shared file name: cleaned title, caption and cleaned day label, joined by spaces.
    return QStringLiteral("%1 %2 %3").arg(title_, caption, ReportFileName::sanitized(dayLabel_));
}

ReportRequest DailyReportBatch::request(const QString& kind) const {
    ReportRequest request;
    request.kind = kind;
    request.stripBoardDayUUID = day_;
    request.printedAt = at_;
    return request;
}

QList<DailyReportBatch::Job> DailyReportBatch::progressJobs(const QString& name) const {
    const QString caption = captionOf(name);
    // The lunch report prints the "cumulative" kind and the progress report the "progress" kind;
    // the rest of this method is shared.
    const ReportRequest base = request(name == QLatin1String("lunch") ? QStringLiteral("cumulative") : QStringLiteral("progress"));
    const ShootDaySchedule schedule(production_);
    const auto day = schedule.day(day_);
    // When the day is not found, the day title and unit are "", and the names keep their
    // separating spaces.
    const QString dayTitle = day ? day->text(QStringLiteral("title")) : QString();
    const QString unit = day ? schedule.unitTitleForStripBoardDay(*day) : QString();
    const auto nameFor = [&](const QString& episodePart, const QString& unitPart) {
        return QStringLiteral("%1%2 %3 %4 %5").arg(title_, episodePart, caption, ReportFileName::sanitized(dayTitle),
                                                  ReportFileName::sanitized(unitPart));
    };
    QList<Job> jobs;
    const QStringList episodes = episodesOfDay();
    // A production with fewer than two episodes, or a day whose clips name no episode, gets one
    // report for the whole day. Otherwise there is one report per episode, with " Ep " and its
    // number right after the title.
    if (episodes.isEmpty()) {
        jobs << reportJob(nameFor({}, unit), base);
    } else {
        for (const QString& episode : episodes) {
            ReportRequest perEpisode = base;
            perEpisode.episodeUUID = episode;
            jobs << reportJob(nameFor(QStringLiteral(" Ep ") + episodeNumber(episode), unit), perEpisode);
        }
    }
    // Only the exact value "1" of this setting adds the other units' reports and the all-units
    // report.
    if (production_.settingValueForKey(QString::fromLatin1(keys::IncludeUnitProgressReportsFlag)) != QLatin1String("1"))
        return jobs;
    // Each other unit's report points its request at that unit's own day and has no episode part
    // in its name.
    for (const Record& other : otherUnitsDaysOfGroup()) {
        ReportRequest ofUnit = base;
        ofUnit.stripBoardDayUUID = other.uuid();
        jobs << reportJob(QStringLiteral("%1 %2 %3 %4")
                              .arg(title_, caption, ReportFileName::sanitized(other.text(QStringLiteral("title"))),
                                   ReportFileName::sanitized(schedule.unitTitleForStripBoardDay(other))),
                          ofUnit);
    }
    ReportRequest allUnits = base;
    allUnits.allUnits = true;
    jobs << reportJob(nameFor({}, QStringLiteral("All Units")), allUnits);
    return jobs;
}

// The counting days of the other units in the day's report group, one a unit.
QList<Record> DailyReportBatch::otherUnitsDaysOfGroup() const {
    const ShootDaySchedule schedule(production_);
    const auto day = schedule.day(day_);
    if (!day) return {};
    const qint64 group = day->integer(QStringLiteral("reportGroup"));
    // The day's own unit is seeded here so its days are skipped. After that, the first day met for
    // each other unit is kept, in accountingDaysInUse order, and later days of the same unit are
    // ignored.
    QStringList units{schedule.unitUUIDForStripBoardDay(*day)};
    QList<Record> days;
    for (const Record& other : schedule.accountingDaysInUse()) {
        if (other.integer(QStringLiteral("reportGroup")) != group) continue;
        const QString unit = schedule.unitUUIDForStripBoardDay(other);
        if (units.contains(unit)) continue;
        units << unit;
        days << other;
    }
    return days;
}

QList<DailyReportBatch::Job> DailyReportBatch::logJobs(const QString& name) const {
    const QString caption = captionOf(name);
    if (name == QLatin1String("editor-report")) {
        const QStringList episodes = episodesOfDay();
        // When the day has no episodes, one report goes out for the production's first episode, or
        // with "" when the production has none.
        if (episodes.isEmpty()) {
            ReportRequest report = request(name);
            const QList<Record> all = production_.episodes();
            report.episodeUUID = all.isEmpty() ? QString() : all.first().uuid();
            return {reportJob(named(caption), report)};
        }
        QList<Job> jobs;
        for (const QString& episode : episodes) {
            ReportRequest report = request(name);
            report.episodeUUID = episode;
            jobs << reportJob(QStringLiteral("%1 Ep %2 %3 %4").arg(title_, episodeNumber(episode), caption,
                                                                    ReportFileName::sanitized(dayLabel_)),
                              report);
        }
        return jobs;
    }
    // Each day-wide log becomes exactly one job, from the first table entry whose name matches.
    for (const LogKind& log : kDayLogs) {
        if (name != QLatin1String(log.name)) continue;
        ReportRequest report = request(QString::fromLatin1(log.kind));
        report.sortOrder = log.sortOrder;
        return {reportJob(named(caption), report)};
    }
    QList<Job> jobs;
    // The per-episode logs carry no day label in their names. A day without episodes yields no job
    // for them, and no failure either.
    for (const LogKind& log : kEpisodeLogs) {
        if (name != QLatin1String(log.name)) continue;
        for (const QString& episode : episodesOfDay()) {
            ReportRequest report = request(QString::fromLatin1(log.kind));
            report.episodeUUID = episode;
            jobs << reportJob(QStringLiteral("%1 Ep %2 %3").arg(title_, episodeNumber(episode), caption), report);
        }
    }
    return jobs;
}

QList<DailyReportBatch::Job> DailyReportBatch::exportJobs(const QString& name) const {
    // The writers hold copies of these values and the production by reference, so they do not read
    // the batch's members when they run.
    Production& production = production_;
    const QString day = day_;
    const QDateTime at = at_;
    const int timecodeType = timecodeType_;
    const QString caption = captionOf(name);
    if (name == QLatin1String("backup"))
        return {{ProductionBackup::fileName(title_, at).chopped(10), QStringLiteral(".kestrixss"),
                 [&production](const QString& path) { return ProductionBackup::copy(production.database(), path); }}};
    if (name == QLatin1String("clip-bin"))
        return {{named(caption), QStringLiteral(".txt"), [&production, day, timecodeType](const QString& path) {
                     const QString text = ClipBinText(production, timecodeType)
                                              .editorLogInFileFormat(ReportClipQueries(production).clipsOfDay(day));
                     return ExportFile::write(path, text.toUtf8());
                 }}};
    // Both XML names read the day's clips; only the writer differs.
    const bool sim = name == QLatin1String("sim-metabanq-xml");
    return {{named(caption), QStringLiteral(".xml"), [&production, day, at, sim](const QString& path) {
                 const QList<ReportClip> clips = ReportClipQueries(production).clipsOfDay(day);
                 return sim ? ReportsXMLExports::simMetabanqEditorLogXM(clips, path, production, at)
                            : ReportsXMLExports::editorLoginXML(clips, path, production, at);
             }}};
}

// The scene exports of a report group cover the episodes of the day's clips,
// or the whole script without episodes.
QList<DailyReportBatch::Job> DailyReportBatch::sceneExportJobs(const QString& name) const {
    Production& production = production_;
    // An empty episode UUID in the target stands for the whole script, so a day without episodes
    // gives one CSV without an episode part in its name.
    QStringList episodes = episodesOfDay();
    if (episodes.isEmpty()) episodes << QString();
    QList<Job> jobs;
    for (const QString& episode : episodes) {
        ExportFormats::Target target;
        target.episodeUUID = episode;
        const QString episodePart = episode.isEmpty() ? QString() : QStringLiteral(" Ep ") + episodeNumber(episode);
        jobs << Job{QStringLiteral("%1%2 %3 %4").arg(title_, episodePart, captionOf(name), ReportFileName::sanitized(dayLabel_)),
                    QStringLiteral(".csv"), [&production, name, target](const QString& path) {
                        // The batch name itself is passed to ExportFormats::write as the export to
                        // make.
                        return ExportFormats::write(production, name, target, path);
                    }};
    }
    return jobs;
}

DailyReportBatch::Job DailyReportBatch::reportJob(const QString& baseName, ReportRequest request) const {
    Production& production = production_;
    // The request is captured by value. When the factory makes no report, its error becomes the
    // failure; otherwise the PDF writer's result is returned.
    return {baseName, kPdf, [&production, request](const QString& path) -> std::optional<QString> {
                ReportFactory::Result made = ReportFactory::make(production, request);
                if (!made.report) return made.error;
                return ReportPdfWriter::write(*made.report, path);
            }};
}

// The episodes of the day's clips in a production of two or more episodes;
// none in a production without episodes.
QStringList DailyReportBatch::episodesOfDay() const {
    // Fewer than two episodes means no split by episode at all, even when clips carry an episode.
    if (production_.episodes().size() < 2) return {};
    QStringList episodes;
    // Episodes keep the order in which the day's clips first name them; empty UUIDs and repeats
    // are skipped.
    for (const ReportClip& clip : ReportClipQueries(production_).clipsOfDay(day_))
        for (const QString& episode : clip.episodeUUIDs)
            if (!episode.isEmpty() && !episodes.contains(episode)) episodes << episode;
    return episodes;
}

QString DailyReportBatch::episodeNumber(const QString& episodeUUID) const {
    const auto episode = production_.get(QStringLiteral("tblEpisode"), episodeUUID);
    // An episode that is not found gives "", so the file name reads " Ep " followed by nothing.
    return episode ? ReportFileName::sanitized(episode->text(QStringLiteral("episodeNumber"))) : QString();
}

}  // namespace kestrix
