#pragma once

#include <QString>
#include <functional>

#include "reports/batch/DailyReportBatch.h"

namespace kestrix {

class MailHandoff;
class Production;
class UserInterface;

// The shoot-day command that writes the daily reports to a folder: the
// selection window, a folder from a save panel, the batch with a progress
// sheet, the failures listed, then one e-mail with every file attached,
// addressed by the user in the mail program.
class DailyReportsToFolderController {
public:
    // Shows the selection window; false when the user cancelled it.
    using ChooseReports = std::function<bool()>;

    DailyReportsToFolderController(Production& production, UserInterface& ui, const MailHandoff& mail, int timecodeType);

    // What the last run wrote and could not write.
    const DailyBatchResult& result() const { return result_; }
    // Sends the SIM Metabanq XML after the batch; none by default.
    void setUpload(std::optional<MetadataUpload> upload) { upload_ = std::move(upload); }
    const QString& uploadOutcome() const { return uploadOutcome_; }

    void menuRDailyReportsToFolder(const QString& stripBoardDayUUID, const ChooseReports& chooseReports);

private:
    Production& production_;
    UserInterface& ui_;
    const MailHandoff& mail_;
    int timecodeType_;
    DailyBatchResult result_;
    std::optional<MetadataUpload> upload_;
    QString uploadOutcome_;
};

}  // namespace kestrix
