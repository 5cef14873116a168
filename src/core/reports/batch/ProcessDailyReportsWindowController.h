#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

#include "reports/batch/DailyReportBatch.h"

namespace kestrix {

class MailHandoff;
class Production;
class UserInterface;

// "Process Daily Reports": the production's report groups with a check box
// each. Proceed writes the reports of the checked groups, in catalogue order,
// into the day's folder (a second run numbers its files "REV 001", ...),
// records each file as a ProcessingReport and prepares one e-mail per group
// to its participants.
class ProcessDailyReportsWindowController {
public:
    struct GroupRow {
        QString uuid;
        QString title;
        bool checked = false;
    };

    // `baseFolder` holds one folder per production ("Documents" in the app).
    ProcessDailyReportsWindowController(Production& production, UserInterface& ui, const MailHandoff& mail,
                                        QString stripBoardDayUUID, QString baseFolder, int timecodeType);

    QList<GroupRow> groups() const;
    void setChecked(const QString& groupUUID, bool checked);
    bool anyChecked() const { return !checked_.isEmpty(); }
    // <base>/<title>/Daily Reports/Day <day> - <unit>, names cleaned
    QString reportsPath() const;
    // The day title, with the unit for a day of another unit.
    QString reportShootDay() const;

    void proceed(const QDateTime& at = QDateTime::currentDateTime());
    const DailyBatchResult& result() const { return result_; }
    // Sends the SIM Metabanq XML after the batch; none by default.
    void setUpload(std::optional<MetadataUpload> upload) { upload_ = std::move(upload); }
    // "off", "sent" or "failed: why" (the first failure of any group).
    const QString& uploadOutcome() const { return uploadOutcome_; }
    // Off: the files are made and recorded, no e-mail is prepared.
    void setMailing(bool on) { mailing_ = on; }
    // "off", "handed-over" (every group's e-mail) or "failed".
    QString mailOutcome() const;

    // The batch name of a catalogue report; "" for one the batch does not make.
    static QString batchNameFor(const QString& kestrixReportUUID);
    static int catalogueNumberOf(const QString& kestrixReportUUID);

private:
    QStringList namesOfGroup(const QStringList& reportUUIDs) const;
    void noteUpload(const QString& outcome);
    void record(const DailyBatchResult& made, const QStringList& participantUUIDs, const QDateTime& at);
    bool mailGroup(const QString& groupTitle, const QStringList& participantUUIDs, const DailyBatchResult& made);

    Production& production_;
    UserInterface& ui_;
    const MailHandoff& mail_;
    QString day_;
    QString baseFolder_;
    int timecodeType_;
    QSet<QString> checked_;
    DailyBatchResult result_;
    std::optional<MetadataUpload> upload_;
    QString uploadOutcome_;
    bool mailing_ = true;
    bool mailFailed_ = false;
};

}  // namespace kestrix
