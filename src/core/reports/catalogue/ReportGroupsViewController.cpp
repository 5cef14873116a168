/*
 * Backs the report-groups window. It turns user actions into ReportGroups calls, and on success
 * emits groupsChanged so the view reloads. The controller owns a catalogue and a ReportGroups over
 * the same production. Each write goes through guarded, which reports exceptions under the
 * window's title instead of letting them escape.
 */
#include "reports/catalogue/ReportGroupsViewController.h"

#include "model/Production.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {
const QString kWindow = QStringLiteral("Report Groups");
}

ReportGroupsViewController::ReportGroupsViewController(Production& production, MasterData* master,
                                                       const QString& vizirivuDavuroUserUUID, UserInterface& ui,
                                                       QObject* parent)
    : QObject(parent),
      production_(production),
      ui_(ui),
      catalogue_(production),
      groups_(production, master, vizirivuDavuroUserUUID) {
    // A look-only production is never written to, so the missing per-episode reports are added
    // only when the production can be edited.
    if (!production.justLooking())
        guarded("addMissingPerEpisodeReports", [this] { catalogue_.addMissingPerEpisodeReports(); });
}

// Runs work and returns true. If work throws a std::exception, the failure is shown with the
// operation's name and false is returned, so callers skip groupsChanged.
bool ReportGroupsViewController::guarded(const char* operation, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        ui_.showFailure(kWindow, QString::fromLatin1(operation), error);
        return false;
    }
}

QList<ReportGroupsViewController::Person> ReportGroupsViewController::participants() const {
    QList<Person> people;
    for (const Record& participant : production_.participants()) {
        QString name =
            QStringLiteral("%1 %2")
                .arg(participant.text(QStringLiteral("firstName")), participant.text(QStringLiteral("lastName")))
                .trimmed();
        // When both names are blank, the email address stands in as the name.
        if (name.isEmpty()) name = participant.text(QStringLiteral("emailAddress"));
        people << Person{participant.uuid(), name};
    }
    return people;
}

QString ReportGroupsViewController::addGroup() {
    QString uuid;
    // Returns an empty UUID when adding fails.
    if (guarded("addGroup", [&] { uuid = groups_.addGroup(QStringLiteral("New Group")); })) emit groupsChanged();
    return uuid;
}

void ReportGroupsViewController::renameGroup(const QString& groupUUID, const QString& title) {
    if (guarded("renameGroup", [&] { groups_.renameGroup(groupUUID, title); })) emit groupsChanged();
}

void ReportGroupsViewController::deleteGroup(const QString& groupUUID) {
    if (guarded("deleteGroup", [&] { groups_.deleteGroup(groupUUID); })) emit groupsChanged();
}

void ReportGroupsViewController::setReportIncluded(const QString& groupUUID, const QString& kestrixReportUUID,
                                                   bool included) {
    if (guarded("setReportIncluded", [&] { groups_.setReportIncluded(groupUUID, kestrixReportUUID, included); }))
        emit groupsChanged();
}

void ReportGroupsViewController::setParticipantIncluded(const QString& groupUUID, const QString& participantUUID,
                                                        bool included) {
    if (guarded("setParticipantIncluded",
                [&] { groups_.setParticipantIncluded(groupUUID, participantUUID, included); }))
        emit groupsChanged();
}

}  // namespace kestrix
