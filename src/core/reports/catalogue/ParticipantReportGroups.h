#pragma once

#include <QList>
#include <QString>

namespace kestrix {

class ReportGroups;

// From one participant's side: every report group, checked when the
// participant receives it.
class ParticipantReportGroups {
public:
    struct Row {
        QString groupUUID;
        QString title;
        bool checked = false;
    };

    ParticipantReportGroups(ReportGroups& groups, const QString& participantUUID);

    QList<Row> rows() const;
    void setChecked(const QString& groupUUID, bool checked);

private:
    ReportGroups& groups_;
    QString participantUUID_;
};

}  // namespace kestrix
