/*
 * Runs the write-to-folder command. An optional selection step comes first, then a save panel that
 * only fixes the folder. The daily batch then runs over the stored selection, with progress text
 * and an optional metadata upload. Any failures are listed, and one unaddressed e-mail carries
 * every file written. result_ is cleared at the start of each call, while uploadOutcome_ changes
 * only when the batch actually runs.
 */
#include "reports/batch/DailyReportsToFolderController.h"

#include <QFileInfo>

#include "mail/MailHandoff.h"
#include "reports/batch/DailyReportSelection.h"
#include "reports/batch/DailyReportsMail.h"
#include "ui/UserInterface.h"

namespace kestrix {

DailyReportsToFolderController::DailyReportsToFolderController(Production& production, UserInterface& ui,
                                                               const MailHandoff& mail, int timecodeType)
    : production_(production), ui_(ui), mail_(mail), timecodeType_(timecodeType) {}

void DailyReportsToFolderController::menuRDailyReportsToFolder(const QString& stripBoardDayUUID,
                                                                const ChooseReports& chooseReports) {
    // Cleared first so that result() after a cancelled selection or panel shows nothing from an
    // earlier run.
    result_ = {};
    if (chooseReports && !chooseReports()) return;
    FilePanelOptions panel;
    panel.title = QStringLiteral("Choose where to save the daily reports");
    panel.suggestedName = QStringLiteral("DailyReports.txt");
    const auto chosen = ui_.savePanel(panel);
    if (!chosen) return;
    // Only the directory of the chosen name is used; the suggested file name itself is discarded.
    const DailyBatchFolder folder(QFileInfo(*chosen).absolutePath());
    {
        // The progress object lives only inside this block, so it is released before any notice or
        // the mail program appears.
        auto progress = ui_.beginProgress(QStringLiteral("Daily Reports"), QStringLiteral("Preparing Progress Report..."));
        DailyReportBatch batch(production_, timecodeType_, [&progress](const QString& line) { progress->setText(line); });
        result_ = batch.run(stripBoardDayUUID, folder, DailyReportSelection::stored(production_));
        uploadOutcome_ = DailyReportBatch::uploadMetadata(result_, upload_);
        // An outcome such as "failed: timeout" loses its first 8 characters, "failed: ", and is
        // listed as "sim-metabanq-xml upload: timeout".
        if (uploadOutcome_.startsWith(QStringLiteral("failed")))
            result_.failed << QStringLiteral("sim-metabanq-xml upload: ") + uploadOutcome_.mid(8);
        progress->setText(QStringLiteral("Creating email(s)..."));
    }
    // Failures are reported but do not stop the mail, which still carries whatever files were
    // made.
    if (!result_.ok())
        ui_.inform(QStringLiteral("Daily Reports"),
                   QStringLiteral("These files could not be made:\n%1").arg(result_.failed.join(QLatin1Char('\n'))));
    QStringList attachments;
    for (const DailyBatchFile& file : result_.files) attachments << file.path;
    // The recipients are left for the user to fill in the mail program. If the handoff fails, the
    // folder path is shown instead so the files can still be found.
    if (mail_.sendUnaddressed(DailyReportsMail::message(production_, stripBoardDayUUID, attachments)) ==
        MailHandoff::Result::HandedOver)
        ui_.inform(QStringLiteral("Daily Reports"), QStringLiteral("The email is ready to send."));
    else
        ui_.inform(QStringLiteral("Daily Reports"),
                   QStringLiteral("The mail program could not be started. The files are in %1.").arg(folder.path()));
}

}  // namespace kestrix
