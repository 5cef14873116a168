/*
 * Drives the Process Daily Reports window, where the set of checked group UUIDs decides what
 * proceed() does. For each checked group, in the order ReportGroups lists them, the group's report
 * UUIDs become batch names and the batch writes them into the folder from reportsPath(). Each file
 * is then recorded in tblProcessingReport, the upload outcome is folded in and, with mailing on,
 * an e-mail goes to the group's participants. result_, uploadOutcome_ and mailFailed_ gather over
 * all groups and are reset at the start of each proceed.
 */
#include "reports/batch/ProcessDailyReportsWindowController.h"

#include <QDir>

#include "mail/MailHandoff.h"
#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "reports/ReportFileName.h"
#include "reports/batch/DailyReportsMail.h"
#include "reports/catalogue/KestrixReportCatalogue.h"
#include "reports/catalogue/ReportGroups.h"
#include "shootdays/ShootDaySchedule.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

// The per-episode logs carry UUIDs of their own.
const QList<std::pair<QString, QString>> kEpisodeReports = {
    {QStringLiteral("KESTRIX0-0000-0131-94c3-4d5f896b18e8"), QStringLiteral("editor-log-episode")},
    {QStringLiteral("KESTRIX0-0000-0131-94c3-4d5f896b17e7"), QStringLiteral("editor-log-red-episode")},
    {QStringLiteral("KESTRIX0-0000-0131-94c3-4d5f896b16e6"), QStringLiteral("timecode-log-episode")},
    {QStringLiteral("KESTRIX0-0000-0131-94c3-4d5f896b15e5"), QStringLiteral("timecode-photos-episode")},
};

// Maps catalogue numbers to batch names. Numbers missing here, such as 0 to 2, have no batch name,
// so the batch never makes those reports.
const QHash<int, QString>& namesByNumber() {
    static const QHash<int, QString> names = {
        {5, QStringLiteral("metadata-xml")},
        {6, QStringLiteral("sim-metabanq-xml")},
        {7, QStringLiteral("clip-bin")},
        {8, QStringLiteral("breakdown-long-csv")},
        {9, QStringLiteral("scene-chronology-csv")},
        {15, QStringLiteral("lunch")},
        {16, QStringLiteral("progress")},
        {17, QStringLiteral("editor-log")},
        {18, QStringLiteral("editor-log-camera-roll")},
        {19, QStringLiteral("editor-log-red")},
        {20, QStringLiteral("editor-log-red-camera-roll")},
        {21, QStringLiteral("detailed-editor-log")},
        {22, QStringLiteral("editor-report")},
        {23, QStringLiteral("timecode-log")},
        {24, QStringLiteral("timecode-log-camera-roll")},
        {25, QStringLiteral("timecode-photos")},
        {26, QStringLiteral("timecode-photos-camera-roll")},
        {27, QStringLiteral("facing-lined")},
        {28, QStringLiteral("facing-pages")},
        {29, QStringLiteral("lined-script")},
        {30, QStringLiteral("coverage")},
        {31, QStringLiteral("backup")},
    };
    return names;
}

// The catalogue number of a batch name; 131 to 134 for the per-episode logs.
int numberOfName(const QString& name) {
    // Per-episode names are checked first and numbered by their position, so
    // "timecode-log-episode", third in the list, gives 133. Any other name falls back to the
    // reverse lookup, and an unknown name gives 0.
    for (int i = 0; i < kEpisodeReports.size(); ++i)
        if (kEpisodeReports[i].second == name) return 131 + i;
    return namesByNumber().key(name, 0);
}

}  // namespace

ProcessDailyReportsWindowController::ProcessDailyReportsWindowController(Production& production, UserInterface& ui,
                                                                         const MailHandoff& mail, QString stripBoardDayUUID,
                                                                         QString baseFolder, int timecodeType)
    : production_(production), ui_(ui), mail_(mail), day_(std::move(stripBoardDayUUID)),
      baseFolder_(std::move(baseFolder)), timecodeType_(timecodeType) {}

// Compares the UUID case-insensitively with the fixed UUID of each number from 0 to 99, the range
// fixedUUID's two digits cover. It then checks the per-episode UUIDs, which give 131 to 134.
int ProcessDailyReportsWindowController::catalogueNumberOf(const QString& kestrixReportUUID) {
    for (int number = 0; number < 100; ++number)
        if (KestrixReportCatalogue::fixedUUID(number).compare(kestrixReportUUID, Qt::CaseInsensitive) == 0) return number;
    for (int i = 0; i < kEpisodeReports.size(); ++i)
        if (kEpisodeReports[i].first.compare(kestrixReportUUID, Qt::CaseInsensitive) == 0) return 131 + i;
    // 0 is returned both for fixed report 0 and for a UUID that matches nothing.
    return 0;
}

