#pragma once

#include <QString>
#include <QStringList>

namespace kestrix {

// A named set of catalogue reports and the participants who receive them.
struct ReportGroup {
    QString uuid;
    QString title;
    int sortOrder = 0;
    QStringList reportUUIDs;  // in the group's order
    QStringList participantUUIDs;
};

}  // namespace kestrix
