#pragma once

#include <QString>

namespace kestrix {

// One member of a unit as the units editor lists it.
struct UnitParticipantRow {
    QString unitParticipantUUID;
    QString participantUUID;
    QString name;
    QString departmentUUID;
    QString department;
    QString titleUUID;
    QString title;  // the department title held in the unit
    int unitRoleType = 0;
};

}  // namespace kestrix
