/*
 * Answers edit-permission questions from the production's current user and unit memberships. The
 * file creator passes both checks. Anyone else needs to be a member of the unit to edit its days,
 * or to hold the schedule-owner role to edit the unit.
 */
#include "shootdays/ShootDayPermissions.h"

#include "model/Production.h"

namespace kestrix {

bool ShootDayPermissions::isFileCreator() const {
    return production_.currentUserIsFileCreator();
}

QString ShootDayPermissions::currentUserUUID() const {
    // With no current user this is empty, and the membership checks then return false.
    return production_.currentUser() ? production_.currentUser()->uuid() : QString();
}

bool ShootDayPermissions::participantIsInUnit(const QString& participantUUID, const QString& unitUUID) const {
    if (participantUUID.isEmpty() || unitUUID.isEmpty()) return false;
    return production_.getUnitParticipantForParticipantUUID(participantUUID, unitUUID).has_value();
}

bool ShootDayPermissions::participantIsScheduleOwnerForUnit(const QString& participantUUID,
                                                            const QString& unitUUID) const {
    if (participantUUID.isEmpty() || unitUUID.isEmpty()) return false;
    const auto membership = production_.getUnitParticipantForParticipantUUID(participantUUID, unitUUID);
    // Membership alone is not enough; the stored role must equal kScheduleOwnerRole.
    return membership && membership->integer(QStringLiteral("unitRoleType")) == kScheduleOwnerRole;
}

bool ShootDayPermissions::currentUserMayEditDayOfUnit(const QString& unitUUID) const {
    return isFileCreator() || participantIsInUnit(currentUserUUID(), unitUUID);
}

bool ShootDayPermissions::currentUserMayEditUnit(const QString& unitUUID) const {
    return isFileCreator() || participantIsScheduleOwnerForUnit(currentUserUUID(), unitUUID);
}

}  // namespace kestrix
