#pragma once

#include <QString>

namespace kestrix {

// The values of the participant form.
struct ParticipantFields {
    QString firstName;
    QString lastName;
    QString emailAddress;
    QString phone;
    QString departmentUUID;
    QString departmentParticipantTitleUUID;
    bool fileOwner = false;
    int sidesSize = 1;  // 1 or 2
    int dataMethod = 0;
    bool addToMaster = false;
};

}  // namespace kestrix