// Per-episode UUIDs are matched directly. Any other UUID goes through its catalogue number, so an
// unknown UUID maps to 0, which namesByNumber lacks, and gives "".
QString ProcessDailyReportsWindowController::batchNameFor(const QString& kestrixReportUUID) {
    for (const auto& [uuid, name] : kEpisodeReports)
        if (uuid.compare(kestrixReportUUID, Qt::CaseInsensitive) == 0) return name;
    return namesByNumber().value(catalogueNumberOf(kestrixReportUUID));
}

// The rows are rebuilt from ReportGroups on each call. A check kept for a group that is no longer
// listed stays in the set but is never shown or run.
QList<ProcessDailyReportsWindowController::GroupRow> ProcessDailyReportsWindowController::groups() const {
    QList<GroupRow> rows;
    for (const ReportGroup& group : ReportGroups(production_, nullptr, {}).groups())
        rows << GroupRow{group.uuid, group.title, checked_.contains(group.uuid)};
    return rows;
}

// Checking a group twice keeps it once, and unchecking an absent UUID does nothing.
void ProcessDailyReportsWindowController::setChecked(const QString& groupUUID, bool checked) {
    if (checked) checked_.insert(groupUUID);
    else checked_.remove(groupUUID);
}

QString ProcessDailyReportsWindowController::reportShootDay() const {
    return ReportFileName::dayLabel(production_, day_);
}

// For example, base "/Docs", title "My Film", day title "4" and unit "Second Unit" give "/Docs/My
// Film/Daily Reports/Day 4 - Second Unit", provided sanitized leaves those names unchanged.
QString ProcessDailyReportsWindowController::reportsPath() const {
    const ShootDaySchedule schedule(production_);
    const auto day = schedule.day(day_);
    const QString dayTitle = day ? day->text(QStringLiteral("title")) : QString();
    const QString unit = day ? schedule.unitTitleForStripBoardDay(*day) : QString();
    // Day titles here already read "Day 4"; a bare "4" gains the word.
    const QString dayPart = dayTitle.startsWith(QStringLiteral("Day"), Qt::CaseInsensitive) ? dayTitle
                                                                                           : QStringLiteral("Day ") + dayTitle;
    QString dayFolder = ReportFileName::sanitized(unit.isEmpty() ? dayPart : QStringLiteral("%1 - %2").arg(dayPart, unit));
    // A name that cleans to nothing gets a fixed fallback, so the path never has an empty folder
    // name.
    if (dayFolder.isEmpty()) dayFolder = QStringLiteral("Day");
    QString productionFolder = ReportFileName::sanitized(production_.title());
    if (productionFolder.isEmpty()) productionFolder = QStringLiteral("Production");
    // The "/" separators in the joined string make the production, "Daily Reports" and day folders
    // three levels below the base.
    return QDir(baseFolder_).filePath(productionFolder + QStringLiteral("/Daily Reports/") + dayFolder);
}

// The group's reports in catalogue order, each the batch makes once.
QStringList ProcessDailyReportsWindowController::namesOfGroup(const QStringList& reportUUIDs) const {
    QStringList names;
    // Walks the catalogue rather than reportUUIDs, so the names follow catalogue order whatever
    // order the group lists them in. Reports with no batch name are dropped, and a name reached
    // twice is kept once.
    for (const CatalogueReport& report : KestrixReportCatalogue(production_).reports()) {
        if (!reportUUIDs.contains(report.kestrixReportUUID, Qt::CaseInsensitive)) continue;
        const QString name = batchNameFor(report.kestrixReportUUID);
        if (!name.isEmpty() && !names.contains(name)) names << name;
    }
    return names;
}

