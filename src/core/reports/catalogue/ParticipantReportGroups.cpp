/*
 * Shows the report groups from one participant's side. ReportGroups holds all the state: rows()
 * reads every group and marks whether this participant belongs to it, and setChecked passes each
 * change straight through.
 */
#include "reports/catalogue/ParticipantReportGroups.h"

#include "reports/catalogue/ReportGroups.h"

namespace kestrix {

ParticipantReportGroups::ParticipantReportGroups(ReportGroups& groups, const QString& participantUUID)
    : groups_(groups), participantUUID_(participantUUID) {}

QList<ParticipantReportGroups::Row> ParticipantReportGroups::rows() const {
    QList<Row> rows;
    for (const ReportGroup& group : groups_.groups())
        rows << Row{group.uuid, group.title, group.participantUUIDs.contains(participantUUID_)};
    return rows;
}

void ParticipantReportGroups::setChecked(const QString& groupUUID, bool checked) {
    groups_.setParticipantIncluded(groupUUID, participantUUID_, checked);
}

}  // namespace kestrix
