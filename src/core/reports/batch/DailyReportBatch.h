#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "exports/MetadataUpload.h"
#include "model/Record.h"
#include "reports/ReportRequest.h"
#include "reports/batch/DailyBatchFolder.h"

namespace kestrix {

class Production;

struct DailyBatchFile {
    QString report;  // the kind's name, "editor-log", "backup", ...
    QString path;
};

struct DailyBatchResult {
    QList<DailyBatchFile> files;
    QStringList failed;  // "name: why", one per file that could not be made
    bool ok() const { return failed.isEmpty(); }
    QString pathOf(const QString& report) const;
};

// Writes the chosen daily reports and exports of one shoot day into one
// folder, in the batch's fixed order. A failed file does not stop the others;
// every failure is listed in the result.
class DailyReportBatch {
public:
    using Progress = std::function<void(const QString& line)>;
    enum class Existing { Replace, NumberAsRevision };

    DailyReportBatch(Production& production, int timecodeType, Progress progress = {});

    // The chosen names in the batch's fixed order.
    DailyBatchResult run(const QString& stripBoardDayUUID, const DailyBatchFolder& folder, const QStringList& names,
                         Existing existing = Existing::Replace, const QDateTime& at = QDateTime::currentDateTime());
    // The names in the order given; besides the daily batch's names it takes
    // "breakdown-long-csv" and "scene-chronology-csv".
    DailyBatchResult runInOrder(const QString& stripBoardDayUUID, const DailyBatchFolder& folder, const QStringList& names,
                                Existing existing, const QDateTime& at);
    static QString captionOf(const QString& name);
    // Sends the SIM Metabanq XML the run wrote when an upload is configured:
    // "off" (none configured or no such file), "sent", or "failed: why".
    static QString uploadMetadata(const DailyBatchResult& result, const std::optional<MetadataUpload>& upload);

private:
    using Writer = std::function<std::optional<QString>(const QString& path)>;
    struct Job {
        QString baseName;
        QString extension;
        Writer write;
    };

    QList<Job> jobsFor(const QString& name) const;
    QList<Job> progressJobs(const QString& name) const;
    QList<Record> otherUnitsDaysOfGroup() const;
    QList<Job> logJobs(const QString& name) const;
    QList<Job> exportJobs(const QString& name) const;
    QList<Job> sceneExportJobs(const QString& name) const;
    Job reportJob(const QString& baseName, ReportRequest request) const;
    ReportRequest request(const QString& kind) const;
    QStringList episodesOfDay() const;
    QString episodeNumber(const QString& episodeUUID) const;
    QString named(const QString& caption) const;

    Production& production_;
    int timecodeType_;
    Progress progress_;
    QString day_;
    QDateTime at_;
    QString title_;
    QString dayLabel_;
};

}  // namespace kestrix
