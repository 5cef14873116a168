/*
 * Runs the export, daily-reports and batch commands. exportFile checks the format and its need for
 * --day before opening the file, then resolves the target, chooses a path and writes one file.
 * dailyReports prints the stored daily report selection, opening for edit only when --set replaces
 * it. batch either drives ProcessDailyReportsWindowController for --groups or runs
 * DailyReportBatch with optional upload and mail. Both batch paths end in finishBatch, which
 * prints JSON and gives exit status 1 on any failure.
 */
#include "ExportCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "CliArguments.h"
#include "CliContext.h"
#include "ReportArguments.h"
#include "exports/ExportFormats.h"
#include "mail/MailHandoff.h"
#include "measures/TimecodeReference.h"
#include "model/Production.h"
#include "reports/batch/DailyBatchFolder.h"
#include "reports/batch/DailyReportBatch.h"
#include "reports/batch/DailyReportSelection.h"
#include "reports/batch/DailyReportsMail.h"
#include "reports/batch/ProcessDailyReportsWindowController.h"
#include "ui/PrintableText.h"

namespace kestrix::cli {

namespace {

void printJson(const QJsonObject& object) {
    QTextStream(stdout) << QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// "all", "none" or names of the daily batch separated by commas.
QStringList dailyNames(const QString& value) {
    // "all" expands to every catalogue name and "none" to an empty list. Otherwise each name must
    // exist and repeats are dropped in first-seen order, so "a, b,a" gives a, b. An empty value
    // also gives an empty list.
    if (value.trimmed() == QLatin1String("all")) {
        QStringList all;
        for (const DailyReportItem& item : DailyReportSelection::items()) all << item.name;
        return all;
    }
    if (value.trimmed() == QLatin1String("none")) return {};
    QStringList names;
    for (const QString& part : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        if (!DailyReportSelection::item(name)) throw UsageError(QStringLiteral("There is no daily report named '%1'.").arg(name));
        if (!names.contains(name)) names << name;
    }
    return names;
}

// A file path whose folder exists, or an existing folder where the file takes
// the menu command's name.
QString exportPath(Production& production, const QString& format, const ExportFormats::Target& target, const QString& out) {
    // An existing folder gets the format's own file name placed inside it by DailyBatchFolder, and
    // no placement stops the command. Any other path needs an existing parent folder and is
    // returned absolute.
    const QFileInfo info(out);
    if (info.isDir()) {
        const auto placed = DailyBatchFolder(out).place(ExportFormats::fileName(production, format, target), QString(), false);
        if (!placed) fail(QStringLiteral("The export cannot be named inside %1.").arg(out));
        return *placed;
    }
    if (!info.absoluteDir().exists()) fail(QStringLiteral("The folder %1 does not exist.").arg(info.absolutePath()));
    return info.absoluteFilePath();
}

QString mailOutcome(const MailHandoff& handoff, const MailMessage& message) {
    // Only HandedOver counts as success; every other result is reported as "failed", which
    // finishBatch treats as a failed run.
    switch (handoff.sendUnaddressed(message)) {
        case MailHandoff::Result::HandedOver: return QStringLiteral("handed-over");
        default: return QStringLiteral("failed");
    }
}

}  // namespace

// The format and its --day need are both checked before the file is opened. The episode and
// timecode type are always set, and the day only for formats that need one.
int exportFile(CliContext& context, const CliArguments& arguments) {
    const QString format = arguments.requiredOption(QStringLiteral("format"));
    if (!ExportFormats::names().contains(format))
        throw UsageError(QStringLiteral("There is no export named '%1'; the exports are %2.")
                             .arg(format, ExportFormats::names().join(QStringLiteral(", "))));
    if (ExportFormats::needsDay(format) && !arguments.has(QStringLiteral("day")))
        throw UsageError(QStringLiteral("The export '%1' needs --day.").arg(format));
    const QString out = arguments.requiredOption(QStringLiteral("out"));
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")), Document::Access::Read);
    Production& production = *document->currentProduction();
    ExportFormats::Target target;
    if (ExportFormats::needsDay(format)) target.stripBoardDayUUID = ReportArguments::stripBoardDayUUID(production, arguments);
    target.episodeUUID = ReportArguments::episodeUUID(production, arguments);
    target.timecodeType = TimecodeReference(context.defaults()).timecodeType();
    const QString path = exportPath(production, format, target, out);
    // write returns an error text only on failure.
    if (const auto error = ExportFormats::write(production, format, target, path)) fail(*error);
    printJson({{QStringLiteral("files"), QJsonArray{path}}});
    return 0;
}

// --set names are parsed before opening, so an unknown name never opens the file, and Edit access
// is asked for only when storing. Each catalogue item is then listed with its setting and whether
// it is on.
int dailyReports(CliContext& context, const CliArguments& arguments) {
    const bool setting = arguments.has(QStringLiteral("set"));
    const QStringList chosen = setting ? dailyNames(arguments.option(QStringLiteral("set"))) : QStringList();
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")),
                                         setting ? Document::Access::Edit : Document::Access::Read);
    Production& production = *document->currentProduction();
    if (setting) DailyReportSelection::store(production, chosen);
    QJsonObject listing;
    for (const DailyReportItem& item : DailyReportSelection::items())
        listing.insert(item.name, QJsonObject{{QStringLiteral("setting"), item.setting},
                                              {QStringLiteral("on"), DailyReportSelection::isOn(production, item.name)}});
    printJson(listing);
    return 0;
}

namespace {

QJsonObject batchJson(const QString& folder, const DailyBatchResult& result, const QString& upload,
                      const QString& mail) {
    QJsonArray files;
    for (const DailyBatchFile& file : result.files)
        files.append(QJsonObject{{QStringLiteral("report"), file.report}, {QStringLiteral("path"), file.path}});
    return {{QStringLiteral("folder"), folder},
            {QStringLiteral("files"), files},
            {QStringLiteral("failed"), QJsonArray::fromStringList(result.failed)},
            {QStringLiteral("upload"), upload},
            {QStringLiteral("mail"), mail}};
}

// Every failed report is echoed to stderr. The exit status is 0 only when the result is ok, the
// upload text does not begin with "failed" and the mail text is not exactly "failed".
int finishBatch(const QJsonObject& printed, const DailyBatchResult& result) {
    for (const QString& failure : result.failed) QTextStream(stderr) << PrintableText::escaped(failure) << Qt::endl;
    printJson(printed);
    const bool uploadFailed = printed.value(QStringLiteral("upload")).toString().startsWith(QStringLiteral("failed"));
    return result.ok() && !uploadFailed && printed.value(QStringLiteral("mail")).toString() != QLatin1String("failed")
               ? 0
               : 1;
}

// The report groups titled in the comma list (letter case ignored), each once.
QStringList groupUUIDs(ProcessDailyReportsWindowController& window, const QString& titles) {
    // When two groups share a title, the later one wins, and a group named twice is taken once. A
    // list with no titles at all, such as ",,", is a usage error.
    QStringList uuids;
    for (const QString& part : titles.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString title = part.trimmed();
        QString found;
        for (const auto& group : window.groups())
            if (group.title.compare(title, Qt::CaseInsensitive) == 0) found = group.uuid;
        if (found.isEmpty()) fail(QStringLiteral("There is no report group titled '%1'.").arg(title));
        if (!uuids.contains(found)) uuids << found;
    }
    if (uuids.isEmpty()) throw UsageError(QStringLiteral("--groups needs at least one group title."));
    return uuids;
}

// Process Daily Reports: the groups' reports in catalogue order into
// <out>/<title>/Daily Reports/<day>, revisions numbered, one e-mail per group.
int groupBatch(CliContext& context, const CliArguments& arguments, const QString& out) {
    // Each chosen group is checked, and mailing and upload are set before proceed; the result,
    // upload and mail outcomes are read from the window afterwards.
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")), Document::Access::Edit);
    Production& production = *document->currentProduction();
    const QString day = ReportArguments::stripBoardDayUUID(production, arguments);
    const MailHandoff mail = MailHandoff::fromUserDefaults(context.defaults());
    ProcessDailyReportsWindowController window(production, context.ui(), mail, day, out,
                                               TimecodeReference(context.defaults()).timecodeType());
    for (const QString& uuid : groupUUIDs(window, arguments.option(QStringLiteral("groups"))))
        window.setChecked(uuid, true);
    window.setMailing(arguments.has(QStringLiteral("mail")));
    window.setUpload(MetadataUpload::fromUserDefaults(context.defaults()));
    window.proceed();
    return finishBatch(batchJson(window.reportsPath(), window.result(), window.uploadOutcome(), window.mailOutcome()),
                       window.result());
}

}  // namespace

int batch(CliContext& context, const CliArguments& arguments) {
    // --groups and --reports cannot be combined, and --reports is parsed before any file is
    // opened.
    if (arguments.has(QStringLiteral("groups")) && arguments.has(QStringLiteral("reports")))
        throw UsageError(QStringLiteral("--groups takes the reports of each group; leave out --reports."));
    const QStringList asked = arguments.has(QStringLiteral("reports")) ? dailyNames(arguments.option(QStringLiteral("reports")))
                                                                        : QStringList();
    // --day is required here for both paths even though its value is resolved later.
    arguments.requiredOption(QStringLiteral("day"));
    const QString out = arguments.requiredOption(QStringLiteral("out"));
    if (arguments.has(QStringLiteral("groups"))) return groupBatch(context, arguments, out);
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")), Document::Access::Read);
    Production& production = *document->currentProduction();
    const QString day = ReportArguments::stripBoardDayUUID(production, arguments);
    // Without --reports, the selection stored in the production is used.
    const QStringList names = arguments.has(QStringLiteral("reports")) ? asked : DailyReportSelection::stored(production);
    // mkpath also creates missing parent folders; failure stops the command.
    if (!QDir().mkpath(out)) fail(QStringLiteral("Could not create the folder %1.").arg(out));

    // Progress lines from the run go straight to stderr.
    DailyReportBatch runner(production, TimecodeReference(context.defaults()).timecodeType(),
                            [](const QString& line) { QTextStream(stderr) << line << Qt::endl; });
    const DailyBatchFolder folder(out);
    const DailyBatchResult result = runner.run(day, folder, names);

    // Every written file becomes a mail attachment. The upload runs whether or not --mail is
    // given, and mail stays "off" unless it is.
    QStringList attachments;
    for (const DailyBatchFile& file : result.files) attachments << file.path;
    const QString upload = DailyReportBatch::uploadMetadata(result, MetadataUpload::fromUserDefaults(context.defaults()));
    QString mail = QStringLiteral("off");
    if (arguments.has(QStringLiteral("mail")))
        mail = mailOutcome(MailHandoff::fromUserDefaults(context.defaults()),
                           DailyReportsMail::message(production, day, attachments));
    return finishBatch(batchJson(folder.path(), result, upload, mail), result);
}

}  // namespace kestrix::cli
