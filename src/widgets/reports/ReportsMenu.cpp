/*
 * Builds the Reports menu and runs its commands. The constructor adds one action per report kind
 * from ReportFactory::kinds(), then the facing-page option commands and the daily batch commands,
 * each group after a separator. A report action opens a ReportRequestDialog seeded with the
 * window's day and the selected episode, then passes the request to preview, which hands it to
 * ReportPreviewOpener. The batch commands need both a current production and a day from chosenDay
 * before any window opens. Every command looks up the current production when it is triggered, so
 * the menu keeps no production of its own.
 */
#include "reports/ReportsMenu.h"

#include <QApplication>

#include <QStandardPaths>

#include "app/AppController.h"
#include "app/Document.h"
#include "mail/MailHandoff.h"
#include "measures/TimecodeReference.h"
#include "reports/ProcessDailyReportsWindow.h"
#include "reports/SelectDailyReportsWindow.h"
#include "reports/batch/DailyReportsToFolderController.h"
#include "shootdays/SelectShootDayDialog.h"
#include "model/Production.h"
#include "reports/ReportFactory.h"
#include "reports/ReportPreviewOpener.h"
#include "reports/ReportRequestDialog.h"
#include "reports/facing/FacingPageOptionsController.h"
#include "reports/progress/ProgressReportFactory.h"
#include "ui/UserInterface.h"

namespace kestrix {

ReportsMenu::ReportsMenu(Document& document, UserInterface& ui, CurrentDay currentDay, QWidget* parent)
    : QMenu(QStringLiteral("&Reports"), parent), document_(document), ui_(ui), currentDay_(std::move(currentDay)) {
    setObjectName(QStringLiteral("reportsMenu"));
    // A separator goes in whenever a kind covers something other than the kind before it. Starting
    // from Day means no separator comes before a first group that covers a day.
    ReportKind::Covers previous = ReportKind::Covers::Day;
    for (const ReportKind& kind : ReportFactory::kinds()) {
        if (kind.covers != previous) addSeparator();
        previous = kind.covers;
        QAction* action = addAction(kind.title + QStringLiteral("…"));
        action->setObjectName(QStringLiteral("report-") + kind.name);
        // The lambda captures kind by value, so each action keeps its own copy of the ReportKind
        // after the loop ends.
        connect(action, &QAction::triggered, this, [this, kind] { ask(kind); });
    }
    addFacingPageOptions();
    addDailyBatchCommands();
}

// The day's batch: to a folder of the user's choice, or by report group.
void ReportsMenu::addDailyBatchCommands() {
    addSeparator();
    QAction* toFolder = addAction(QStringLiteral("Daily Reports to Folder…"));
    toFolder->setObjectName(QStringLiteral("menuRDailyReportsToFolder"));
    connect(toFolder, &QAction::triggered, this, &ReportsMenu::dailyReportsToFolder);
    QAction* process = addAction(QStringLiteral("Process Daily Reports…"));
    process->setObjectName(QStringLiteral("processDailyReports"));
    connect(process, &QAction::triggered, this, &ReportsMenu::processDailyReports);
}

QString ReportsMenu::chosenDay() {
    // currentDay_ may be an empty std::function, and calling an empty one throws, hence the check.
    // A non-empty day from the window wins and no dialog is shown.
    const QString current = currentDay_ ? currentDay_() : QString();
    if (!current.isEmpty()) return current;
    Production* production = document_.currentProduction();
    if (!production) return {};
    SelectShootDayDialog dialog(*production, parentWidget());
    // A cancelled dialog gives an empty string, which the callers treat as no day.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedStripBoardDayUUID() : QString();
}

void ReportsMenu::dailyReportsToFolder() {
    Production* production = document_.currentProduction();
    const QString day = chosenDay();
    // Both checks come after chosenDay, so with no production the user may still be asked for a
    // day before the command stops.
    if (!production || day.isEmpty()) return;
    const MailHandoff mail = MailHandoff::fromUserDefaults(document_.app().defaults());
    // The command runs on the stack. The callback opens the daily report selection modally and
    // tells the command whether the user chose Proceed.
    DailyReportsToFolderController command(*production, ui_, mail,
                                           TimecodeReference(document_.app().defaults()).timecodeType());
    command.setUpload(MetadataUpload::fromUserDefaults(document_.app().defaults(), document_.app().serviceAccount().secretStore()));
    command.menuRDailyReportsToFolder(day, [this, production] {
        SelectDailyReportsWindow window(*production, parentWidget());
        return window.exec() == QDialog::Accepted;
    });
}

void ReportsMenu::processDailyReports() {
    Production* production = document_.currentProduction();
    const QString day = chosenDay();
    if (!production || day.isEmpty()) return;
    const MailHandoff mail = MailHandoff::fromUserDefaults(document_.app().defaults());
    ProcessDailyReportsWindow window(*production, ui_, mail, day,
                                     QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                     TimecodeReference(document_.app().defaults()).timecodeType(), parentWidget());
    // The upload is set on the window's controller before exec, so it is in place while the window
    // runs.
    window.controller().setUpload(MetadataUpload::fromUserDefaults(document_.app().defaults(), document_.app().serviceAccount().secretStore()));
    window.exec();
}

// The options windows of the facing pages and of the detailed editor's log.
void ReportsMenu::addFacingPageOptions() {
    using Subject = FacingPageOptionsController::Subject;
    addSeparator();
    const QList<std::tuple<const char*, QString, Subject>> commands = {
        {"facingPageOptions", QStringLiteral("Facing Page Options…"), Subject::FacingPages},
        {"detailedEditorsLogOptions", QStringLiteral("Detailed Editor's Log Options…"), Subject::DetailedEditorsLog},
    };
    for (const auto& [name, title, subject] : commands) {
        QAction* action = addAction(title);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [this, subject] {
            // With no current production at trigger time the command does nothing.
            if (Production* production = document_.currentProduction())
                FacingPageOptionsController(*production, ui_, subject).run();
        });
    }
}

void ReportsMenu::ask(const ReportKind& kind) {
    Production* production = document_.currentProduction();
    if (!production) return;
    const auto episode = document_.selectedEpisode();
    // The day and episode fall back to empty strings when there is no day function or no selected
    // episode.
    ReportRequestDialog dialog(*production, kind, currentDay_ ? currentDay_() : QString(),
                               episode ? episode->uuid() : QString(), parentWidget());
    if (dialog.exec() != QDialog::Accepted) return;
    const ReportRequest request = dialog.request();
    // A day's progress in a series is one report per episode shot that day.
    if (kind.usesStyle && request.episodeUUID.isEmpty() && production->episodes().size() >= 2) {
        for (const QString& episodeUUID :
             ProgressReportFactory::episodesOfDay(*production, request.stripBoardDayUUID, request.allUnits)) {
            ReportRequest ofEpisode = request;
            ofEpisode.episodeUUID = episodeUUID;
            if (!preview(ofEpisode)) return;
        }
        return;
    }
    // One preview otherwise. Its result is not needed because nothing follows it.
    preview(request);
}

bool ReportsMenu::preview(const ReportRequest& request) {
    return ReportPreviewOpener::open(document_, ui_, request, parentWidget());
}

}  // namespace kestrix
