#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "reports/catalogue/ReportGroup.h"

namespace kestrix {

class MasterData;
class Production;

// The production's report groups with their reports and participants. With
// the production setting KESTRIXSaveToMasterReportGroups on, every change is
// also written to the account's master copy of the group (matched by title).
class ReportGroups {
public:
    static inline const QString kSaveToMasterKey = QStringLiteral("KESTRIXSaveToMasterReportGroups");

    ReportGroups(Production& production, MasterData* master, const QString& vizirivuDavuroUserUUID);

    QList<ReportGroup> groups() const;
    std::optional<ReportGroup> group(const QString& uuid) const;
    // The participants of every group that holds the report.
    QStringList participantsForReport(const QString& kestrixReportUUID) const;

    QString addGroup(const QString& title);
    void renameGroup(const QString& uuid, const QString& title);
    void deleteGroup(const QString& uuid);
    void setReportIncluded(const QString& groupUUID, const QString& kestrixReportUUID, bool included);
    void setParticipantIncluded(const QString& groupUUID, const QString& participantUUID, bool included);

    bool saveToMaster() const;
    void setSaveToMaster(bool on);

private:
    void mirrorToMaster(const QString& groupUUID, const QString& previousTitle = {});
    QString masterParticipantFor(const QString& participantUUID) const;

    Production& production_;
    MasterData* master_;
    QString account_;
};

}  // namespace kestrix