// Each call reports only on its own run. With nothing checked, or a folder that cannot be made, it
// informs the user and returns before any batch runs.
void ProcessDailyReportsWindowController::proceed(const QDateTime& at) {
    result_ = {};
    uploadOutcome_ = QStringLiteral("off");
    mailFailed_ = false;
    if (checked_.isEmpty()) {
        ui_.inform(QStringLiteral("Process Daily Reports"), QStringLiteral("No report group is checked."));
        return;
    }
    const QString path = reportsPath();
    // mkpath also succeeds when the folder already exists, so a later run writes into the same
    // folder, where Existing::NumberAsRevision governs names already taken.
    if (!QDir().mkpath(path)) {
        result_.failed << QStringLiteral("The folder %1 could not be created.").arg(path);
        ui_.inform(QStringLiteral("Process Daily Reports"), result_.failed.constFirst());
        return;
    }
    const DailyBatchFolder folder(path);
    auto progress = ui_.beginProgress(QStringLiteral("Process Daily Reports"), QStringLiteral("Preparing Progress Report..."));
    for (const ReportGroup& group : ReportGroups(production_, nullptr, {}).groups()) {
        if (!checked_.contains(group.uuid)) continue;
        // A new batch is made for each group, and its progress callback writes to the one shared
        // progress sheet.
        DailyReportBatch batch(production_, timecodeType_, [&progress](const QString& line) { progress->setText(line); });
        // Every group gets the same time `at`, and the same value stamps the recorded rows.
        const DailyBatchResult made = batch.runInOrder(day_, folder, namesOfGroup(group.reportUUIDs),
                                                       DailyReportBatch::Existing::NumberAsRevision, at);
        // Files are recorded before any mailing, so the rows exist even when mailing is off or
        // fails.
        record(made, group.participantUUIDs, at);
        noteUpload(DailyReportBatch::uploadMetadata(made, upload_));
        result_.files << made.files;
        result_.failed << made.failed;
        // With mailing off, only the e-mail step is skipped; files, records and uploads still
        // happen for every group.
        if (!mailing_) continue;
        progress->setText(QStringLiteral("Creating email(s)..."));
        if (!mailGroup(group.title, group.participantUUIDs, made)) mailFailed_ = true;
    }
    // The sheet is closed before the notices appear.
    progress.reset();
    if (!result_.ok())
        ui_.inform(QStringLiteral("Process Daily Reports"),
                   QStringLiteral("These files could not be made:\n%1").arg(result_.failed.join(QLatin1Char('\n'))));
    if (!mailing_) return;
    ui_.inform(QStringLiteral("Process Daily Reports"),
               mailFailed_ ? QStringLiteral("Some e-mails could not be prepared: a group has no participant with an "
                                            "e-mail address, or the mail program could not be started.")
                           : QStringLiteral("Emails are ready to send."));
}

// mailFailed_ is set by any group's failed handoff, so "handed-over" means no checked group
// failed. It is also returned after a run with nothing checked.
QString ProcessDailyReportsWindowController::mailOutcome() const {
    if (!mailing_) return QStringLiteral("off");
    return mailFailed_ ? QStringLiteral("failed") : QStringLiteral("handed-over");
}

// Each group with the SIM Metabanq XML sends it; the first failure is kept.
void ProcessDailyReportsWindowController::noteUpload(const QString& outcome) {
    // An "off" from a group without the XML changes nothing. Once a failure is stored, later
    // outcomes are ignored, so a later "sent" never hides it; mid(8) drops the "failed: " prefix.
    if (outcome == QLatin1String("off") || uploadOutcome_.startsWith(QStringLiteral("failed"))) return;
    uploadOutcome_ = outcome;
    if (outcome.startsWith(QStringLiteral("failed")))
        result_.failed << QStringLiteral("sim-metabanq-xml upload: ") + outcome.mid(8);
}

void ProcessDailyReportsWindowController::record(const DailyBatchResult& made, const QStringList& participantUUIDs,
                                                 const QDateTime& at) {
    // A group with no participants still gets one row per file, with an empty participant ID.
    // Otherwise each file gets one row per participant, so 3 files and 2 participants give 6 rows.
    const QStringList recipients = participantUUIDs.isEmpty() ? QStringList{QString()} : participantUUIDs;
    // The rows bypass the change log and are written in one transaction that commits after the
    // last insert.
    ChangeLogSuspension outsideTheLog(production_.store());
    Transaction transaction(production_.database());
    for (const DailyBatchFile& file : made.files)
        for (const QString& participant : recipients) {
            Record row = production_.newRecord(QStringLiteral("tblProcessingReport"));
            // The batch name is turned back into a catalogue number, and an unknown name stores 0.
            row.setValue(QStringLiteral("reportType"), numberOfName(file.report));
            row.setValue(QStringLiteral("fullPath"), file.path);
            row.setValue(QStringLiteral("creationDate"), at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            row.setValue(QStringLiteral("selected"), 1);
            row.setValue(QStringLiteral("participantID"), participant);
            production_.insert(row);
        }
    transaction.commit();
}

bool ProcessDailyReportsWindowController::mailGroup(const QString& groupTitle, const QStringList& participantUUIDs,
                                                    const DailyBatchResult& made) {
    QList<MailRecipient> recipients;
    // A participant UUID without a record is skipped. A group whose participants all lack records
    // still sends an e-mail with no recipients, and the handoff result alone decides the return
    // value.
    for (const QString& uuid : participantUUIDs)
        if (const auto participant = production_.get(QStringLiteral("tblParticipant"), uuid))
            recipients << MailRecipient{participant->text(QStringLiteral("firstName")) + QLatin1Char(' ') +
                                            participant->text(QStringLiteral("lastName")),
                                        participant->text(QStringLiteral("emailAddress"))};
    QStringList attachments;
    for (const DailyBatchFile& file : made.files) attachments << file.path;
    return mail_.send(DailyReportsMail::message(production_, day_, attachments, groupTitle, recipients)) ==
           MailHandoff::Result::HandedOver;
}

}  // namespace kestrix
